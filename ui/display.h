// Where the screens are shown: the full screen on a terminal, or lines of
// text in and out (the line mode). A command screen builds a ScreenView and
// hands it to its surface; the display decides how it is shown and how the
// next input is read.
#pragma once

#include <memory>
#include <string>

#include "ui/input.h"
#include "ui/line_reader.h"
#include "ui/screen_view.h"

struct SurfaceStyle {
    // The main menu's layout: no header, the body from the first row.
    bool headerless = false;
    // Closing the screen also clears the whole terminal.
    bool clearsStandardScreen = false;
};

// One command screen's place on the display, from the start of its run to
// its end.
class Surface {
public:
    virtual ~Surface() = default;

    // The whole screen anew, its message line empty but for the view's.
    virtual void show(const ScreenView& view) = 0;
    // Only the body has changed since the last show.
    virtual void showBody(const ScreenView& view) = 0;
    virtual void showMessage(const std::string& text) = 0;
    // The next line typed, or the key that ended it; `takesKey` may act on
    // a key while the line is typed.
    virtual Input read(const std::string& prompt, const LineReader::KeyTaker& takesKey) = 0;
    // Another screen takes the display over, or this one has ended.
    virtual void close() = 0;
};

class Display {
public:
    virtual ~Display() = default;

    virtual std::unique_ptr<Surface> openSurface(SurfaceStyle style) = 0;
    // The rows and columns of the whole screen: the terminal's, or those the
    // line mode lays a page out on (a list's page, the map).
    virtual int rows() const = 0;
    virtual int columns() const = 0;
    // The width texts are cut or wrapped to: the screen's, unlimited in the
    // line mode, which never cuts or wraps.
    virtual int textColumns() const = 0;
};

// The display in use: the full screen unless the line mode was chosen.
Display& display();
void useDisplay(std::unique_ptr<Display> chosen);

// Rows of a body in that style on a screen of `rows` by `columns`: what is
// left of the rows beside the header, message and input lines; none when
// that window would not fit.
int bodyRowsFor(SurfaceStyle style, int rows, int columns);
