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
    std::string handleExit(const WordList& words);

    DungeonAction* action_ = nullptr;
};
