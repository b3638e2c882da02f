/*
 * Runs the screen of one counter. Each command line goes to a handler, which checks its length,
 * changes the counter through the recorded setters and returns either a reply or a redraw. Drawing
 * reads the counter anew, so the pane shows whatever the last handler, undo or redo left.
 */
#include "editor/counter_editor.h"

#include <curses.h>


// The scope lists the counter as open for as long as this screen lives, so a nested deletion or an
// undo that would remove it is refused.
CounterEditor::CounterEditor(Authoring& authoring, DungeonCounter& counter)
    : EditorScreen(authoring), counter_(counter), editing_(authoring, counter) {}

void CounterEditor::fillEditorCommands() {
    addCommand("set", &CounterEditor::handleSet, commandHelp::counterSet);
    addCommand("add", &CounterEditor::handleAdd, commandHelp::nameAdd);
    addCommand("del", &CounterEditor::handleDel, commandHelp::nameDel);
}

void CounterEditor::draw() {
    beginDraw();
    titleHeader("Counter", counter_.getName());
    bodyColours(COLOR_WHITE, COLOR_BLACK);
    paneLines.push_back("[Add/Del/Set](Name):" + joinedNames(counter_));
    paneLines.push_back("[Set](Value)[#]:" + std::to_string(counter_.value));
    paneLines.push_back(std::string("[Set](Score)[T/F]:") + yesNo(counter_.isScore));
    paneLines.push_back("[Set](Maximum)[#]:" + std::to_string(counter_.maximum));
}

Outcome CounterEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(setWhatReply);
    if (words.size() < 3) return Outcome::reply(valueInLineStopReply);
    const std::string field = toLowerCopy(words[1]);
    if (field == "name") {
        // A name may contain spaces: "set name Gold Coins" stores "Gold Coins". The number and
        // flag fields below read the third word alone, so "set value 5 6" stores 5.
        renameEntity(world, counter_, joinWords(words, 2, ' '));
        return Outcome::changed();
    }
    if (field == "value") return setNumber(world, counter_.value, words[2]);
    if (field == "maximum") return setNumber(world, counter_.maximum, words[2]);
    if (field == "score") return setFlag(world, counter_.isScore, words[2]);
    return Outcome::reply(cannotSetStopReply);
}

Outcome CounterEditor::handleAdd(const WordList& words) { return addOnlyName(world, words, counter_); }

Outcome CounterEditor::handleDel(const WordList& words) { return deleteOnlyName(world, words, counter_); }
