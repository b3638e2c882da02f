/*
 * Puts a reply on a window's top row, clearing from where the text ends.
 */
#include "persist/message_line.h"

void showOnMessageLine(WINDOW* messageLine, const std::string& text) {
    if (!messageLine) return;
    wmove(messageLine, 0, 0);
    if (!text.empty()) waddnstr(messageLine, text.c_str(), static_cast<int>(text.size()));
    wclrtoeol(messageLine);
    wrefresh(messageLine);
}
