// What the program leaves behind when a signal ends it: the unsaved work.
#pragma once

#include <string>

#include "world/world.h"

// When the world holds changes that no save has kept, writes it as "save"
// writes it to a new file, vorlenth-rescue-YYYYMMDD-HHMMSS.json in the
// working directory (in $HOME when the working directory takes none; -2, -3
// and so on are added to a name already taken), and says where on standard
// output, or why it could not on standard error. Nothing is written when
// nothing changed, and no file is ever replaced.
void rescueUnsavedWork(const World& world);

// The notice of the newest rescue file in the working directory that has not
// been loaded since it was written, for the menu's message line; empty when
// there is none. A file counts as loaded once it has been read after it was
// written (its access time is past its modification time), as mail readers
// tell new mail from read.
std::string rescueWaitingNotice();

// Marks the file just loaded as read when it is a rescue file, also where
// reading sets no access time, so that it is no longer announced.
void noteLoaded(const std::string& path);
