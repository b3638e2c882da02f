#include "ui/keys.h"

#include "ui/window.h"

namespace {

constexpr int maxFailedReads = 64;

}  // namespace

int readKey(WINDOW* window) {
    WINDOW* source = window != nullptr ? window : stdscr;
    for (int failures = 0; failures < maxFailedReads;) {
        const int key = wgetch(source);
        if (key == ERR) {
            ++failures;
            continue;
        }
        if (key == keys::escape && dropKeysAfterEscape(source)) continue;
        return key;
    }
    return keys::escape;
}
