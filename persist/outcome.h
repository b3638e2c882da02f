// What a save or a load tells the user: the text for the menu's message line.
#pragma once

#include <string>

struct PersistOutcome {
    bool ok = false;
    std::string message;  // "" when nothing is to be shown
};
