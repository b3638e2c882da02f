#include "app/main_menu.h"
#include "app/rescue.h"
#include "persist/file_write.h"
#include "ui/end_signals.h"
#include "ui/terminal.h"

// Arguments are ignored: the program has no options.
int main() {
    startTerminal();
    handleEndSignals(rescueUnsavedWork, removeUnfinishedFile);
    MainMenu().run();
    stopTerminal();
}
