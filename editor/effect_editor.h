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

    std::string handleExit(const WordList& words);

    DungeonEffect* effect_ = nullptr;
};
