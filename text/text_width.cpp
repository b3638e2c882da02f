#include "text/text_width.h"

#include <cwchar>

#include "text/words.h"

size_t characterCells(char32_t codePoint) {
    if (codePoint < 0x7F) return 1;  // the common case, without asking the locale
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

std::string displayText(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t codePoint = 0;
        const size_t length = decodeCharacter(text, i, codePoint);
        const auto byte = static_cast<unsigned char>(text[i]);
        if (length > 1) {
            shown.append(text, i, length);
        } else if (byte == '\t') {
            shown += ' ';
        } else if (byte == lineBreakByte) {
            shown += "\u00ac";
        } else if (byte < 0x20 || byte == 0x7F || byte >= 0x80) {
            shown += "\ufffd";
        } else {
            shown += static_cast<char>(byte);
        }
        i += length > 1 ? length : 1;
    }
    return shown;
}

std::vector<std::string> wrapAtSpaces(const std::string& text, size_t columns, const std::string& indent) {
    std::vector<std::string> rows;
    std::string row;
    for (const std::string& word : splitWords(text)) {
        const std::string candidate = row.empty() ? word : row + " " + word;
        if (row.empty() || cellWidth(candidate) <= columns) {
            row = candidate;
            continue;
        }
        rows.push_back(row);
        row = indent + word;
    }
    if (!row.empty()) rows.push_back(row);
    return rows;
}
