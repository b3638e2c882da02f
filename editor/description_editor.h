// Edits one further description of a room or object: its text and the
// conditions under which it is shown in place of the description.
#pragma once

#include "editor/editing.h"
#include "editor/editor_screen.h"

class DescriptionEditor : public EditorScreen {
public:
    DescriptionEditor(Authoring& authoring, DungeonDescription& description);

private:
    void draw() override;
    void fillEditorCommands() override;
    std::vector<TextField> textFields() override;
    const DungeonEntity* shownEntity() const override { return &description_; }

    Outcome handleSet(const WordList& words);
    Outcome handleEdit(const WordList& words);
    Outcome handleAdd(const WordList& words);
    Outcome handleDel(const WordList& words);

    DungeonDescription& description_;
    EditingScope editing_;
};
