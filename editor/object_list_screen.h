// The object list: every object with its uid, paged three entries at a time
// by the page keys or the words "page_up" and "page_down".
#pragma once

#include "editor/picker_screen.h"

class ObjectListScreen : public PickerScreen<DungeonObject> {
public:
    // Offers every object of the world.
    explicit ObjectListScreen(World& world);

private:
    void fillCommandMap() override;
    void draw() override;
    bool page(InputKind key) override;

    Outcome handlePageUp(const WordList& words);
    Outcome handlePageDown(const WordList& words);

    // Entries that fit below the blank first body row, above the hint row.
    size_t rowsForEntries() const;
    // Whether an entry lies below the last list row.
    bool moreBelow() const;

    size_t firstShown_ = 0;
};
