#include "play/trial_visit.h"

#include "play/visit.h"
#include "ui/end_signals.h"
#include "world/journal.h"
#include "world/play_snapshot.h"
#include "world/registry.h"

namespace {

class TrialVisitScreen : public Screen {
public:
    TrialVisitScreen(World& world, DungeonRoom& room) : world_(world), room_(room) {}

    ScreenResult run() override {
        // What the visit does is taken back afterwards: it is no change of
        // the world's to record.
        const RecordingPause notRecorded(world_);
        PlaySnapshot before(world_);
        // A signal that ends the program meanwhile rescues the world as it
        // was before the visit.
        const BeforeLastWords backToTheWorld([&before] { before.restore(); });
        visitFrom(world_, room_, *startNewPlayer(world_))->run();
        return {};
    }

private:
    World& world_;
    DungeonRoom& room_;
};

}  // namespace

std::unique_ptr<Screen> trialVisitFrom(World& world, DungeonRoom& room) {
    return std::make_unique<TrialVisitScreen>(world, room);
}
