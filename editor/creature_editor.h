// Edits one creature: names, description, hitpoints and alignment.
#pragma once

#include "editor/editing.h"
#include "editor/editor_screen.h"

// Ties one creature to the editor command loop through the overrides, with a handler for each
// command. The creature is held by reference and must outlive the screen; the scope member marks
// it as open meanwhile.
class CreatureEditor : public EditorScreen {
public:
    CreatureEditor(Authoring& authoring, DungeonCreature& creature);

private:
    void draw() override;
    void fillEditorCommands() override;
    std::vector<TextField> textFields() override;
    const DungeonEntity* shownEntity() const override { return &creature_; }

    Outcome handleSet(const WordList& words);
    Outcome handleEdit(const WordList& words);
    Outcome handleAdd(const WordList& words);
    Outcome handleDel(const WordList& words);

    DungeonCreature& creature_;
    EditingScope editing_;
};
