// What the program leaves behind when a signal ends it: the unsaved work.
#pragma once

#include "world/world.h"

// When the world holds changes that no save has kept, writes it as "save"
// writes it to a new file, vorlenth-rescue-YYYYMMDD-HHMMSS.json in the
// working directory (in $HOME when the working directory takes none; -2, -3
// and so on are added to a name already taken), and says where on standard
// output, or why it could not on standard error. Nothing is written when
// nothing changed, and no file is ever replaced.
void rescueUnsavedWork(const World& world);
