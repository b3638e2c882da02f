// Edits one object: names, description, flags, durability, what lies inside and on top, its actions and triggers.
#pragma once

#include <vector>

#include "ui/command_screen.h"
#include "world/entity.h"

class ObjectEditor : public CommandScreen {
public:
    void run(DungeonObject& object);

private:
    void draw() override;
    void fillCommandMap() override;

    std::string handleSet(const WordList& words);
    std::string handleEdit(const WordList& words);
    std::string handleAdd(const WordList& words);
    std::string handleDel(const WordList& words);
    std::string handleExit(const WordList& words);

    // Opens a nested object editor on the named object of the list.
    std::string editHeldObject(const WordList& words, const std::vector<DungeonObject*>& list);
    // Makes a new object held by this one, edits it, then puts it in the list.
    std::string addHeldObject(const WordList& words, std::vector<DungeonObject*>& list);
    // The trigger the line names by its place among the listed triggers.
    DungeonTrigger* triggerAt(const WordList& words) const;
    // Leaves the terminal to a nested screen.
    void openNested();

    DungeonObject* object_ = nullptr;
};
