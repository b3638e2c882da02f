// What a command screen shows, apart from how it is shown: the header, the
// body's rows and the message. The full screen draws it into curses windows;
// the line mode prints its text.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ViewColours {
    short foreground;
    short background;
};

// A piece of text on a body row.
struct ViewSpan {
    std::string text{};
    // The cell the text starts at; ignored when it is centred on the row.
    int column = 0;
    bool centred = false;
    bool bold = false;
    bool reverse = false;
    // Colours of its own; the body's otherwise.
    std::optional<ViewColours> colours{};
};

struct ViewRow {
    std::vector<ViewSpan> spans;
};

struct ViewHeader {
    enum class Kind {
        None,
        // The title at the left and the centre text in the middle.
        TitleBar,
        // The title at the left and the crumbs centred, the one numbered
        // `selected` (1 to 3) in bold.
        Breadcrumbs,
    };
    Kind kind = Kind::None;
    std::string title;
    std::string centre;
    std::string crumbs[3];
    int selected = 0;
};

struct ScreenView {
    ViewHeader header;
    std::optional<ViewColours> bodyColours;
    // From the body's first row on; a row may be empty.
    std::vector<ViewRow> rows;
    // Shown on the message line once the screen is drawn, when not empty.
    std::string message;

    // The row, made when the body has fewer.
    ViewRow& row(size_t index);
};

// The text of a row as a line: the spans at their columns, a centred one as
// it stands, trailing blanks removed.
std::string rowText(const ViewRow& row);
// The header as one line: the title, a colon and the centre text or the
// crumbs that are not empty, between separators; "" when there is none.
std::string headerText(const ViewHeader& header);
