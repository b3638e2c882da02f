// The history of the editors' changes to a world, which undo and redo walk.
// Every change an editor makes goes through the functions here, so each is
// recorded with what it replaced: undoing costs what the change cost, not
// what the world holds. Outside a recorded change (play, loading) they simply
// change the world.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "world/entity.h"

struct World;

// One step of a change, which can be taken back and made again.
class JournalEntry {
public:
    virtual ~JournalEntry() = default;
    virtual void undo() = 0;
    virtual void redo() = 0;
    // What taking the step back, or making it again, takes out of the world.
    virtual void removedByUndo(std::vector<const DungeonEntity*>&) const {}
    virtual void removedByRedo(std::vector<const DungeonEntity*>&) const {}
};

// The steps of one command line, undone and redone together.
struct JournalChange {
    std::string what;
    std::vector<std::unique_ptr<JournalEntry>> steps;
};

// Takes back the change's steps, the latest first; the change keeps them.
void undoSteps(const JournalChange& change);

// A world's history: the change being recorded, those that undo can take
// back (latest last) and those that redo can make again.
struct Journal {
    std::optional<JournalChange> open;
    std::vector<JournalChange> done;
    std::vector<JournalChange> undone;
    // Pauses alive; nothing is recorded while there is one.
    int pauses = 0;
};

// Opens a change described by `what`; everything recorded until it closes is
// one step of undo. Opening closes a change still open.
void openChange(World& world, std::string what);
// Closes the open change. An empty one leaves no trace; any other one drops
// what could be redone.
void closeChange(World& world);
bool recordingChange(const World& world);

// While it lives, nothing is recorded (a play-test puts back what it changed
// itself); the open change goes on afterwards.
class RecordingPause {
public:
    explicit RecordingPause(World& world);
    ~RecordingPause();
    RecordingPause(const RecordingPause&) = delete;
    RecordingPause& operator=(const RecordingPause&) = delete;

private:
    World& world_;
};
// Adds a step to the open change (called by the functions below).
void recordEntry(World& world, std::unique_ptr<JournalEntry> entry);

// What undo and redo would take out of the world, so that a caller can refuse
// while an editor shows one of them; empty when there is nothing to do.
std::vector<const DungeonEntity*> removedByUndo(const World& world);
std::vector<const DungeonEntity*> removedByRedo(const World& world);
// Take back or make again the latest change; the description of the change,
// or nothing when there is none.
std::optional<std::string> undoChange(World& world);
std::optional<std::string> redoChange(World& world);
// Starts the history afresh (a load); entities that only the history kept
// are freed.
void forgetHistory(World& world);
// Adds a change recorded apart from the open one (a visit's) as the latest:
// an empty one leaves no trace, any other drops what could be redone.
void keepChange(World& world, JournalChange change);
// Makes room for `count` more steps in the open change, so that recording
// them once a change is made cannot fail for want of memory.
void makeRoomForSteps(World& world, size_t count);

// Holds destroyed entities while a change could still bring them back, and
// frees them when it no longer can. Outside a recorded change they are freed
// at once.
void retireEntities(World& world, std::vector<DungeonEntity*> retired);

template <class T>
class FieldEntry final : public JournalEntry {
public:
    FieldEntry(T& field, T before, T after) : field_(field), before_(std::move(before)), after_(std::move(after)) {}
    void undo() override { field_ = before_; }
    void redo() override { field_ = after_; }

private:
    T& field_;
    T before_;
    T after_;
};

// Sets a field of the world.
template <class T>
void setField(World& world, T& field, T value) {
    if (recordingChange(world)) {
        if (field == value) return;
        recordEntry(world, std::make_unique<FieldEntry<T>>(field, field, value));
    }
    field = std::move(value);
}

// A text's change kept as what changed: the bytes between what the old and
// the new text begin and end with alike, so that a few keys in a long
// description cost a few bytes of history.
class TextFieldEntry final : public JournalEntry {
public:
    TextFieldEntry(std::string& field, size_t at, std::string before, std::string after)
        : field_(field), at_(at), before_(std::move(before)), after_(std::move(after)) {}
    void undo() override { field_.replace(at_, after_.size(), before_); }
    void redo() override { field_.replace(at_, before_.size(), after_); }

private:
    std::string& field_;
    size_t at_;
    std::string before_;
    std::string after_;
};

// Sets a text field of the world.
void setField(World& world, std::string& field, std::string value);

// Records a change already made to a field, from `before` to what it holds
// now.
template <class T>
void fieldChanged(World& world, T& field, T before) {
    if (!recordingChange(world) || field == before) return;
    recordEntry(world, std::make_unique<FieldEntry<T>>(field, std::move(before), field));
}

// A list's entry put in or taken out at a place a step recorded. Should the
// list no longer be as the step left it (a change made past the journal), the
// step keeps within the list rather than reach beyond it.
template <class T>
void insertAt(std::vector<T*>& list, size_t index, T* entry) {
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), entry);
}
template <class T>
void eraseAt(std::vector<T*>& list, size_t index) {
    if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

template <class T>
class ListInsertEntry final : public JournalEntry {
public:
    ListInsertEntry(std::vector<T*>& list, size_t index, T* entry) : list_(list), index_(index), entry_(entry) {}
    void undo() override { eraseAt(list_, index_); }
    void redo() override { insertAt(list_, index_, entry_); }

private:
    std::vector<T*>& list_;
    size_t index_;
    T* entry_;
};

template <class T>
void insertIntoList(World& world, std::vector<T*>& list, size_t index, T* entry) {
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), entry);
    if (recordingChange(world)) recordEntry(world, std::make_unique<ListInsertEntry<T>>(list, index, entry));
}

template <class T>
void appendToList(World& world, std::vector<T*>& list, T* entry) {
    insertIntoList(world, list, list.size(), entry);
}

// The entries a filter took out of a list, with the places they held. Each
// way is one pass over the list, however many entries there are, and ends as
// putting back (or taking out) one entry at a time would.
template <class T>
class ListRemovalEntry final : public JournalEntry {
public:
    ListRemovalEntry(std::vector<T*>& list, std::vector<std::pair<size_t, T*>> removed)
        : list_(list), removed_(std::move(removed)) {}
    void undo() override {
        std::vector<T*> merged;
        merged.reserve(list_.size() + removed_.size());
        size_t kept = 0;
        for (const auto& [index, entry] : removed_) {
            while (merged.size() < index && kept < list_.size()) merged.push_back(list_[kept++]);
            merged.push_back(entry);
        }
        merged.insert(merged.end(), list_.begin() + static_cast<std::ptrdiff_t>(kept), list_.end());
        list_ = std::move(merged);
    }
    void redo() override {
        size_t next = 0;
        size_t kept = 0;
        for (size_t i = 0; i < list_.size(); ++i) {
            if (next < removed_.size() && removed_[next].first == i) {
                ++next;
                continue;
            }
            list_[kept++] = list_[i];
        }
        list_.resize(kept);
    }

private:
    std::vector<T*>& list_;
    // In increasing order of place.
    std::vector<std::pair<size_t, T*>> removed_;
};

// Removes every entry the predicate holds for; the others keep their order.
// What undo needs is made before the list changes, so a failure to find
// memory leaves the list whole.
template <class T, class Predicate>
void removeFromListIf(World& world, std::vector<T*>& list, Predicate&& doomed) {
    if (!recordingChange(world)) {
        std::erase_if(list, doomed);
        return;
    }
    std::vector<std::pair<size_t, T*>> removed;
    for (size_t i = 0; i < list.size(); ++i)
        if (doomed(list[i])) removed.emplace_back(i, list[i]);
    if (removed.empty()) return;
    auto step = std::make_unique<ListRemovalEntry<T>>(list, std::move(removed));
    makeRoomForSteps(world, 1);
    step->redo();
    recordEntry(world, std::move(step));
}

// Removes the entry at the place.
template <class T>
void eraseFromList(World& world, std::vector<T*>& list, size_t index) {
    T* const entry = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    if (recordingChange(world))
        recordEntry(world,
                    std::make_unique<ListRemovalEntry<T>>(list, std::vector<std::pair<size_t, T*>>{{index, entry}}));
}

// Removes the first entry that is `entry`, when the list holds it.
template <class T>
void eraseFirstFromList(World& world, std::vector<T*>& list, const T* entry) {
    const auto at = std::find(list.begin(), list.end(), entry);
    if (at != list.end()) eraseFromList(world, list, static_cast<size_t>(at - list.begin()));
}

// An entry moved from one list to a place in another (or the same) list.
template <class T>
class ListMoveEntry final : public JournalEntry {
public:
    ListMoveEntry(std::vector<T*>& from, size_t fromIndex, std::vector<T*>& to, size_t toIndex, T* entry)
        : from_(from), to_(to), fromIndex_(fromIndex), toIndex_(toIndex), entry_(entry) {}
    void undo() override {
        eraseAt(to_, toIndex_);
        insertAt(from_, fromIndex_, entry_);
    }
    void redo() override {
        eraseAt(from_, fromIndex_);
        insertAt(to_, toIndex_, entry_);
    }

private:
    std::vector<T*>& from_;
    std::vector<T*>& to_;
    size_t fromIndex_;
    size_t toIndex_;
    T* entry_;
};

// Moves the entry at the place in `from` to the end of `to`. Room is made
// first, so a failure to find memory leaves the entry where it was.
template <class T>
void moveToList(World& world, std::vector<T*>& from, size_t index, std::vector<T*>& to) {
    if (to.size() == to.capacity()) to.reserve(std::max<size_t>(8, to.size() * 2));
    T* const entry = from[index];
    std::unique_ptr<JournalEntry> step;
    if (recordingChange(world)) {
        const size_t toIndex = &from == &to ? to.size() - 1 : to.size();
        step = std::make_unique<ListMoveEntry<T>>(from, index, to, toIndex, entry);
        makeRoomForSteps(world, 1);
    }
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    to.push_back(entry);
    if (step) recordEntry(world, std::move(step));
}
