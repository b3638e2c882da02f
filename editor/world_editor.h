// What belongs to the world as a whole: its counters, its own words for
// play's verbs, and (to be seen here, set in each object's editor) what the
// player starts with.
#pragma once

#include "editor/editing.h"
#include "editor/editor_screen.h"

class WorldEditor : public EditorScreen {
public:
    explicit WorldEditor(Authoring& authoring);

private:
    void draw() override;
    void fillEditorCommands() override;

    Outcome handleAdd(const WordList& words);
    Outcome handleEdit(const WordList& words);
    Outcome handleDel(const WordList& words);

    Outcome addWord(const WordList& words);
    Outcome deleteWord(const WordList& words);
};
