// The main menu's "enter": a visit to the dungeon from its start room.
#pragma once

#include <curses.h>

// Without a start room the refusal goes to the message line and false comes
// back; otherwise a new player makes the visit and true comes back once it is
// over, so the caller can redraw.
bool enterDungeon(WINDOW* messageLine);

inline constexpr const char* noStartRoomReply = "Must make a room first";
