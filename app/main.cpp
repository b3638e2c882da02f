#include "app/main_menu.h"
#include "ui/terminal.h"

// Arguments are ignored: the program has no options.
int main() {
    startTerminal();
    MainMenu().run();
    stopTerminal();
}
