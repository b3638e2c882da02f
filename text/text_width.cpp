#include "text/text_width.h"

#include <cwchar>

#include "text/words.h"

namespace {

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Bytes a sequence with this lead byte has in all, or 0 for a byte that
// cannot lead one.
size_t sequenceLength(char byte) {
    const auto lead = static_cast<unsigned char>(byte);
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

size_t characterCells(char32_t codePoint) {
    if (codePoint < 0x7F) return 1;  // the common case, without asking the locale
    // Unknown to the locale (or a control character): shown as one cell.
    const int width = wcwidth(static_cast<wchar_t>(codePoint));
    return width < 0 ? 1 : static_cast<size_t>(width);
}

size_t decodeCharacter(const std::string& text, size_t i, char32_t& codePoint) {
    if (i >= text.size()) return 0;
    const size_t length = sequenceLength(text[i]);
    if (length == 0 || i + length > text.size()) return 0;
    static const unsigned char leadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    codePoint = static_cast<unsigned char>(text[i]) & leadMasks[length];
    for (size_t k = 1; k < length; ++k) {
        if (!isContinuation(text[i + k])) return 0;
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || surrogate) return 0;
    return length;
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

size_t nextCharacter(const std::string& text, size_t offset) {
    if (offset >= text.size()) return text.size();
    char32_t ignored = 0;
    const size_t length = decodeCharacter(text, offset, ignored);
    return offset + (length == 0 ? 1 : length);
}

size_t previousCharacter(const std::string& text, size_t offset) {
    if (offset == 0) return 0;
    for (size_t back = 2; back <= 4 && back <= offset; ++back) {
        const size_t lead = offset - back;
        if (sequenceLength(text[lead]) == back && nextCharacter(text, lead) == offset) return lead;
    }
    return offset - 1;
}

bool characterUnfinished(const std::string& text, size_t offset) {
    for (size_t back = 1; back <= 3 && back <= offset; ++back) {
        const char byte = text[offset - back];
        if (!isContinuation(byte)) return sequenceLength(byte) > back;
    }
    return false;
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
