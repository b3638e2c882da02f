// The program on its screens: the full screen or the line mode, the main
// menu or a visit of a file named with --play, and what is kept when it
// ends.
#pragma once

#include "app/command_line.h"
#include "world/world.h"

// Runs the screens the command line asks for on the world and returns the
// exit status.
int runScreens(World& world, const CommandLine& line);
