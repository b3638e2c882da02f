#include "world/journal.h"

#include "world/changes.h"

namespace {

struct Change {
    std::string what;
    std::vector<std::unique_ptr<JournalEntry>> steps;
};

class Journal {
public:
    ~Journal() { gone = true; }

    std::optional<Change> open;
    std::vector<Change> done;
    std::vector<Change> undone;
    int pauses = 0;
    // Set once the journal is destroyed at the end of the program, when the
    // world's own clean-up may still ask it to forget.
    static inline bool gone = false;
};

Journal journal;

void collect(const Change& change, bool undoing, std::vector<const DungeonEntity*>& out) {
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

void openChange(std::string what) {
    closeChange();
    journal.open = Change{std::move(what), {}};
}

void closeChange() {
    if (!journal.open) return;
    Change change = std::move(*journal.open);
    journal.open.reset();
    if (change.steps.empty()) return;
    journal.undone.clear();
    journal.done.push_back(std::move(change));
}

bool recordingChange() { return journal.open.has_value() && journal.pauses == 0; }

RecordingPause::RecordingPause() { ++journal.pauses; }

RecordingPause::~RecordingPause() { --journal.pauses; }

void recordEntry(std::unique_ptr<JournalEntry> entry) {
    noteWorldChanged();
    journal.open->steps.push_back(std::move(entry));
}

std::vector<const DungeonEntity*> removedByUndo() {
    std::vector<const DungeonEntity*> out;
    if (journal.open && !journal.open->steps.empty())
        collect(*journal.open, true, out);
    else if (!journal.done.empty())
        collect(journal.done.back(), true, out);
    return out;
}

std::vector<const DungeonEntity*> removedByRedo() {
    std::vector<const DungeonEntity*> out;
    if (!journal.undone.empty()) collect(journal.undone.back(), false, out);
    return out;
}

std::optional<std::string> undoChange() {
    closeChange();
    if (journal.done.empty()) return std::nullopt;
    Change change = std::move(journal.done.back());
    journal.done.pop_back();
    for (auto step = change.steps.rbegin(); step != change.steps.rend(); ++step) (*step)->undo();
    noteWorldChanged();
    std::string what = change.what;
    journal.undone.push_back(std::move(change));
    return what;
}

std::optional<std::string> redoChange() {
    closeChange();
    if (journal.undone.empty()) return std::nullopt;
    Change change = std::move(journal.undone.back());
    journal.undone.pop_back();
    for (const auto& step : change.steps) step->redo();
    noteWorldChanged();
    std::string what = change.what;
    journal.done.push_back(std::move(change));
    return what;
}

void forgetHistory() {
    if (Journal::gone) return;
    journal.open.reset();
    journal.done.clear();
    journal.undone.clear();
}

void retireEntities(std::vector<DungeonEntity*> retired) {
    if (!recordingChange()) {
        for (DungeonEntity* e : retired) delete e;
        return;
    }
    recordEntry(std::make_unique<RetireEntry>(std::move(retired)));
}

void setField(std::string& field, std::string value) {
    if (recordingChange()) {
        if (field == value) return;
        const size_t shorter = std::min(field.size(), value.size());
        const size_t same = static_cast<size_t>(
            std::mismatch(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(shorter), value.begin()).first -
            field.begin());
        size_t sameAtEnd = 0;
        while (sameAtEnd < shorter - same && field[field.size() - 1 - sameAtEnd] == value[value.size() - 1 - sameAtEnd])
            ++sameAtEnd;
        recordEntry(std::make_unique<TextFieldEntry>(field, same, field.substr(same, field.size() - same - sameAtEnd),
                                                     value.substr(same, value.size() - same - sameAtEnd)));
    }
    field = std::move(value);
}
