#include "play/enter.h"

#include "play/visit.h"
#include "world/journal.h"
#include "world/registry.h"

namespace {

// Forgets the world's history when made and again when gone, however the
// visit ends.
struct HistoryForgotten {
    explicit HistoryForgotten(World& world) : world(world) { forgetHistory(world); }
    ~HistoryForgotten() { forgetHistory(world); }
    HistoryForgotten(const HistoryForgotten&) = delete;
    HistoryForgotten& operator=(const HistoryForgotten&) = delete;
    World& world;
};

class VisitScreen : public Screen {
public:
    explicit VisitScreen(World& world) : world_(world) {}

    ScreenResult run() override {
        const HistoryForgotten aroundTheVisit(world_);
        visitFrom(world_, *world_.startRoom, *startNewPlayer(world_))->run();
        return {};
    }

private:
    World& world_;
};

}  // namespace

std::unique_ptr<Screen> startVisit(World& world) { return std::make_unique<VisitScreen>(world); }
