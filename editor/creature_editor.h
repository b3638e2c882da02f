// Edits one creature: names, description, hitpoints and alignment.
#pragma once

#include "editor/editing.h"
#include "ui/command_screen.h"

class CreatureEditor : public CommandScreen {
public:
    explicit CreatureEditor(DungeonCreature& creature);

private:
    void draw() override;
    void fillCommandMap() override;

    Outcome handleSet(const WordList& words);
    Outcome handleEdit(const WordList& words);
    Outcome handleAdd(const WordList& words);
    Outcome handleDel(const WordList& words);

    DungeonCreature& creature_;
    EditingScope editing_;
};
