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
inline void expectStyled(const rig::ScreenSession& s, int row, int col, const std::string& text,
                         int foreground, int background, bool bold) {
    const std::string shown = s.row(row);
    std::string at;
    int c = 0;
    for (size_t i = 0; i < shown.size();) {
        size_t len = 1;
        while (i + len < shown.size() && (static_cast<unsigned char>(shown[i + len]) & 0xC0) == 0x80) ++len;
        if (c >= col) at += shown.substr(i, len);
        i += len;
        ++c;
    }
    EXPECT_EQ(at.substr(0, text.size()), text) << "row " << row << "\n" << s.screenDump();
    for (int k = col; k < col + static_cast<int>(cells(text)); ++k) {
        const rig::Cell cell = s.cell(row, k);
        EXPECT_EQ(cell.foreground, foreground) << "row " << row << " col " << k;
        EXPECT_EQ(cell.background, background) << "row " << row << " col " << k;
        EXPECT_EQ(cell.bold, bold) << "row " << row << " col " << k;
    }
}

// The header row of a screen titled `title` with `centre` centred on it.
inline std::string headerRow(int cols, const std::string& title, const std::string& centre) {
    std::string row = title;
    const size_t column = static_cast<size_t>(cols - static_cast<int>(cells(centre))) / 2;
    row.resize(column, ' ');
    return row + centre;
}

// The body rows 1 to rows - 3 show exactly these lines, the rest empty.
inline void expectBody(const rig::ScreenSession& s, const std::vector<std::string>& lines) {
    for (int r = 1; r <= s.rows() - 3; ++r) {
        const size_t i = static_cast<size_t>(r - 1);
        EXPECT_EQ(s.row(r), i < lines.size() ? lines[i] : "") << "row " << r << "\n" << s.screenDump();
    }
}

inline std::string messageLine(const rig::ScreenSession& s) { return s.row(s.rows() - 2); }

}  // namespace screentest
