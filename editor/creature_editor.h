// Edits one creature: names, description, hit points and alignment.
#pragma once

#include "ui/command_screen.h"
#include "world/entity.h"

class CreatureEditor : public CommandScreen {
public:
    void run(DungeonCreature& creature);

private:
    void draw() override;
    void fillCommandMap() override;

    std::string handleEdit(const WordList& words);
    std::string handleSet(const WordList& words);
    std::string handleAdd(const WordList& words);
    std::string handleDel(const WordList& words);
    std::string handleExit(const WordList& words);


    DungeonCreature* creature_ = nullptr;
};
