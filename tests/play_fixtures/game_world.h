// A visit to a world read from a file's text, and what each command said.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/play_session.h"
#include "persist/load.h"
#include "world/lookup.h"
#include "world/registry.h"

class GameTest : public ::testing::Test {
public:
    using Lines = std::vector<std::string>;

    // Loads the world and begins the visit in its start room.
    void start(const char* text) {
        ASSERT_TRUE(loadText(world, text, "game.json").ok);
        session.begin(world.startRoom, startNewPlayer(world));
        heard = session.state().messageLog.size();
    }

    // What the line said, its echo left out.
    Lines said(const std::string& line) {
        result = session.command(line);
        const auto& log = session.state().messageLog;
        Lines out(log.begin() + static_cast<std::ptrdiff_t>(result.firstMessage) + 1, log.end());
        heard = log.size();
        return out;
    }

    // Each line in turn, with what it must say and the turns it must use.
    struct Step {
        const char* line;
        Lines says;
        int turns;
    };
    void play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            EXPECT_EQ(said(step.line), step.says) << step.line;
            EXPECT_EQ(result.turnsUsed, step.turns) << step.line;
        }
    }

    template <class T>
    T* uid(int32_t id) {
        return static_cast<T*>(findByUid(world.entities, id));
    }
    DungeonRoom* here() { return session.state().currentRoom; }
    std::vector<DungeonObject*>& carried() { return session.state().player->inventory; }

    World world;
    PlaySession session{world};
    PlayResult result;
    size_t heard = 0;
};
