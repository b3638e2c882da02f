#include "app/persist_commands.h"

#include "persist/load.h"
#include "persist/save.h"
#include "ui/window.h"
#include "world/registry.h"

void saveCommand(const WordList& words, WINDOW* messageLine) {
    if (words.size() < 2) {
        showMessage(messageLine, "Save to what filename?");
        return;
    }
    // A large world takes seconds to write; say what is going on meanwhile.
    if (startRoom) showMessage(messageLine, "Saving " + words[1] + ".json ...");
    showMessage(messageLine, saveWorld(words[1]).message);
}

void loadCommand(const WordList& words, WINDOW* messageLine) {
    if (words.size() != 2) {
        showMessage(messageLine, "Requires single filename to load");
        return;
    }
    // A large world takes seconds to read; say what is going on meanwhile.
    showMessage(messageLine, "Loading " + words[1] + ".json ...");
    showMessage(messageLine, loadWorld(words[1]).message);
}
