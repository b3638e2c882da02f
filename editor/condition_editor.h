// Edits one condition: its type, whether it is negated, what it asks about,
// the place, and the comparison and number of the tests that count.
#pragma once

#include "editor/editing.h"
#include "editor/editor_screen.h"

class ConditionEditor : public EditorScreen {
public:
    ConditionEditor(Authoring& authoring, DungeonCondition& condition);

private:
    void draw() override;
    void fillEditorCommands() override;
    const DungeonEntity* shownEntity() const override { return &condition_; }

    Outcome handleSet(const WordList& words);

    DungeonCondition& condition_;
    EditingScope editing_;
};
