// The full screen: views drawn into curses windows, lines read with the
// line reader's editing keys.
#pragma once

#include <curses.h>

#include <memory>
#include <vector>

#include "ui/display.h"

class FullScreen : public Display {
public:
    std::unique_ptr<Surface> openSurface(SurfaceStyle style) override;
    int rows() const override { return LINES; }
    int columns() const override { return COLS; }
    int textColumns() const override { return COLS; }
};

// Draws the rows from row 0 of the window, over what it held, in the body's
// colours where a span has none of its own, and refreshes it.
void drawViewRows(WINDOW* window, const std::vector<ViewRow>& rows,
                  const std::optional<ViewColours>& bodyColours = std::nullopt);
