/*
 * Builds a play screen around the start room and a newly started player.
 */
#include "play/enter.h"

#include "play/play_screen.h"
#include "world/registry.h"

std::unique_ptr<Screen> startVisit() { return std::make_unique<PlayScreen>(*startRoom, *startNewPlayer()); }
