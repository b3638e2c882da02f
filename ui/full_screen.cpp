/*
 * Draws a screen's views into curses windows and reads its input lines. A surface's show makes the
 * windows, then draws the header, the body rows and the message; showBody, showMessage and read
 * work in the windows the last show made, so show comes first. Each row is drawn span by span, and
 * the windows are deleted by close or when the surface is destroyed.
 */
#include "ui/full_screen.h"

#include "text/text_width.h"
#include "ui/color.h"
#include "ui/draw.h"
#include "ui/screen_windows.h"
#include "ui/window.h"

namespace {

void drawHeader(WINDOW* window, const ViewHeader& header) {
    switch (header.kind) {
        case ViewHeader::Kind::None: return;
        case ViewHeader::Kind::TitleBar: drawTitleBar(window, header.title, header.centre); return;
        case ViewHeader::Kind::Breadcrumbs:
            drawBreadcrumbHeader(window, header.selected, header.title, header.crumbs[0], header.crumbs[1],
                                 header.crumbs[2]);
            return;
    }
}

void drawSpan(WINDOW* window, int row, const ViewSpan& span) {
    int column = span.column;
    if (span.centred) {
        // Too wide a text gets a column past the edge and is not drawn.
        const unsigned centred = centredColumn(static_cast<unsigned>(COLS), cellWidth(span.text));
        // Compared as unsigned, before the cast: a column that wrapped round would otherwise come
        // back as a negative or misleading int.
        if (centred >= static_cast<unsigned>(COLS)) return;
        column = static_cast<int>(centred);
    }
    const attr_t attributes = (span.bold ? A_BOLD : 0) | (span.reverse ? A_REVERSE : 0);
    if (attributes != 0) attributeOn(window, attributes);
    writeAt(window, row, column, span.text);
    // Switched off again so that bold or reverse does not run on into the next span.
    if (attributes != 0) attributeOff(window, attributes);
}

class FullScreenSurface : public Surface {
public:
    explicit FullScreenSurface(SurfaceStyle style) : style_(style) {}
    ~FullScreenSurface() override { deleteScreenWindows(windows_); }

    void show(const ScreenView& view) override {
        // The old windows are deleted and stdscr cleared before new windows are made, so nothing
        // of the previous view is left under them.
        if (style_.clearsStandardScreen) close();
        if (style_.headerless) {
            clearWindow(stdscr);
            createHeaderlessWindows(windows_);
        } else {
            createScreenWindows(windows_);
        }
        drawHeader(windows_.header, view.header);
        showBody(view);
        // An empty message makes no call at all, so clearing the message line is not done here.
        if (!view.message.empty()) showMessage(view.message);
    }

    void showBody(const ScreenView& view) override {
        clearWindow(windows_.body);
        drawViewRows(windows_.body, view.rows, view.bodyColours);
    }

    // The leading :: picks the free function; without it the name would find this member.
    void showMessage(const std::string& text) override { ::showMessage(windows_.messageLine, text); }

    Input read(const std::string& prompt, const LineReader::KeyTaker& takesKey) override {
        return reader_.read(windows_.inputLine, prompt, takesKey);
    }

    void close() override {
        deleteScreenWindows(windows_);
        if (style_.clearsStandardScreen) clearWindow(stdscr);
    }

private:
    SurfaceStyle style_;
    ScreenWindows windows_;
    // Its history lasts as long as the screen runs.
    LineReader reader_;
};

}  // namespace

std::unique_ptr<Surface> FullScreen::openSurface(SurfaceStyle style) {
    return std::make_unique<FullScreenSurface>(style);
}

void drawViewRows(WINDOW* window, const std::vector<ViewRow>& rows, const std::optional<ViewColours>& bodyColours) {
    if (bodyColours) setColour(window, colorPair(bodyColours->foreground, bodyColours->background));
    for (size_t row = 0; row < rows.size(); ++row)
        for (const ViewSpan& span : rows[row].spans) {
            // Chosen anew for each span, because the one before may have set colours of its own: a
            // span without any goes back to the body's. When neither has colours, the window's
            // current ones stay.
            if (const auto& colours = span.colours ? span.colours : bodyColours)
                setColour(window, colorPair(colours->foreground, colours->background));
            drawSpan(window, static_cast<int>(row), span);
        }
    refreshWindow(window);
}
