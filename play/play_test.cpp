#include "play/play_test.h"

#include "play/play_screen.h"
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
        const CopiedWorld copy;
        PlayScreen(*copy.copyOf(&room_), *startNewPlayer()).run();
        return {};
    }

private:
    DungeonRoom& room_;
};

}  // namespace

std::unique_ptr<Screen> playTestFrom(DungeonRoom& room) { return std::make_unique<PlayTestScreen>(room); }
