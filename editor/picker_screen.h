// What the object list and the room list share: every entity of one kind is
// offered with its uid; the user chooses one by typing its uid, makes a new
// one with "new NAME", or leaves with "exit" and chooses nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/command_screen.h"
#include "world/entity.h"

template <class T>
class PickerScreen : public CommandScreen {
protected:
    // The list is a copy taken now, without the null entries a file can
    // leave; `noNameReply` answers "new" without a name.
    PickerScreen(LoopStyle style, std::vector<T*> offered, const char* noNameReply);

    void fillCommandMap() override;
    std::optional<Outcome> interceptLine(const WordList& words) override;

    const std::vector<T*>& entries() const { return entries_; }

private:
    Outcome handleNew(const WordList& words);

    std::vector<T*> entries_;
    const char* noNameReply_;
};

// Wide enough that the longest uid of the list keeps a space before the name
// beside it, and never narrower than `narrowest`.
template <class T>
size_t uidColumnWidth(const std::vector<T*>& entries, size_t narrowest);
