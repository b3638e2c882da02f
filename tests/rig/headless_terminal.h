// A curses screen that draws into /dev/null, for tests of drawing logic that
// read window contents back with curses itself instead of through a terminal.
// Its keyboard gives the keys passed in, then nothing more (end of file).
#pragma once

#include <curses.h>

#include <clocale>
#include <cstdio>
#include <cwchar>
#include <stdexcept>
#include <string>

namespace rig {

class HeadlessTerminal {
public:
    HeadlessTerminal(int rows, int cols, const std::string& keys = {}) {
        std::setlocale(LC_ALL, "C.UTF-8");
        out_ = std::fopen("/dev/null", "w");
        in_ = std::tmpfile();
        if (in_ == nullptr) throw std::runtime_error("no keyboard file");
        std::fwrite(keys.data(), 1, keys.size(), in_);
        std::rewind(in_);
        screen_ = newterm("xterm-256color", out_, in_);
        if (screen_ == nullptr) throw std::runtime_error("newterm failed");
        start_color();
        resize_term(rows, cols);
    }
    ~HeadlessTerminal() {
        endwin();
        delscreen(screen_);
        std::fclose(out_);
        std::fclose(in_);
    }
    HeadlessTerminal(const HeadlessTerminal&) = delete;
    HeadlessTerminal& operator=(const HeadlessTerminal&) = delete;

    struct Cell {
        std::string text;
        bool bold = false;
        short foreground = -1;
        short background = -1;
    };

    // The cell as the window holds it; the window's background colour counts
    // for cells that have none of their own.
    static Cell cellAt(WINDOW* window, int row, int col) {
        cchar_t raw{};
        mvwin_wch(window, row, col, &raw);
        wchar_t characters[CCHARW_MAX + 1] = {};
        attr_t attributes = 0;
        short pair = 0;
        getcchar(&raw, characters, &attributes, &pair, nullptr);
        if (pair == 0) pair = static_cast<short>(PAIR_NUMBER(getbkgd(window)));
        Cell cell;
        cell.bold = (attributes & A_BOLD) != 0;
        if (pair != 0) pair_content(pair, &cell.foreground, &cell.background);
        std::mbstate_t state{};
        for (const wchar_t* c = characters; *c != 0; ++c) {
            char bytes[MB_LEN_MAX];
            const size_t n = std::wcrtomb(bytes, *c, &state);
            if (n != static_cast<size_t>(-1)) cell.text.append(bytes, n);
        }
        return cell;
    }

    // The row's text, trailing blanks removed.
    static std::string rowText(WINDOW* window, int row) {
        std::string text;
        for (int col = 0; col < getmaxx(window); ++col) text += cellAt(window, row, col).text;
        const size_t end = text.find_last_not_of(' ');
        return end == std::string::npos ? "" : text.substr(0, end + 1);
    }

private:
    std::FILE* out_ = nullptr;
    std::FILE* in_ = nullptr;
    SCREEN* screen_ = nullptr;
};

}  // namespace rig
