/*
 * Fills in rows of a screen view on demand and flattens rows and headers into plain lines, with
 * columns counted by cellWidth rather than in bytes.
 */
#include "ui/screen_view.h"

#include "text/text_width.h"
#include "ui/draw.h"

// Rows skipped over are made empty. A later call that adds rows may move them, so the reference
// should not be kept.
ViewRow& ScreenView::row(size_t index) {
    if (rows.size() <= index) rows.resize(index + 1);
    return rows[index];
}

std::string rowText(const ViewRow& row) {
    std::string text;
    size_t cells = 0;
    for (const ViewSpan& span : row.spans) {
        // A centred span takes the current width as its column, so it gets no padding. "Hall" at 0
        // and "12" at 6 get two blanks between them; "12" at 2 gets one.
        const size_t column = span.centred ? cells : static_cast<size_t>(span.column);
        if (cells < column) {
            text.append(column - cells, ' ');
        } else if (cells > column && !text.empty() && text.back() != ' ') {
            // Spans that overlap on the screen stay apart as words.
            text += ' ';
        }
        text += span.text;
        cells = cellWidth(text);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string headerText(const ViewHeader& header) {
    switch (header.kind) {
        case ViewHeader::Kind::None: return "";
        case ViewHeader::Kind::TitleBar:
            return header.centre.empty() ? header.title : header.title + ": " + header.centre;
        case ViewHeader::Kind::Breadcrumbs: break;
    }
    std::string path;
    for (const std::string& crumb : header.crumbs) {
        if (crumb.empty()) continue;
        if (!path.empty()) path += crumbSeparator;
        path += crumb;
    }
    return path.empty() ? header.title : header.title + ": " + path;
}
