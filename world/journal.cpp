/*
 * Moves each change between three places in the world's journal: the open slot, the done stack and
 * the undone stack. Recorded steps gather in the open change, and closing it puts it on top of the
 * done stack. Undo runs the top change's steps backwards and moves it to the undone stack; redo
 * runs them forwards and moves it back. Destroying a change destroys its steps, and that is when
 * entities held by a retire step may be freed.
 */
#include "world/journal.h"

#include "world/changes.h"
#include "world/world.h"

namespace {

void collect(const JournalChange& change, bool undoing, std::vector<const DungeonEntity*>& out) {
    for (const auto& step : change.steps) {
        if (undoing)
            step->removedByUndo(out);
        else
            step->removedByRedo(out);
    }
}

// Holds entities taken out of the world; frees them once the step that took
// them out can no longer be taken back.
class RetireEntry final : public JournalEntry {
public:
    explicit RetireEntry(std::vector<DungeonEntity*> retired) : retired_(std::move(retired)) {}
    ~RetireEntry() override {
        // While the step is applied, this entry owns the entities. Once undone they belong to the
        // world again, and deleting them here would leave its lists with dangling pointers.
        if (applied_)
            for (DungeonEntity* e : retired_) delete e;
    }
    void undo() override { applied_ = false; }
    void redo() override { applied_ = true; }
    void removedByRedo(std::vector<const DungeonEntity*>& out) const override {
        out.insert(out.end(), retired_.begin(), retired_.end());
    }

private:
    std::vector<DungeonEntity*> retired_;
    bool applied_ = true;
};

}  // namespace

void openChange(World& world, std::string what) {
    closeChange(world);
    world.journal.open = JournalChange{std::move(what), {}};
}

void closeChange(World& world) {
    Journal& journal = world.journal;
    if (!journal.open) return;
    JournalChange change = std::move(*journal.open);
    // A moved-from optional still holds a value, so without the reset the world would go on
    // counting as recording.
    journal.open.reset();
    if (change.steps.empty()) return;
    journal.undone.clear();
    journal.done.push_back(std::move(change));
}

bool recordingChange(const World& world) { return world.journal.open.has_value() && world.journal.pauses == 0; }

// Pauses are counted, so they can nest: recording resumes when the last one ends.
RecordingPause::RecordingPause(World& world) : world_(world) { ++world_.journal.pauses; }

RecordingPause::~RecordingPause() { --world_.journal.pauses; }

// Needs an open change, which callers establish with recordingChange.
void recordEntry(World& world, std::unique_ptr<JournalEntry> entry) {
    noteWorldChanged(world);
    world.journal.open->steps.push_back(std::move(entry));
}

std::vector<const DungeonEntity*> removedByUndo(const World& world) {
    const Journal& journal = world.journal;
    std::vector<const DungeonEntity*> out;
    // An open change with steps comes first because undoChange would close it and then take it
    // back. An empty one would vanish, leaving the latest done change.
    if (journal.open && !journal.open->steps.empty())
        collect(*journal.open, true, out);
    else if (!journal.done.empty())
        collect(journal.done.back(), true, out);
    return out;
}

std::vector<const DungeonEntity*> removedByRedo(const World& world) {
    const Journal& journal = world.journal;
    std::vector<const DungeonEntity*> out;
    if (!journal.undone.empty()) collect(journal.undone.back(), false, out);
    return out;
}

void undoSteps(const JournalChange& change) {
    // A step's index is valid only with the later steps undone. Insert A at 2 in [x, y], then B at
    // 0, giving [B, x, y, A]: undoing A first would erase y.
    for (auto step = change.steps.rbegin(); step != change.steps.rend(); ++step) (*step)->undo();
}

std::optional<std::string> undoChange(World& world) {
    closeChange(world);
    Journal& journal = world.journal;
    if (journal.done.empty()) return std::nullopt;
    JournalChange change = std::move(journal.done.back());
    journal.done.pop_back();
    undoSteps(change);
    noteWorldChanged(world);
    std::string what = change.what;
    journal.undone.push_back(std::move(change));
    return what;
}

std::optional<std::string> redoChange(World& world) {
    closeChange(world);
    Journal& journal = world.journal;
    if (journal.undone.empty()) return std::nullopt;
    JournalChange change = std::move(journal.undone.back());
    journal.undone.pop_back();
    for (const auto& step : change.steps) step->redo();
    noteWorldChanged(world);
    std::string what = change.what;
    journal.done.push_back(std::move(change));
    return what;
}

void keepChange(World& world, JournalChange change) {
    closeChange(world);
    if (change.steps.empty()) return;
    Journal& journal = world.journal;
    journal.undone.clear();
    journal.done.push_back(std::move(change));
    noteWorldChanged(world);
}

void makeRoomForSteps(World& world, size_t count) {
    if (!world.journal.open) return;
    std::vector<std::unique_ptr<JournalEntry>>& steps = world.journal.open->steps;
    steps.reserve(steps.size() + count);
}

void forgetHistory(World& world) {
    Journal& journal = world.journal;
    journal.open.reset();
    journal.done.clear();
    journal.undone.clear();
}

void retireEntities(World& world, std::vector<DungeonEntity*> retired) {
    // A pause counts as not recording, so entities are deleted at once even with a change open.
    if (!recordingChange(world)) {
        for (DungeonEntity* e : retired) delete e;
        return;
    }
    recordEntry(world, std::make_unique<RetireEntry>(std::move(retired)));
}

void setField(World& world, std::string& field, std::string value) {
    if (recordingChange(world)) {
        if (field == value) return;
        const size_t shorter = std::min(field.size(), value.size());
        const size_t same = static_cast<size_t>(
            std::mismatch(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(shorter), value.begin()).first -
            field.begin());
        size_t sameAtEnd = 0;
        // The bound keeps the common end from overlapping the common start. From "aa" to "aaa",
        // `same` is 2 and the end counts 0; unbounded, the lengths below would wrap under zero.
        while (sameAtEnd < shorter - same && field[field.size() - 1 - sameAtEnd] == value[value.size() - 1 - sameAtEnd])
            ++sameAtEnd;
        // Recorded before the assignment, while the old text is still there to cut from. "the red
        // door" to "the old door" shares 4 bytes in front and 6 behind, so only "re" and "ol" are
        // kept, at 4.
        recordEntry(world, std::make_unique<TextFieldEntry>(field, same, field.substr(same, field.size() - same - sameAtEnd),
                                                     value.substr(same, value.size() - same - sameAtEnd)));
    }
    field = std::move(value);
}
