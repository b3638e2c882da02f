#include "editor/picker_screen.h"

#include <algorithm>

#include "world/lookup.h"
#include "world/registry.h"

template <class T>
PickerScreen<T>::PickerScreen(LoopStyle style, const std::vector<T*>& offered, const char* noNameReply)
    : CommandScreen(style), entries_(offered), noNameReply_(noNameReply) {}

template <class T>
void PickerScreen<T>::fillCommandMap() {
    addCommand("new", &PickerScreen::handleNew);
}

template <class T>
std::optional<Outcome> PickerScreen<T>::interceptLine(const WordList& words) {
    if (!isDecimalInteger(words[0])) return std::nullopt;
    int32_t uid = 0;
    T* chosen = leadingInteger(words[0], uid) ? findByUid(entries_, uid) : nullptr;
    if (!chosen) return Outcome::reply("Id not found");
    return Outcome::close({chosen, {}});
}

template <class T>
Outcome PickerScreen<T>::handleNew(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(noNameReply_);
    T* made = new T();
    made->setName(joinWords(words, 1, ' '));
    return Outcome::close({made, {}});
}

template <class T>
size_t uidColumnWidth(const std::vector<T*>& entries, size_t first, size_t last, size_t narrowest) {
    size_t width = std::max(narrowest, std::to_string(nextUid > 0 ? nextUid - 1 : 0).size() + 1);
    for (size_t i = first; i < last && i < entries.size(); ++i)
        width = std::max(width, std::to_string(entries[i]->uid).size() + 1);
    return width;
}

template class PickerScreen<DungeonObject>;
template class PickerScreen<DungeonRoom>;
template size_t uidColumnWidth(const std::vector<DungeonObject*>&, size_t, size_t, size_t);
template size_t uidColumnWidth(const std::vector<DungeonRoom*>&, size_t, size_t, size_t);
