#include "play/play_test.h"

#include <optional>

#include "play/play_screen.h"
#include "ui/end_signals.h"
#include "world/journal.h"
#include "world/registry.h"
#include "world/world_copy.h"

namespace {

class PlayTestScreen : public Screen {
public:
    explicit PlayTestScreen(DungeonRoom& room) : room_(room) {}

    ScreenResult run() override {
        // What the visit does to the copy is no change of the world's.
        const RecordingPause notRecorded;
        std::optional<CopiedWorld> copy(std::in_place);
        // A signal that ends the program meanwhile rescues the world, not
        // the copy.
        const BeforeLastWords backToTheWorld([&copy] { copy.reset(); });
        PlayScreen(*copy->copyOf(&room_), *startNewPlayer()).run();
        return {};
    }

private:
    DungeonRoom& room_;
};

}  // namespace

std::unique_ptr<Screen> playTestFrom(DungeonRoom& room) { return std::make_unique<PlayTestScreen>(room); }
