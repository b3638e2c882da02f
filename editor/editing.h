// What the editor screens share beyond the command loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "text/wording.h"
#include "text/words.h"
#include "ui/outcome.h"
#include "world/entity.h"
#include "world/journal.h"
#include "world/lookup.h"
#include "world/registry.h"
#include "world/world.h"

// What the editors and pickers share while the author works: the world they
// change, and the entities an editor is open on, innermost last.
struct Authoring {
    explicit Authoring(World& edited) : world(edited) {}
    World& world;
    std::vector<const DungeonEntity*> open;
};

// The command on every editor, picker and the map that leaves them all at
// once for the room editor.
inline constexpr const char* backToRoomEditorWord = "room";

// Closes the screen on the way back to the room editor, which goes on to
// the room, if any.
Outcome closeTowardsRoomEditor(DungeonRoom* room);
// Closes the screen too when one opened from it closed on that way, handing
// on the room it named, or `room` when it named none.
Outcome passTowardsRoomEditor(const ScreenResult& result, DungeonRoom* room);

// Marks an entity as open in an editor for as long as the editor lives. A
// deletion in a nested screen that would destroy it (possible only where a
// file made containers hold each other) is refused instead, so no outer
// screen is left working on a freed entity.
class EditingScope {
public:
    EditingScope(Authoring& authoring, const DungeonEntity& entity);
    ~EditingScope();
    EditingScope(const EditingScope&) = delete;
    EditingScope& operator=(const EditingScope&) = delete;

private:
    Authoring& authoring_;
    const DungeonEntity* entity_;
};

// Destroys the entity with everything it holds unless one of them is open in
// an editor; false, and nothing changed, in that case.
bool destroyUnlessOpen(Authoring& authoring, DungeonEntity* entity);

// Whether an editor is open on any of the entities.
bool anyOpenInEditor(const Authoring& authoring, const std::vector<const DungeonEntity*>& entities);

// The name shown for where an exit leads; an exit may lead nowhere yet.
std::string destinationName(const DungeonExit& exit);

// The name of an entity that may be absent ("" then).
std::string nameOf(const DungeonEntity* entity);

// "add name NAME" and "del name NAME" of every editor of named things: a
// reply when the line holds no name or the name cannot go, a redraw once the
// name was added or removed.
Outcome addNameFrom(World& world, const WordList& words, DungeonEntity& entity);
Outcome deleteNameFrom(World& world, const WordList& words, DungeonEntity& entity);

// The changes every editor makes, recorded so they can be undone.
// Replaces the first name (or gives the first one).
void renameEntity(World& world, DungeonEntity& entity, const std::string& name);
// Sets a number field from the whole number at the start of the word; the
// reply when the word has none that fits, and the field keeps its value.
Outcome setNumber(World& world, int32_t& field, const std::string& word);
// Sets a flag from a yes or no word; the reply when the word is neither, and
// the flag keeps its value.
Outcome setFlag(World& world, bool& field, const std::string& word);

// "add" and "del" of an editor whose only list is the names.
Outcome addOnlyName(World& world, const WordList& words, DungeonEntity& entity);
Outcome deleteOnlyName(World& world, const WordList& words, DungeonEntity& entity);

// A new entity of the world with the parent and the name, appended to the
// parent's list at once, so it is where it belongs while its editor runs.
template <class T>
T& makeIn(World& world, DungeonEntity& parent, std::vector<T*>& list, const std::string& name) {
    T* made = createEntity<T>(world);
    made->parent = &parent;
    made->addName(name);
    appendToList(world, list, made);
    return *made;
}

// The label and a text shortened with "..." to fit the terminal's width; on
// a terminal too narrow for the label the whole text is shown.
std::string fittedTextLine(const char* label, const std::string& text);

// A text of the edited entity (a description, an output, an exit's texts):
// "set WORD TEXT" replaces it with the rest of the line, and "edit WORD"
// opens it in the full-screen text editor under the heading.
struct TextField {
    // The lower-case words that name it after "set" and "edit".
    std::vector<const char*> words;
    std::string heading;
    std::string* text;
};

// The field the lower-case word names; null when it names none.
const TextField* textFieldNamed(const std::vector<TextField>& fields, const std::string& word);
// The text becomes the words of the line from the third on.
Outcome setTextField(World& world, const TextField& field, const WordList& words);
// The text editor on the field, whose text becomes the edited one when the
// editor closes.
Outcome editTextField(World& world, const TextField& field);

// What a line names among entries: the entry whose uid its first word is,
// or else the one entry that carries the whole line as one of its names.
template <class T>
struct NamedEntry {
    T* entry = nullptr;
    // More than one entry carries the line as a name (and none has it as
    // its uid).
    bool several = false;
};

template <class T>
NamedEntry<T> namedEntry(const WordList& words, const std::vector<T*>& entries) {
    int32_t uid = 0;
    if (isDecimalInteger(words[0]) && leadingInteger(words[0], uid))
        if (T* chosen = findByUid(entries, uid)) return {chosen, false};
    const std::vector<T*> named = findAllByName(joinWords(words, 0, ' '), entries, 2);
    if (named.size() == 1) return {named.front(), false};
    return {nullptr, named.size() > 1};
}

// What a type of effect or condition acts on or asks about: the label of its
// line and the kinds that may be chosen; no label for a type that needs
// nothing of the sort.
struct ReferenceLine {
    const char* label = nullptr;
    std::vector<EntityKind> kinds;
};

// Every entity of the world of the kinds given, kind by kind in that order,
// each kind in registry order.
std::vector<DungeonEntity*> entitiesOfKinds(const World& world, const std::vector<EntityKind>& kinds);

// Sets a reference to what the words from the third on name among the
// candidates (by uid, or by a name only one of them carries); a reply when
// none or several do, and the reference keeps its value.
template <class T>
Outcome setReferenceFrom(World& world, T*& field, const WordList& words,
                         const std::vector<DungeonEntity*>& candidates) {
    if (words.size() < 3) return Outcome::reply(valueInLineStopReply);
    const NamedEntry<DungeonEntity> named = namedEntry(WordList(words.begin() + 2, words.end()), candidates);
    if (named.several) return Outcome::reply(severalNamedReply);
    if (!named.entry) return Outcome::reply(nothingNamedReply);
    setField(world, field, static_cast<T*>(named.entry));
    return Outcome::changed();
}

// The name a reference line shows: "(none)" while it names nothing.
std::string referenceName(const DungeonEntity* entity);

// The lines of a menu of types: "| " and each name from `begin` to `end`
// followed by " | ", on as few lines as the terminal's width takes (one
// without a terminal).
void addTypeMenuLines(std::vector<std::string>& lines, const std::vector<std::string>& names, size_t begin,
                      size_t end);

// The names joined with commas, as the name lines show them.
std::string joinedNames(const DungeonEntity& entity);

// Flags show as Yes or No on the field lines.
inline const char* yesNo(bool flag) { return flag ? "Yes" : "No"; }

// The description as an editor's one-line field shows it: cut to its first
// `limit` characters (whole UTF-8 characters) and "..." when it is longer.
std::string shortenedDescription(const std::string& description, unsigned limit);

// The label and the description shortened to leave the label room on a
// terminal of the current width.
std::string descriptionLine(const char* label, const std::string& description);

// The entries a holder keeps and its editor numbers as it lists them (its
// conditions, its variants): the one the line's third word numbers; null
// when it numbers none.
template <class T>
T* numberedEntry(const std::vector<T*>& list, const WordList& words) {
    return words.size() < 3 ? nullptr : entryAtPosition(shownEntries(list), words[2]);
}

// A new entry of the holder, appended to its list, in its editor.
template <class Editor, class T>
Outcome appendAndEdit(Authoring& authoring, DungeonEntity& holder, std::vector<T*>& list, T& made) {
    made.parent = &holder;
    appendToList(authoring.world, list, &made);
    return Outcome::open(std::make_unique<Editor>(authoring, made));
}

// The numbered entry in its editor, or deleted; `which` when the line
// numbers none.
template <class Editor, class T>
Outcome editNumbered(Authoring& authoring, const std::vector<T*>& list, const WordList& words, const char* which) {
    T* entry = numberedEntry(list, words);
    if (!entry) return Outcome::reply(which);
    return Outcome::open(std::make_unique<Editor>(authoring, *entry));
}
template <class T>
Outcome deleteNumbered(Authoring& authoring, const std::vector<T*>& list, const WordList& words, const char* which) {
    T* entry = numberedEntry(list, words);
    if (!entry) return Outcome::reply(which);
    if (!destroyUnlessOpen(authoring, entry)) return Outcome::reply(openElsewhereReply);
    return Outcome::changed();
}

// The label, then two spaces and the name of each entry; entries a file
// could not link are left out.
template <class T>
void addListLines(std::vector<std::string>& lines, const char* label, const std::vector<T*>& list) {
    lines.push_back(label);
    for (const T* e : list)
        if (e) lines.push_back("  " + e->getName());
}

// The list without the null entries a file can leave, as the editors show
// and number it.
template <class T>
std::vector<T*> shownEntries(const std::vector<T*>& list) {
    std::vector<T*> shown;
    for (T* e : list)
        if (e) shown.push_back(e);
    return shown;
}

// The shown entry at the position the word gives, counting from 1; null when
// the word is not all digits or no entry has that position.
template <class T>
T* entryAtPosition(const std::vector<T*>& shown, const std::string& word) {
    if (word.empty()) return nullptr;
    size_t position = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return nullptr;
        position = position * 10 + static_cast<size_t>(c - '0');
        // Past the end already; stopping here also keeps a long word from overflowing.
        if (position > shown.size()) return nullptr;
    }
    return position == 0 ? nullptr : shown[position - 1];
}
