// Edits one trigger of an object: its type, output, held flag, magnitude and effects.
#pragma once

#include "ui/command_screen.h"
#include "world/entity.h"

class TriggerEditor : public CommandScreen {
public:
    void run(DungeonTrigger& trigger);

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

    DungeonTrigger* trigger_ = nullptr;
};
