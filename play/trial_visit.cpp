#include "play/trial_visit.h"

#include "play/visit.h"
#include "ui/end_signals.h"
#include "world/journal.h"
#include "world/play_snapshot.h"
#include "world/registry.h"

namespace {

class TrialVisitScreen : public Screen {
public:
    explicit TrialVisitScreen(DungeonRoom& room) : room_(room) {}

    ScreenResult run() override {
        // What the visit does is taken back afterwards: it is no change of
        // the world's to record.
        const RecordingPause notRecorded;
        PlaySnapshot before;
        // A signal that ends the program meanwhile rescues the world as it
        // was before the visit.
        const BeforeLastWords backToTheWorld([&before] { before.restore(); });
        visitFrom(room_, *startNewPlayer())->run();
        return {};
    }

private:
    DungeonRoom& room_;
};

}  // namespace

std::unique_ptr<Screen> trialVisitFrom(DungeonRoom& room) { return std::make_unique<TrialVisitScreen>(room); }
