/*
 * Makes the random input that the soak driver types into the program, one string per call to
 * next(), written in the key notation that Driver::deliver() parses. next() looks at the View read
 * from the screen, settles on a kind of input by weighted draws, and for commands picks a phrase
 * from that screen's table and fills its placeholders. Names and uids seen on the screen and names
 * made up earlier are fed back into later phrases, so that commands often hit something that
 * exists. The helpers return raw text, which has to pass through literal() before key names such
 * as <Enter> are joined to it. Between calls the generator remembers its made-up names and how
 * many saved files it has loaded.
 */
#include "generator.h"

#include <iterator>

#include "notation.h"

namespace soak {

namespace {

using Phrases = std::vector<std::string>;

// Placeholders: {name} a name that may or may not be there, {new} a name for
// something new, {num} a number (also huge, negative, with a suffix), {uid} a
// uid the screen lists, {bool} a yes/no word, {text} free text, {effect} and
// {trigger} type names, {action} an action name, {save} and {load} file names.
const Phrases menuPhrases = {
    "create", "CREATE lots of words", "enter", "Enter", "save {save}", "save", "save {save} more words",
    "load {load}", "load {load}", "load", "load {load} more", "exit", "page_up", "curses_resize", "dance",
    "new", "help", "room", "undo", "redo",
};

// A phrase listed twice gets twice the share of the draws, so repeating or adding entries shifts
// the weight of all the others in the table.
const Phrases roomPhrases = {
    "set name {new}", "set desc {text}", "set description {text}", "set light {bool}", "set LIGHT {bool}",
    "set", "set name", "set colour red", "edit name {new}", "edit desc", "edit description", "edit object",
    "edit object {name}", "edit creature {name}", "edit creature", "edit exit {name}", "edit exit",
    "edit colour", "edit", "add object {new}", "ADD Object {new}", "add creature {new}", "add exit {new}",
    "add", "add object", "add {name}", "add colour {new}", "del object {name}", "del creature {name}",
    "del exit {name}", "del", "del object", "del colour {name}", "go", "go {name}", "GO {name}", "exit",
    "exit now", "page_down", "page_up",
    // The creature and exit editors are reached only from here.
    "edit creature troll", "edit creature rat", "edit exit north", "edit exit void", "edit exit down",
    "add creature {new}", "add exit {new}", "map", "MAP now",
    // Undo and redo walk every editor's changes.
    "undo", "undo", "redo", "UNDO now",
    // Every screen takes these.
    "help", "save", "save {save}", "room",
    "play",
    "check", "check", "del room {name}", "del room {uid}", "del room", "set start",
    // Every screen takes these.
    "help", "save", "save {save}", "room",
};

const Phrases objectPhrases = {
    "set name {new}", "set desc {text}", "set openable {bool}", "set open {bool}", "set surface {bool}",
    "set durability {num}", "set takeable {bool}", "set light {bool}", "set colour red", "set", "set name",
    "edit name {new}", "edit desc", "edit description", "edit contents {name}", "edit contents",
    "edit ontop {name}", "edit action {name}", "edit action", "edit trigger {trigger}", "edit",
    "add name {new}", "add name", "add action {new}", "add action", "add trigger", "add trigger {trigger}",
    "add contents {new}", "add contents", "add ontop {new}", "add colour", "add", "del name {name}",
    "del name", "del action {name}", "del action", "del contents {name}", "del ontop {name}",
    "del trigger {trigger}", "del", "exit", "EXIT", "page_down", "page_up",
    // Undo and redo walk every editor's changes.
    "undo", "undo", "redo", "UNDO now",
    // Every screen takes these.
    "help", "save", "save {save}", "room",
};

const Phrases creaturePhrases = {
    "set name {new}", "set desc {text}", "set hitpoints {num}", "set alignment {num}", "set colour red",
    "set", "set name", "edit name {new}", "edit desc", "edit description", "edit colour", "edit",
    "add name {new}", "add name", "add colour", "add", "del name {name}", "del name", "del hitpoints",
    "del", "exit", "page_down", "page_up",
    // Undo and redo walk every editor's changes.
    "undo", "undo", "redo", "UNDO now",
    // Every screen takes these.
    "help", "save", "save {save}", "room",
};

const Phrases exitPhrases = {
    "set room {uid}", "set room {name}", "set room", "set name {new}", "set door {bool}", "set open {bool}",
    "set opentext {text}", "set desc {text}", "set closedtext {text}", "set closingtext {text}",
    "set openingtext {text}", "set traveltext {text}", "set colour red", "set", "edit name {new}",
    "edit room", "edit colour", "edit", "add name {new}", "add name", "add colour", "add",
    "del name {name}", "del name", "del colour blue", "del", "exit", "page_down", "page_up",
    "add back {new}", "add back", "edit traveltext", "edit opentext", "edit desc", "edit closingtext",
    // Undo and redo walk every editor's changes.
    "undo", "undo", "redo", "UNDO now",
    // Every screen takes these.
    "help", "save", "save {save}", "room",
};

const Phrases actionPhrases = {
    "add name {new}", "add name", "add effect {effect}", "add effect", "add colour", "add",
    "del name {name}", "del name", "del effect {effect}", "del effect {num}", "del", "set name {new}",
    "set output {text}", "set held {bool}", "set held", "set colour red", "set", "edit effect {num}",
    "edit effect {effect}", "edit", "exit", "page_down", "page_up", "edit output",
    // Undo and redo walk every editor's changes.
    "undo", "undo", "redo", "UNDO now",
    // Every screen takes these.
    "help", "save", "save {save}", "room",
};

const Phrases triggerPhrases = {
    "add effect {effect}", "add effect", "add", "set type {trigger}", "set output {text}",
    "set magnitude {num}", "set held {bool}", "set held", "set", "set colour red", "edit effect {num}",
    "edit", "del effect {num}", "del", "exit", "page_down", "page_up", "edit output",
    // Undo and redo walk every editor's changes.
    "undo", "undo", "redo", "UNDO now",
    // Every screen takes these.
    "help", "save", "save {save}", "room",
};

const Phrases effectPhrases = {
    "add object {new}", "add object", "add", "del object {name}", "del object", "del", "set type {effect}",
    "set type", "set magnitude {num}", "set magnitude", "set object", "set object {name}", "set",
    "edit object {name}", "edit object", "edit", "exit", "page_down", "page_up",
    // Undo and redo walk every editor's changes.
    "undo", "undo", "redo", "UNDO now",
    // Every screen takes these.
    "help", "save", "save {save}", "room",
};

// Shared by the object, room and exit room lists. Three of the fifteen entries are {uid}, since a
// listed uid is what makes a choice here; the rest are mostly refusals and ways out.
const Phrases pickerPhrases = {
    "{uid}", "{uid}", "{uid}", "{num}", "new {new}", "New {new}", "new", "12a", "exit", "page_down",
    "page_up", "dance", "help", "save", "room",
};

const Phrases checkPhrases = {
    "{uid}", "{uid}", "{num}", "del {uid}", "del {uid}", "del {num}", "del", "undo", "redo", "exit",
    "page_down", "page_up", "dance", "help", "save", "room",
};

// Each placeholder is filled by its own draw, so "put {name} in {name}" can name two things, the
// same thing twice, or something that is not there.
const Phrases playPhrases = {
    "look", "LOOK", "look at {name}", "examine {name}", "take {name}", "drop {name}", "open {name}",
    "close {name}", "put {name} in {name}", "place {name} in {name}", "put {name} on {name}",
    "inventory", "i", "{name}", "{name} i", "{action} {name}", "{action} the {name}",
    "{action} {name} with {name}", "{action} {name} at {name}", "{action}", "look  at {name}", "exit",
    "EXIT", "page_up", "page_down", "help", "hp", "exits", "{action} the {name} with my {name}", "map",
    // The words players bring from other games, the questions play asks and
    // what it keeps in files.
    "x {name}", "get {name}", "l", "take all", "get all", "drop all", "take it", "drop them", "n", "s", "e", "w",
    "u", "d", "go north", "z", "wait", "g", "again", "undo", "undo", "q", "quit", "yes", "no", "{name}",
    "save {save}", "save", "restore {save}", "restore {load}", "transcript {save}", "transcript off",
};

// The author's map; on the player's map any key returns.
const Phrases mapPhrases = {
    "{uid}", "{name}", "hall", "Armoury", "go {name}", "go north", "go", "exit", "page_down", "page_up",
    "dance", "help", "save {save}", "room",
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// Screen added without a table. The menu's phrases at the end are only a fallback: next() handles
// the text editor itself and replaces Unknown by a picked screen before it asks for a command.
const Phrases& phrasesFor(Screen screen) {
    switch (screen) {
        case Screen::Menu: return menuPhrases;
        case Screen::Play: return playPhrases;
        case Screen::Room: return roomPhrases;
        case Screen::Object: return objectPhrases;
        case Screen::Creature: return creaturePhrases;
        case Screen::Exit: return exitPhrases;
        case Screen::Action: return actionPhrases;
        case Screen::Trigger: return triggerPhrases;
        case Screen::Effect: return effectPhrases;
        case Screen::ObjectList:
        case Screen::RoomList:
        case Screen::ExitRoomList: return pickerPhrases;
        case Screen::Check: return checkPhrases;
        case Screen::Map: return mapPhrases;
        case Screen::TextEditor:
        case Screen::Unknown: break;
    }
    return menuPhrases;
}

// The screens whose words may be typed on a screen they do not belong to, or on one that was not
// recognised. The text editor is left out because it has no phrases, and the exit room list
// because it shares its table with the two other lists.
const Screen commandScreens[] = {
    Screen::Menu,   Screen::Play,    Screen::Room,   Screen::Object,     Screen::Creature, Screen::Exit,
    Screen::Action, Screen::Trigger, Screen::Effect, Screen::ObjectList, Screen::RoomList, Screen::Map,
    Screen::Check,
};

// Names of the fixture world (tests/soak/rich_world.json).
const char* const worldNames[] = {
    "lamp", "lantern", "chest", "coin", "table", "candle", "egg", "chick", "hatchling", "box", "gem",
    "#yjewel#w", "club", "troll", "Tr\u00f6ll", "rat", "north", "south", "oak door", "door", "void",
    "up", "down", "Hall of \u00dcn\u00efc\u00f6d\u00e9", "hall", "Armoury", "Cellar \u2620",
};
const char* const worldActions[] = {"rub", "polish", "crack", "break", "zap"};
// The empty name leaves a command such as "edit object " with a trailing blank and no argument.
const char* const wrongNames[] = {
    "nothing", "zz", "Lamp", "the lamp", "lamp lamp", "", " ", "a", "12a", "%s%n%x",
    "*bold* #rred", "\u00dcn\u00efc\u00f8d\u00e9 \u2603", "\xaa", "null",
};
// These are std::string and not const char* because one entry holds a NUL byte: its explicit
// length of 8 keeps "nul", the NUL and "byte", where a plain C string would end after "nul".
const std::string freshNames[] = {
    "lamp", "Brass Key", "rusty key", "chick", "\u00f6l lamp", "*shiny* #gorb", "%n%n%n", "north",
    "~r`x`", "a b c d e f", "Proximity", "Exit", "Room", "\xc3\xa9\xaa\xe2\x82\xac", "0", "-1",
    std::string("nul\0byte", 8), "tab\there", "\x01\x02\x1f",
};
// Kept as text so that suffixes, lone signs and overflow reach the program's own parsing. The list
// has both 32-bit limits and the value just past each, and a number of twenty digits that no
// 64-bit integer holds.
const char* const numbers[] = {
    "0", "1", "3", "-2", "25", "-10", "12kg", "40hp", "5x", "+7", "-", "+", "007", "2147483647",
    "2147483648", "-2147483648", "-2147483649", "99999999999999999999", "many", "0x10", "1e5", "",
};
const char* const bools[] = {"yes", "no", "T", "true", "F", "1", "on", "YES", "y", "false", ""};
// The types mix upper and lower case and end with an unknown word and an empty one, so a command
// with {effect} or {trigger} is not always well formed.
const char* const effectTypes[] = {"heal", "Damage", "attack", "transform", "HEAL", "Transform", "fire", ""};
const char* const triggerTypes[] = {"proximity", "Evil", "age", "EVIL", "Age", "dragon", ""};
// Every name here could be a file saved in this session; loading one adds a
// copy of whatever world was saved, so such loads are kept few per run of the
// program or the world would double with each.
const char* const saveNames[] = {"soak", "w1", "castle.json", ".", "..", "\u00fcber"};
const char* const missingNames[] = {"nope", "Rich_World", "rich_world.json", "a b", ""};
const char* const fixtureName = "rich_world";
// loadName() stops drawing from saveNames once savedLoads_ reaches this number.
constexpr int savedLoadsPerProgram = 2;

// Text that ends up as a printf format would show itself here: %n writes through an argument, %s
// reads one as a pointer, and the large width asks for about a hundred million columns.
const char* const printfDirectives[] = {"%s", "%n", "%x", "%p", "%d", "%99999999s", "%1$s", "%%", "%"};
const char* const brokenUtf8[] = {
    "\xc3", "\xe2\x82", "\xff\xfe", "\xed\xa0\x80", "\xc0\xaf", "\x80", "\xaa", "\xf4\x90\x80\x80",
};
const char* const markup[] = {"#r", "~b", "*", "`", "##", "~~", "**", "``", "#", "~", "#z", "~\xaa"};
// Escape sequences ncurses may or may not know, typed as text.
const char* const escapeSoup[] = {"\x1b[", "\x1bO", "\x1b[99~", "\x1b[1;5A", "\x1b[M   ", "\x1b\x1b", "\x1b[200~"};

// Sent one at a time as a whole input. Enter is not among them, so such a key does not submit what
// stands on the line.
const rig::Key lineKeys[] = {
    rig::Key::PageUp, rig::Key::PageDown, rig::Key::Up,   rig::Key::Down,      rig::Key::Left,
    rig::Key::Right,  rig::Key::Home,     rig::Key::End,  rig::Key::Backspace, rig::Key::Delete,
    rig::Key::Tab,
};
// Used inside a line and in the text editor. Enter is included, so a command can be submitted half
// typed with its rest following as a second one; Driver::check() counts line ends for that reason
// before it reports an exit from a screen other than the menu.
const rig::Key editingKeys[] = {
    rig::Key::Up,   rig::Key::Down,      rig::Key::Left,   rig::Key::Right, rig::Key::Home,
    rig::Key::End,  rig::Key::Backspace, rig::Key::Delete, rig::Key::Tab,   rig::Key::Enter,
};

// A terminal size, rows first as resizeInput() takes them. Keep at least 2 rows: the driver reads
// the message from row rows - 2, which is row 0 on a terminal of 2 rows and would be negative on
// one of 1.
struct Size {
    int rows;
    int cols;
};
// The usual 24 x 80 is listed twice among the twelve, and 25 x 81 is one more each way.
const Size sizes[] = {
    {2, 1}, {2, 10}, {3, 3}, {4, 20}, {6, 40}, {10, 30}, {12, 50}, {24, 80}, {24, 80}, {30, 100}, {40, 132}, {25, 81},
};

// Either dimension is enough: 6 x 40 is too small for its rows, while 10 x 30 just passes.
bool tooSmallToUse(const View& view) { return view.rows < 8 || view.cols < 30; }

// Written as an exclusion, so a new Screen counts as nested, and next() will leave it early now
// and then, unless it is added here.
bool opensFromAnEditor(Screen screen) {
    return screen != Screen::Menu && screen != Screen::Play && screen != Screen::Room;
}

}  // namespace

// Returns string literals, so the pointer stays valid for the whole run. The driver puts the name
// into a finding when the program ends from the wrong place.
const char* screenName(Screen screen) {
    switch (screen) {
        case Screen::Menu: return "main menu";
        case Screen::Play: return "play";
        case Screen::Room: return "room editor";
        case Screen::Object: return "object editor";
        case Screen::Creature: return "creature editor";
        case Screen::Exit: return "exit editor";
        case Screen::Action: return "action editor";
        case Screen::Trigger: return "trigger editor";
        case Screen::Effect: return "effect editor";
        case Screen::ObjectList: return "object list";
        case Screen::RoomList: return "room list";
        case Screen::ExitRoomList: return "exit room list";
        case Screen::Check: return "check";
        case Screen::Map: return "map";
        case Screen::TextEditor: return "text editor";
        case Screen::Unknown: break;
    }
    return "unknown screen";
}

// The order of the tests matters. A tiny terminal gets a chance to grow before anything else, and
// the text editor is dealt with before the phrase tables, because a command typed there would be
// just more text.
std::string Generator::next(const View& view) {
    if (tooSmallToUse(view) && chance(25)) return resize(view);
    if (view.screen == Screen::TextEditor) return textEditorInput(view);
    const Screen own = view.screen == Screen::Unknown ? pick(commandScreens) : view.screen;
    // The editors open one another more often than their own words close
    // them; without this the screens would nest ever deeper.
    if (opensFromAnEditor(own) && chance(4)) return chance(50) ? "<Esc>" : "exit<Enter>";
    // One roll shares out the inputs: 64 in 100 are commands of this screen, 6 are commands of a
    // random screen, 6 a single key, 3 Escape, 3 a resize, 10 junk and 8 a line edited while it is
    // typed. At the menu a roll of 77 gives Escape only one time in four and otherwise Down, so
    // under one input in a hundred there is an Escape from this roll.
    const uint64_t roll = below(100);
    if (roll < 64) return literal(commandLine(own, view)) + "<Enter>";
    // Only the phrase comes from the other screen; its names and uids are still taken from the
    // current view.
    if (roll < 70) return literal(commandLine(pick(commandScreens), view)) + "<Enter>";
    if (roll < 76) return keyInput(pick(lineKeys));
    // Escape at the menu ends the program, and starting it again is slow.
    if (roll < 79) return own == Screen::Menu && !chance(25) ? keyInput(rig::Key::Down) : "<Esc>";
    if (roll < 82) return resize(view);
    if (roll < 92) return junk();
    return lineWithEditing(own, view);
}

// The result is raw text, so callers wrap it in literal(). Now and then the first word is put in
// capitals, after the placeholders are filled: "{action} the {name}" may become "RUB the lamp".
// Only a to z are changed, which leaves the bytes of UTF-8 characters whole.
std::string Generator::commandLine(Screen screen, const View& view) {
    std::string line = expand(pick(phrasesFor(screen)), view);
    if (chance(8))
        for (size_t i = 0; i < line.size() && line[i] != ' '; ++i)
            if (line[i] >= 'a' && line[i] <= 'z') line[i] = static_cast<char>(line[i] - 'a' + 'A');
    return line;
}

// Goes over the phrase once and does not look again at what it inserts, so a made-up name with a
// brace in it is not expanded. In "put {name} in {name}" the first brace is at 4 and its partner
// at 9, which gives the 4 characters "name"; i then moves to 9 and the loop goes on with the blank
// after it. A brace that is never closed is copied as it is.
std::string Generator::expand(const std::string& phrase, const View& view) {
    std::string out;
    for (size_t i = 0; i < phrase.size(); ++i) {
        const size_t close = phrase.find('}', i);
        if (phrase[i] != '{' || close == std::string::npos) {
            out += phrase[i];
            continue;
        }
        out += placeholder(phrase.substr(i + 1, close - i - 1), view);
        i = close;
    }
    return out;
}

// A kind that is not known comes back as its own word, so a misspelt placeholder in a table does
// not fail but is typed without its braces.
std::string Generator::placeholder(const std::string& kind, const View& view) {
    if (kind == "name") return name(view);
    if (kind == "new") return newName();
    if (kind == "num") return number();
    // A number stands in one time in five, and whenever the screen lists no uid; picking from an
    // empty list must not happen.
    if (kind == "uid") return !view.uids.empty() && chance(80) ? pick(view.uids) : number();
    if (kind == "bool") return pick(bools);
    if (kind == "text") return text(view);
    if (kind == "effect") return pick(effectTypes);
    if (kind == "trigger") return pick(triggerTypes);
    // Made-up names are not kept apart by what they were made for, so this may try the name of an
    // object or a room as an action.
    if (kind == "action") return !madeNames_.empty() && chance(20) ? pick(madeNames_) : pick(worldActions);
    if (kind == "save") return pick(saveNames);
    if (kind == "load") return loadName();
    return kind;
}

// With both lists filled the shares are 35 from the screen, 15 made up earlier, 35 from the
// fixture and 15 wrong. An empty list passes its share down the chain: a roll of 20 with no names
// on the screen takes a made-up name, and with none of those either, one from the fixture.
std::string Generator::name(const View& view) {
    const uint64_t roll = below(100);
    if (roll < 35 && !view.names.empty()) return pick(view.names);
    if (roll < 50 && !madeNames_.empty()) return pick(madeNames_);
    if (roll < 85) return pick(worldNames);
    return pick(wrongNames);
}

// Every name returned is also remembered for name() and {action}, whether or not the program
// accepts it. Junk words are 1 to 12 bytes long, and the long names 60 to 189 letters.
std::string Generator::newName() {
    std::string made;
    const uint64_t roll = below(100);
    if (roll < 65) {
        made = pick(freshNames);
    } else if (roll < 90) {
        made = junkWord(1 + below(12));
    } else {
        // Wider than most terminals: headers centre it past their own width.
        for (uint64_t n = 60 + below(130); n > 0; --n) made += static_cast<char>('a' + below(26));
    }
    // The memory holds 40 names at most; after that each new one overwrites a random slot, so it
    // stays bounded while some old names survive.
    if (madeNames_.size() < 40)
        madeNames_.push_back(made);
    else
        madeNames_[below(madeNames_.size())] = made;
    return made;
}

std::string Generator::number() {
    // Gives -2000 to 2000. The cast to a signed type has to come before the subtraction, or a draw
    // below 2000 would wrap round to a huge value: 5 must become -1995.
    if (chance(30)) return std::to_string(static_cast<int64_t>(below(4001)) - 2000);
    return pick(numbers);
}

// Joins 0 to 6 pieces with blanks, about half of them names and the rest markup, printf directives
// and broken UTF-8. With 0 pieces the command ends in a blank and carries no text.
std::string Generator::text(const View& view) {
    std::string out;
    const uint64_t words = below(7);
    for (uint64_t i = 0; i < words; ++i) {
        if (i > 0) out += ' ';
        const uint64_t roll = below(10);
        if (roll < 5)
            out += name(view);
        else if (roll < 7)
            out += pick(markup);
        else if (roll < 8)
            out += pick(printfDirectives);
        else
            out += pick(brokenUtf8);
    }
    return out;
}

std::string Generator::loadName() {
    const uint64_t roll = below(10);
    if (roll < 5) return fixtureName;
    // When the allowance is used up, rolls 5 and 6 fall through to the missing names, whose share
    // grows from 3 in 10 to 5 in 10. An attempt counts even if nothing was saved under that name.
    if (roll < 7 && savedLoads_ < savedLoadsPerProgram) {
        ++savedLoads_;
        return pick(saveNames);
    }
    return pick(missingNames);
}

// Works on the text after literal(), since the keys it puts in are notation themselves and must
// not be escaped.
std::string Generator::lineWithEditing(Screen screen, const View& view) {
    const std::string line = literal(commandLine(screen, view));
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        out += line[i];
        // Only between whole notation characters: never inside a "<<".
        if (line[i] != '<' && chance(8)) out += keyInput(pick(editingKeys));
    }
    // Without the final Enter the text may stay on the input line, and the next input is typed on
    // behind it.
    return chance(80) ? out + "<Enter>" : out;
}

// Input here is text and keys, with no <Enter> added to submit it. Escape has a small share of 6
// in 100, so that a visit lasts about 17 inputs on average and the text has time to grow and be
// edited.
std::string Generator::textEditorInput(const View& view) {
    const uint64_t roll = below(100);
    if (roll < 6) return "<Esc>";
    if (roll < 40) {
        std::string word;
        for (uint64_t n = 1 + below(8); n > 0; --n) word += static_cast<char>('a' + below(26));
        return chance(50) ? word + " " : word;
    }
    if (roll < 50) return "<Enter>";
    if (roll < 55) return "<Tab>";
    if (roll < 82) return keyInput(pick(editingKeys));
    if (roll < 90) return chance(50) ? "<Backspace>" : "<Delete>";
    // The random bytes can include control codes and Escape itself, so this branch may do more
    // than insert text.
    if (roll < 97) return literal(chance(50) ? std::string(pick(brokenUtf8)) : junkBytes(1 + below(6)));
    return resize(view);
}

// A terminal too small to use goes back to 24 x 80 in at least 60 of 100 resizes; the others may
// leave it tiny, so that small screens are also tried for several inputs in a row. Half of the
// remaining draws take a listed size, the other half 2 to 60 rows and 1 to 200 columns.
std::string Generator::resize(const View& view) {
    if (tooSmallToUse(view) && chance(60)) return resizeInput(24, 80);
    if (chance(50)) {
        const Size& size = pick(sizes);
        return resizeInput(size.rows, size.cols);
    }
    // Drawn one after the other: the order of function arguments is unspecified.
    const int rows = 2 + static_cast<int>(below(59));
    const int cols = 1 + static_cast<int>(below(200));
    return resizeInput(rows, cols);
}

// Picks one of six kinds of rubbish with equal chance; default is the sixth. The text is passed
// through literal() because it may contain the "<" that starts a key name. In 30 of 100 cases no
// Enter follows, so an unfinished escape sequence can be met by the bytes of the next input.
std::string Generator::junk() {
    std::string line;
    switch (below(6)) {
        case 0:
            // 80 to 399 printable characters, from the blank up to "~", which overruns a line of
            // the usual width.
            for (uint64_t n = 80 + below(320); n > 0; --n) line += static_cast<char>(' ' + below(95));
            break;
        case 1:
            for (uint64_t n = 1 + below(12); n > 0; --n) {
                const auto byte = static_cast<char>(below(32));
                // Escape is swapped for an "x" so that this case tests plain control bytes; escape
                // sequences have a case of their own below. The line ends with DEL.
                line += byte == '\x1b' ? 'x' : byte;
            }
            line += '\x7f';
            break;
        case 2:
            // The letters after each broken sequence stand where a decoder may still expect
            // continuation bytes, and show whether it swallows them.
            for (uint64_t n = 1 + below(6); n > 0; --n) line += std::string(pick(brokenUtf8)) + "ab";
            break;
        case 3:
            for (uint64_t n = 1 + below(8); n > 0; --n) line += pick(printfDirectives);
            break;
        case 4:
            line = pick(escapeSoup);
            break;
        default:
            line = junkBytes(1 + below(40));
            break;
    }
    return chance(70) ? literal(line) + "<Enter>" : literal(line);
}

// The length must be at least 1, because the first byte is overwritten after the loop. That byte
// lies between "!" and "~", the others between 0x80 and 0xff.
std::string Generator::junkWord(size_t length) {
    std::string word;
    // A printable first byte, then bytes above 0x7f, mostly broken UTF-8: never
    // a space, control or DEL, which would cut or edit the line.
    for (size_t i = 0; i < length; ++i) word += static_cast<char>(0x80 + below(0x80));
    word[0] = static_cast<char>('!' + below(94));
    return word;
}

// Bytes from 1 to 255, never NUL, but line ends, Escape and DEL can all occur, so one string may
// submit several lines.
std::string Generator::junkBytes(size_t length) {
    std::string bytes;
    for (size_t i = 0; i < length; ++i) bytes += static_cast<char>(1 + below(255));
    return bytes;
}

}  // namespace soak
