// The object picker: every object offered with its uid; the user picks one by
// typing its uid, makes a new one with "new NAME", or leaves with "exit".
#pragma once

#include <vector>

#include "ui/command_screen.h"
#include "world/entity.h"

class ObjectListScreen : public CommandScreen {
public:
    // The chosen or newly made object, or nullptr when the user left.
    DungeonObject* run(std::vector<DungeonObject*> offered);

private:
    void draw() override;
    void fillCommandMap() override;
    bool interceptLine(const WordList& words) override;

    std::string handleNew(const WordList& words);
    std::string handlePageUp(const WordList& words);
    std::string handlePageDown(const WordList& words);
    std::string handleExit(const WordList& words);

    // Entries that fit below the blank first body row, above the hint row.
    size_t rowsForEntries() const;
    // Whether an entry lies below the last list row.
    bool moreBelow() const;

    std::vector<DungeonObject*> objects_;
    size_t firstShown_ = 0;
    DungeonObject* chosen_ = nullptr;
};
