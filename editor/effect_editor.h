// Edits one effect of an action or trigger: its type, magnitude and the objects a transform brings.
#pragma once

#include "ui/command_screen.h"
#include "world/entity.h"

class EffectEditor : public CommandScreen {
public:
    void run(DungeonEffect& effect);

private:
    void draw() override;
    void fillCommandMap() override;

    std::string handleAdd(const WordList& words);
    std::string handleDel(const WordList& words);
    std::string handleSet(const WordList& words);
    std::string handleEdit(const WordList& words);
    std::string handleExit(const WordList& words);

    std::string setMagnitude(const WordList& words);
    std::string setType(const WordList& words);
    std::string pickObject();

    DungeonEffect* effect_ = nullptr;
};
