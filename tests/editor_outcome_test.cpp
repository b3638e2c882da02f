// The editors' handlers driven without a terminal: each line gives the
// outcome the loop would carry out. A screen the outcome opens is driven in
// turn while those further out stay open, as on a terminal.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/room_editor.h"
#include "persist/save.h"
#include "tests/world_fixture.h"

namespace {

class ScreenStack {
public:
    ScreenStack(World& world, DungeonRoom& room) : authoring_(world) {
        frames_.push_back({std::make_unique<RoomEditor>(authoring_, room), {}});
    }

    // The reply to a line typed into the innermost screen.
    std::string type(const std::string& line) {
        auto* screen = dynamic_cast<CommandScreen*>(frames_.back().screen.get());
        EXPECT_NE(screen, nullptr) << "the innermost screen reads no lines: " << line;
        return screen ? carryOut(screen->respond(line)) : "";
    }

    // The innermost screen closes, handing back the result; the reply is
    // what the screen under it then says.
    std::string close(ScreenResult result = {}) {
        Frame closed = std::move(frames_.back());
        frames_.pop_back();
        return carryOut(closed.opener->resume(result));
    }

    size_t depth() const { return frames_.size(); }

private:
    struct Frame {
        std::unique_ptr<Screen> screen;
        // What opened it, and so what the screen under it does next.
        std::optional<Outcome> opener;
    };

    std::string carryOut(Outcome outcome) {
        if (outcome.kind() == Outcome::Kind::Open) {
            std::unique_ptr<Screen> screen = outcome.takeScreen();
            frames_.push_back({std::move(screen), std::move(outcome)});
            return "";
        }
        if (outcome.kind() == Outcome::Kind::Close) return close(outcome.result());
        return outcome.message();
    }

    Authoring authoring_;
    std::vector<Frame> frames_;
};

class EditorOutcome : public WorldTest {};

// The same steps on an object just made in the room editor and on one that
// lay in the room already: both are in the room while their editors run, so
// taking one off its own transform only takes it off the list.
TEST_F(EditorOutcome, ANewObjectIsPlacedBeforeItsEditorOpens) {
    std::vector<std::string> saved;
    for (const bool placedBefore : {false, true}) {
        SCOPED_TRACE(placedBefore ? "placed before" : "just made");
        clearWorld(world);
        auto* hall = named<DungeonRoom>({"Hall"});
        world.startRoom = hall;
        ScreenStack screens(world, *hall);
        if (placedBefore) {
            DungeonObject* stone = object("stone");
            stone->parent = hall;
            hall->objects.push_back(stone);
            EXPECT_EQ(screens.type("edit object stone"), "");
        } else {
            EXPECT_EQ(screens.type("add object stone"), "");
        }
        ASSERT_EQ(hall->objects.size(), 1u);
        DungeonObject* stone = hall->objects[0];
        EXPECT_EQ(screens.type("add action rub"), "");
        EXPECT_EQ(screens.type("add effect transform"), "");
        EXPECT_EQ(screens.type("set object"), "");
        EXPECT_EQ(screens.depth(), 5u) << "room, object, action and effect editors, object list";
        EXPECT_EQ(screens.close({stone, {}}), "");
        DungeonEffect* transform = world.effects.at(0);
        EXPECT_EQ(transform->transforms, std::vector<DungeonObject*>{stone});

        EXPECT_EQ(screens.type("del object stone"), "");
        EXPECT_TRUE(transform->transforms.empty());
        EXPECT_EQ(hall->objects, std::vector<DungeonObject*>{stone});
        for (int open = 3; open > 0; --open) screens.type("exit");
        EXPECT_EQ(screens.depth(), 1u);
        saved.push_back(saveText(world));
    }
    EXPECT_EQ(saved[0], saved[1]);
}

}  // namespace
