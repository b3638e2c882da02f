// A clean world with one room and a player, and the play state of a visit.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/play_state.h"
#include "tests/world_fixture.h"
#include "world/lookup.h"

class PlayTest : public WorldTest {
public:
    void SetUp() override {
        WorldTest::SetUp();
        room = named<DungeonRoom>({"Hall"});
        player = startNewPlayer(world);
        state.currentRoom = room;
        state.player = player;
    }

    // Everything said since the last call.
    std::vector<std::string> said() {
        std::vector<std::string> out(state.messageLog.begin() + static_cast<std::ptrdiff_t>(heard),
                                     state.messageLog.end());
        heard = state.messageLog.size();
        return out;
    }

    DungeonObject* inRoom(DungeonObject* o) {
        room->objects.push_back(o);
        return o;
    }
    DungeonObject* carried(DungeonObject* o) {
        player->inventory.push_back(o);
        return o;
    }
    static DungeonObject* inside(DungeonObject* holder, DungeonObject* o) {
        holder->contents.push_back(o);
        return o;
    }
    static DungeonObject* onTop(DungeonObject* holder, DungeonObject* o) {
        holder->ontops.push_back(o);
        return o;
    }
    DungeonAction* action(DungeonObject* owner, const char* verb, const char* output) {
        DungeonAction* a = named<DungeonAction>({verb});
        a->output = output;
        a->parent = owner;
        owner->actions.push_back(a);
        return a;
    }
    DungeonExit* exitTo(DungeonRoom* from, const char* name, DungeonRoom* to) {
        DungeonExit* e = named<DungeonExit>({name});
        e->room = to;
        e->parent = from;
        from->exits.push_back(e);
        return e;
    }

    DungeonRoom* room = nullptr;
    DungeonPlayer* player = nullptr;
    PlayState state{world};
    size_t heard = 0;
};

using Lines = std::vector<std::string>;
