#include "text/text_width.h"

#include <cwchar>

#include "text/words.h"

size_t localeCharacterCells(char32_t codePoint) {
    // Unknown to the locale (or a control character): shown as one cell.
    const int width = wcwidth(static_cast<wchar_t>(codePoint));
    return width < 0 ? 1 : static_cast<size_t>(width);
}

size_t cellWidth(const std::string& text) {
    size_t cells = 0;
    size_t i = 0;
    while (i < text.size()) {
        char32_t codePoint = 0;
        const size_t length = decodeCharacter(text, i, codePoint);
        cells += length == 0 ? 1 : characterCells(codePoint);
        i += length == 0 ? 1 : length;
    }
    return cells;
}

namespace {

// The text with what a terminal cannot show as it stands replaced: a tab by
// a space unless `controlTab`, a line-break byte by ¬, a byte that starts no
// character by U+FFFD, and a control character (C0, DEL and, unless
// `keepC1`, C1) by what `standIn` appends for its code point.
template <class StandIn>
std::string shownWith(const std::string& text, bool controlTab, bool keepC1, StandIn&& standIn) {
    std::string shown;
    shown.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t codePoint = 0;
        const size_t length = decodeCharacter(text, i, codePoint);
        const auto byte = static_cast<unsigned char>(text[i]);
        if (length > 1) {
            if (codePoint < 0xA0 && !keepC1)
                standIn(shown, codePoint);
            else
                shown.append(text, i, length);
        } else if (byte == '\t' && !controlTab) {
            shown += ' ';
        } else if (byte == lineBreakByte) {
            shown += "\u00ac";
        } else if (byte < 0x20 || byte == 0x7F) {
            standIn(shown, byte);
        } else if (byte >= 0x80) {
            shown += "\ufffd";
        } else {
            shown += static_cast<char>(byte);
        }
        i += length > 1 ? length : 1;
    }
    return shown;
}

// ^@ to ^_ for C0, ^? for DEL, and M- before the same for C1, as cat -v
// writes them.
void appendCaretForm(std::string& out, char32_t control) {
    if (control >= 0x80) {
        out += "M-";
        control -= 0x80;
    }
    out += '^';
    out += control == 0x7F ? '?' : static_cast<char>(control + 0x40);
}

}  // namespace

// The curses library draws a C1 character visibly itself.
std::string displayText(const std::string& text) {
    return shownWith(text, false, true, [](std::string& out, char32_t) { out += "\ufffd"; });
}

std::string visibleText(const std::string& text) { return shownWith(text, true, false, appendCaretForm); }

std::vector<std::string> splitAtLineBreaks(const std::string& text) {
    std::vector<std::string> pieces(1);
    for (size_t at = 0; at < text.size();) {
        const size_t next = nextCharacter(text, at);
        if (next - at == 1 && static_cast<unsigned char>(text[at]) == lineBreakByte)
            pieces.emplace_back();
        else
            pieces.back().append(text, at, next - at);
        at = next;
    }
    return pieces;
}

void appendCharacter(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::vector<std::string> wrapAtSpaces(const std::string& text, size_t width, const std::string& indent) {
    std::vector<std::string> rows;
    std::string row;
    for (const std::string& word : splitWords(text)) {
        const std::string candidate = row.empty() ? word : row + " " + word;
        if (row.empty() || cellWidth(candidate) <= width) {
            row = candidate;
            continue;
        }
        rows.push_back(row);
        row = indent + word;
    }
    if (!row.empty()) rows.push_back(row);
    return rows;
}
