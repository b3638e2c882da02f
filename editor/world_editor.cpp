/*
 * Shows and changes what the world holds outside its rooms: counters, extra words for play's
 * verbs, and the objects the player starts with, which are only listed here. The add, edit and del
 * handlers branch on the second word of the line. Counters open in a CounterEditor, while a word
 * is made whole from one line by addWord and removed by deleteWord. Handlers check the line before
 * they make or destroy anything, so a refused line leaves the world as it was.
 */
#include "editor/world_editor.h"

#include <curses.h>

#include <algorithm>
#include <memory>

#include "editor/counter_editor.h"
#include "engine/play_session.h"

namespace {

std::string counterLine(const DungeonCounter& counter) {
    std::string line = "  " + counter.getName() + ": " + std::to_string(counter.value);
    if (counter.isScore) line += scoreCounterNote(counter.maximum);
    return line;
}

bool isPlayVerb(const std::vector<std::string>& verbs, const std::string& word) {
    // The comparison is exact, so callers lower-case the word first.
    return std::find(verbs.begin(), verbs.end(), word) != verbs.end();
}

// The play verb the line ends with (its last two words, or its last one)
// and where it begins; none when it ends with none.
std::optional<size_t> verbStart(const WordList& words, const std::vector<std::string>& verbs) {
    // Words 0 and 1 are "add" and "word", and at least one must be left for WORD, hence five words
    // for a two-word verb and four for a single one. The longer verb is tried first: if "pick up"
    // and "up" were both verbs, "add word grab pick up" would give 3, leaving "grab", and not 4,
    // leaving "grab pick".
    if (words.size() >= 5 && isPlayVerb(verbs, toLowerCopy(joinWords(words, words.size() - 2, ' '))))
        return words.size() - 2;
    if (words.size() >= 4 && isPlayVerb(verbs, toLowerCopy(words.back()))) return words.size() - 1;
    return std::nullopt;
}

}  // namespace

WorldEditor::WorldEditor(Authoring& authoring) : EditorScreen(authoring) {}

void WorldEditor::fillEditorCommands() {
    addCommand("add", &WorldEditor::handleAdd, commandHelp::worldAdd);
    addCommand("edit", &WorldEditor::handleEdit, commandHelp::worldEdit);
    addCommand("del", &WorldEditor::handleDel, commandHelp::worldDel);
}

void WorldEditor::draw() {
    beginDraw();
    titleHeader("World", worldEditorHeading);
    bodyColours(COLOR_WHITE, COLOR_BLACK);
    paneLines.push_back("[Add/Del/Edit](Counter):");
    for (const DungeonCounter* c : world.counters)
        if (c) paneLines.push_back(counterLine(*c));
    paneLines.push_back("[Add/Del](Word):");
    for (const DungeonVerb* v : world.verbs)
        if (v) paneLines.push_back("  " + joinedNames(*v) + ": " + v->verb);
    paneLines.push_back(startLabel);
    // An object marked both carried and worn is listed once, with the worn mark.
    for (const DungeonObject* o : world.objects)
        if (o && (o->startCarried || o->startWorn))
            paneLines.push_back("  " + o->getName() + (o->startWorn ? wornMark : ""));
}

Outcome WorldEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(addWhatReply);
    const std::string kind = toLowerCopy(words[1]);
    if (kind == "word") return addWord(words);
    if (kind != "counter") return Outcome::reply(cannotAddReply);
    if (words.size() < 3) return Outcome::reply(nameForReply(words[1]));
    DungeonCounter* counter = createEntity<DungeonCounter>(world);
    counter->addName(joinWords(words, 2, ' '));
    return Outcome::open(std::make_unique<CounterEditor>(authoring, *counter));
}

Outcome WorldEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(editWhatReply);
    if (toLowerCopy(words[1]) != "counter") return Outcome::reply(cannotEditStopReply);
    if (words.size() < 3) return Outcome::reply(whichCounterReply);
    // The name starts after the command and the kind, so it may be several words. A shared name
    // and an unknown one are both answered before the entry is used.
    const NamedEntry<DungeonCounter> named = namedEntry(WordList(words.begin() + 2, words.end()), world.counters);
    if (named.several) return Outcome::reply(severalNamedReply);
    if (!named.entry) return Outcome::reply(notHereReply);
    return Outcome::open(std::make_unique<CounterEditor>(authoring, *named.entry));
}

Outcome WorldEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(deleteWhatReply);
    const std::string kind = toLowerCopy(words[1]);
    if (kind == "word") return deleteWord(words);
    if (kind != "counter") return Outcome::reply(cannotDeleteReply);
    if (words.size() < 3) return Outcome::reply(whichCounterReply);
    const NamedEntry<DungeonCounter> named = namedEntry(WordList(words.begin() + 2, words.end()), world.counters);
    if (named.several) return Outcome::reply(severalNamedReply);
    if (!named.entry) return Outcome::reply(notHereReply);
    // A counter that is open in an editor is kept, since that editor still refers to it.
    if (!destroyUnlessOpen(authoring, named.entry)) return Outcome::reply(openElsewhereReply);
    return Outcome::changed();
}

// "add word WORD VERB": WORD (one or more words) stands for the play verb
// VERB in this world, unless it is a word of play's own or of the world's
// already.
Outcome WorldEditor::addWord(const WordList& words) {
    const std::vector<std::string> verbs = PlaySession::verbWords();
    const std::optional<size_t> verbAt = verbStart(words, verbs);
    if (!verbAt) return Outcome::reply(wordNeedsVerbReply);
    // Never empty, as verbStart leaves at least one word between "add word" and the verb.
    const WordList wordItself(words.begin() + 2, words.begin() + static_cast<std::ptrdiff_t>(*verbAt));
    const std::string word = joinWords(wordItself, 0, ' ');
    // Checked before the entity is made, so that a taken word adds nothing.
    if (PlaySession::isPlayWord(word) || !findAllByName(word, world.verbs, 1).empty())
        return Outcome::reply(wordTakenReply);
    DungeonVerb* verb = createEntity<DungeonVerb>(world);
    verb->addName(word);
    // The verb is stored in lower case, the form verbStart matched; WORD keeps the case it was
    // typed in.
    verb->verb = toLowerCopy(joinWords(words, *verbAt, ' '));
    return Outcome::changed();
}

Outcome WorldEditor::deleteWord(const WordList& words) {
    if (words.size() < 3) return Outcome::reply(nameToDeleteReply);
    const std::vector<DungeonVerb*> named = findAllByName(joinWords(words, 2, ' '), world.verbs, 1);
    if (named.empty()) return Outcome::reply(notHereReply);
    // Words have no editor to open from here, so this goes without the check that counters get.
    destroyEntity(world, named.front());
    return Outcome::changed();
}
