#include "play/enter.h"

#include "play/visit.h"
#include "text/wording.h"
#include "world/journal.h"
#include "world/registry.h"

namespace {

// The visit is one change of the world's history, which undo at the menu or
// in an editor takes back whole: the new player and what play changed.
class VisitScreen : public Screen {
public:
    explicit VisitScreen(World& world) : world_(world) {}

    ScreenResult run() override {
        JournalChange visit{"enter", {}};
        DungeonPlayer& player = *startNewPlayerIn(world_, visit);
        const std::unique_ptr<Visit> screen = visitFrom(world_, *world_.startRoom, player);
        try {
            screen->run();
            JournalChange played = screen->session().takeChanges({});
            // A visit that changed nothing is no change to take back: the
            // player before it is the current one again, as a change that
            // came before may name it.
            if (played.steps.empty()) {
                undoSteps(visit);
                return {};
            }
            visit.steps.reserve(visit.steps.size() + played.steps.size());
            for (std::unique_ptr<JournalEntry>& step : played.steps) visit.steps.push_back(std::move(step));
            keepChange(world_, std::move(visit));
        } catch (...) {
            // What play changed can no longer be taken back, so nothing
            // recorded before it fits the world now.
            forgetHistory(world_);
            throw;
        }
        return {.text = visitChangedReply};
    }

private:
    World& world_;
};

}  // namespace

std::unique_ptr<Screen> startVisit(World& world) { return std::make_unique<VisitScreen>(world); }
