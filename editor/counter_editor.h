// Edits one counter of the world: its names, the value a visit starts from,
// and whether it is the score, with the most points there are.
#pragma once

#include "editor/editing.h"
#include "editor/editor_screen.h"

class CounterEditor : public EditorScreen {
public:
    CounterEditor(Authoring& authoring, DungeonCounter& counter);

private:
    void draw() override;
    void fillEditorCommands() override;
    const DungeonEntity* shownEntity() const override { return &counter_; }

    Outcome handleSet(const WordList& words);
    Outcome handleAdd(const WordList& words);
    Outcome handleDel(const WordList& words);

    DungeonCounter& counter_;
    EditingScope editing_;
};
