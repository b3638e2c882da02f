// A screen that another screen opens and waits for: it takes the terminal
// until it closes and may hand something back.
#pragma once

#include <optional>
#include <string>

#include "world/entity.h"

// What a closed screen hands back to the one that opened it: a picker's
// choice, the room the exit editor leaves for, the text editor's text.
struct ScreenResult {
    DungeonEntity* entity = nullptr;
    std::string text;
    // The screen closed on the way back to the room editor ("room"): every
    // screen between closes too, and the room editor carries on in the room
    // `entity` names, if any.
    bool backToRoomEditor = false;
};

class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen() = default;

    // Draws the screen in windows of its own, runs it until it closes and
    // deletes its windows; the opener redraws itself afterwards.
    virtual ScreenResult run() = 0;
    // Whether the screen records the changes its own commands make (the
    // editors do); the command that opened it then ends before it runs.
    virtual bool recordsChanges() const { return false; }
    // What the screen would hand back if it closed now, for one that holds
    // work of the user's while it runs (the text editor's text); nothing for
    // the others. The program's end keeps it when a signal ends a run.
    virtual std::optional<ScreenResult> resultSoFar() const { return std::nullopt; }
};
