// What the object list and the room list share: every entity of one kind is
// offered with its uid; the user chooses one by typing its uid, makes a new
// one with "new NAME", or leaves with "exit" and chooses nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/save_command.h"
#include "ui/command_screen.h"
#include "world/entity.h"
#include "world/world.h"

template <class T>
class PickerScreen : public CommandScreen {
protected:
    // The list is one of the world's registries, which hold no null entries;
    // it is looked at, not copied, so that opening a picker on a million
    // entities costs no more than on a hundred. Only "new" adds to it, and
    // the picker closes at once then. `noNameReply` answers "new" without a
    // name.
    // `choiceHelp` and `newHelp` are the lines "help" gives for a uid or a
    // name and for "new".
    struct Wording {
        const char* noNameReply;
        const char* choiceHelp;
        const char* newHelp;
    };
    PickerScreen(LoopStyle style, World& world, const std::vector<T*>& offered, Wording wording);

    void fillCommandMap() override;
    std::optional<Outcome> interceptLine(const WordList& words) override;
    const char* exitHelp() const override;
    std::vector<std::string> otherLinesHelp() const override;
    void commandBegins(const std::string& what) override;

    const std::vector<T*>& entries() const { return entries_; }
    const World& world() const { return world_; }

private:
    Outcome handleNew(const WordList& words);
    Outcome handleSave(const WordList& words);
    Outcome handleBackToRoomEditor(const WordList& words);

    World& world_;
    const std::vector<T*>& entries_;
    Wording wording_;
    SaveCommand save_;
};

// Wide enough that the longest uid the world has given out, and every uid of
// the entries from `first` to before `last` (the ones shown), keeps a space
// before the name beside it, and never narrower than `narrowest`. Only a uid
// outside what the world counts up to (a negative one from a hand-written
// file) can widen it, so the column stays put while paging without a walk
// over the whole list.
template <class T>
size_t uidColumnWidth(const World& world, const std::vector<T*>& entries, size_t first, size_t last,
                      size_t narrowest);
