/*
 * Owns the one display in use, a full screen until another is chosen, and works out body heights.
 */
#include "ui/display.h"

#include "ui/full_screen.h"

namespace {

std::unique_ptr<Display>& displayInUse() {
    static std::unique_ptr<Display> inUse = std::make_unique<FullScreen>();
    return inUse;
}

}  // namespace

Display& display() { return *displayInUse(); }

// Destroys the display it replaces, so references taken from display() earlier dangle.
void useDisplay(std::unique_ptr<Display> chosen) { displayInUse() = std::move(chosen); }

int bodyRowsFor(SurfaceStyle style, int rows, int columns) {
    // 24 rows leave 21, or 22 headerless.
    const int body = rows - (style.headerless ? 2 : 3);
    return body > 0 && columns > 0 ? body : 0;
}
