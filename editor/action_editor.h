// Edits one action of an object: its names, output, whether the object must be held, and its effects.
#pragma once

#include "ui/command_screen.h"
#include "world/entity.h"

class ActionEditor : public CommandScreen {
public:
    void run(DungeonAction& action);

private:
    void draw() override;
    void fillCommandMap() override;

    std::string handleAdd(const WordList& words);
    std::string handleDel(const WordList& words);
    std::string handleSet(const WordList& words);
    std::string handleEdit(const WordList& words);
    std::string handleExit(const WordList& words);

    // Hands the terminal to the effect editor, then redraws.
    std::string editEffect(DungeonEffect& effect);

    DungeonAction* action_ = nullptr;
};
