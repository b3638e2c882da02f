/*
 * Lets the user pick an entity from one of the world's registries, or make a new one, and closes
 * with it as the screen's result. interceptLine settles uids and names and leaves command words to
 * the handlers that fillCommandMap registers. A subclass adds its own commands after calling that
 * method, and draws the list itself.
 */
#include "editor/picker_screen.h"

#include <algorithm>

#include "editor/editing.h"
#include "text/wording.h"
#include "world/lookup.h"
#include "world/registry.h"

template <class T>
PickerScreen<T>::PickerScreen(LoopStyle style, World& world, const std::vector<T*>& offered, Wording wording)
    : CommandScreen(style), world_(world), entries_(offered), wording_(wording), save_(world) {}

template <class T>
void PickerScreen<T>::fillCommandMap() {
    addCommand("new", &PickerScreen::handleNew, wording_.newHelp);
    addCommand("save", &PickerScreen::handleSave, commandHelp::save);
    addCommand(backToRoomEditorWord, &PickerScreen::handleBackToRoomEditor, commandHelp::roomFromList);
}

template <class T>
const char* PickerScreen<T>::exitHelp() const {
    return commandHelp::chooseNothing;
}

template <class T>
std::vector<std::string> PickerScreen<T>::otherLinesHelp() const {
    return {wording_.choiceHelp};
}

template <class T>
void PickerScreen<T>::commandBegins(const std::string&) {
    save_.lineBegins();
}

template <class T>
Outcome PickerScreen<T>::handleSave(const WordList& words) {
    return save_.saveNamedOrOwn(words);
}

template <class T>
Outcome PickerScreen<T>::handleBackToRoomEditor(const WordList&) {
    // No entity goes along, so a root room editor that gets this result stays in its room.
    return closeTowardsRoomEditor(nullptr);
}

// A uid, or else a name: a line that begins with a command word is that
// command, so "new NAME" makes a new entity whatever the list holds.
template <class T>
std::optional<Outcome> PickerScreen<T>::interceptLine(const WordList& words) {
    // Needs at least one word. A number that matches nothing is answered here, while an unknown
    // name is passed on with nullopt.
    const bool number = isDecimalInteger(words[0]);
    if (!number && knowsCommand(toLowerCopy(words[0]))) return std::nullopt;
    const NamedEntry<T> named = namedEntry(words, entries_);
    if (named.entry) return Outcome::close({named.entry, {}});
    if (named.several) return Outcome::reply(severalNamedReply);
    if (number) return Outcome::reply(idNotFoundReply);
    return std::nullopt;
}

template <class T>
Outcome PickerScreen<T>::handleNew(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(wording_.noNameReply);
    T* made = createEntity<T>(world_);
    made->setName(joinWords(words, 1, ' '));
    return Outcome::close({made, {}});
}

template <class T>
size_t uidColumnWidth(const World& world, const std::vector<T*>& entries, size_t first, size_t last,
                      size_t narrowest) {
    // nextUid 100001 makes 100000 the last uid given, six digits plus a space, so the width is 7.
    // A shown uid of -1234567 would raise it to 9.
    const int32_t lastGiven = world.nextUid > 0 ? world.nextUid - 1 : 0;
    size_t width = std::max(narrowest, std::to_string(lastGiven).size() + 1);
    for (size_t i = first; i < last && i < entries.size(); ++i)
        width = std::max(width, std::to_string(entries[i]->uid).size() + 1);
    return width;
}

// The templates are defined in this file, so a picker for another entity type needs its own lines
// here or it will not link.
template class PickerScreen<DungeonObject>;
template class PickerScreen<DungeonRoom>;
template size_t uidColumnWidth(const World&, const std::vector<DungeonObject*>&, size_t, size_t, size_t);
template size_t uidColumnWidth(const World&, const std::vector<DungeonRoom*>&, size_t, size_t, size_t);
