// Expectations shared by the screen tests of the editors and pickers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "terminal_rig.h"

namespace screentest {

// Cells a UTF-8 text takes when every character is one cell wide.
inline size_t cells(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// The text at (row, col), every cell of it in these colours and this weight.
// Each character is taken to fill one cell.
inline void expectStyled(const rig::ScreenSession& s, int row, int col, const std::string& text,
                         int foreground, int background, bool bold) {
    int c = col;
    for (size_t i = 0; i < text.size(); ++c) {
        size_t len = 1;
        while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80) ++len;
        const rig::Cell cell = s.cell(row, c);
        EXPECT_EQ(cell.text, text.substr(i, len)) << "row " << row << " col " << c << "\n" << s.screenDump();
        EXPECT_EQ(cell.foreground, foreground) << "row " << row << " col " << c;
        EXPECT_EQ(cell.background, background) << "row " << row << " col " << c;
        EXPECT_EQ(cell.bold, bold) << "row " << row << " col " << c;
        i += len;
    }
}

// The header row of a screen titled `title` with `centre` centred on it.
inline std::string headerRow(int cols, const std::string& title, const std::string& centre) {
    std::string row = title;
    const size_t column = static_cast<size_t>(cols - static_cast<int>(cells(centre))) / 2;
    row.resize(column, ' ');
    return row + centre;
}

// The text editor's header row on a terminal wide enough for the note on
// how to leave it, which ends a column short of the edge.
inline std::string textEditorHeaderRow(int cols, const std::string& heading) {
    const std::string note = "Esc keeps text";
    std::string row = headerRow(cols, "Dungeon Edit", heading);
    row.resize(static_cast<size_t>(cols) - 1 - note.size(), ' ');
    return row + note;
}

// The body rows 1 to rows - 3 show exactly these lines, the rest empty.
inline void expectBody(const rig::ScreenSession& s, const std::vector<std::string>& lines) {
    for (int r = 1; r <= s.rows() - 3; ++r) {
        const size_t i = static_cast<size_t>(r - 1);
        EXPECT_EQ(s.row(r), i < lines.size() ? lines[i] : "") << "row " << r << "\n" << s.screenDump();
    }
}

// The header row of a screen whose centred text is the path crumb1 » crumb2 »
// crumb3 (trailing blanks removed, as rows are read back).
inline std::string breadcrumbRow(int cols, const std::string& title, const std::string& crumb1,
                                 const std::string& crumb2, const std::string& crumb3) {
    std::string row = headerRow(cols, title, crumb1 + " \u00bb " + crumb2 + " \u00bb " + crumb3);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    return row;
}

inline std::string messageLine(const rig::ScreenSession& s) { return s.row(s.rows() - 2); }

}  // namespace screentest
