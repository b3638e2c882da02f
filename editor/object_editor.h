// Edits one object: names, description, flags, durability, what lies inside and on top, its actions and triggers.
#pragma once

#include "ui/command_screen.h"
#include "world/entity.h"

class ObjectEditor : public CommandScreen {
public:
    void run(DungeonObject& object);

private:
    void draw() override;
    void fillCommandMap() override;

    std::string handleAdd(const WordList& words);
    std::string handleEdit(const WordList& words);
    std::string handleExit(const WordList& words);

    DungeonObject* object_ = nullptr;
};
