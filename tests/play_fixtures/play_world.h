// A clean world with one room and a player, and the play state of a visit.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/play_session.h"
#include "engine/play_state.h"
#include "tests/world_fixture.h"
#include "world/lookup.h"

using Lines = std::vector<std::string>;

class PlayTest : public WorldTest {
public:
    void SetUp() override {
        // The base must be set up first, because the room and the player are made in its world. A
        // test may call SetUp() again for a new hall and player; the message log and the heard
        // mark are not reset here, so said() carries on from where it was.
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
        // Moving the mark means a second call with nothing new returns an empty list.
        heard = state.messageLog.size();
        return out;
    }

    // This and the next three helpers only append: they take the object out of no other list, so a
    // test can put one object in two places. They return the object added, so calls can be nested.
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
        // The list lets the action be found; the parent link tells a transform which object to
        // replace. Both are needed.
        a->parent = owner;
        owner->actions.push_back(a);
        return a;
    }
    DungeonEffect* effect(DungeonEntity* holder, int32_t type, int32_t magnitude = 0) {
        DungeonEffect* e = createEntity<DungeonEffect>(world);
        e->type = type;
        e->magnitude = magnitude;
        e->parent = holder;
        if (holder->kind == KindAction) static_cast<DungeonAction*>(holder)->effects.push_back(e);
        if (holder->kind == KindTrigger) static_cast<DungeonTrigger*>(holder)->effects.push_back(e);
        return e;
    }
    DungeonExit* exitTo(DungeonRoom* from, const char* name, DungeonRoom* to) {
        DungeonExit* e = named<DungeonExit>({name});
        // A null room makes an exit that leads nowhere.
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

// A visit to the fixture's world, and what it has said since last asked.
class VisitTest : public PlayTest {
public:
    // The visit begins in the hall, and finds the world as the test has made
    // it.
    void start() {
        session.begin(room, player);
        // Whatever begin() writes counts as heard, so the first saidBy() starts with the test's
        // own lines.
        heardFromSession = session.state().messageLog.size();
    }

    // Reads the session's log. said() reads the log of the separate state member and sees nothing
    // the session says.
    Lines saidBy() {
        const auto& log = session.state().messageLog;
        Lines out(log.begin() + static_cast<std::ptrdiff_t>(heardFromSession), log.end());
        heardFromSession = log.size();
        return out;
    }

    PlaySession session{world};
    size_t heardFromSession = 0;
};
