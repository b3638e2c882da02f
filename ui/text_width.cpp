#include "ui/text_width.h"

#include <cwchar>

namespace {

// Length of the UTF-8 sequence that starts at `i` and its code point, or 0
// when the bytes there are not a valid sequence.
size_t decodeUtf8(const std::string& text, size_t i, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return length;
}

size_t cellsOf(char32_t codePoint) {
    // Unknown to the locale (or a control character): assume one cell.
    const int width = wcwidth(static_cast<wchar_t>(codePoint));
    return width < 0 ? 1 : static_cast<size_t>(width);
}

}  // namespace

size_t cellWidth(const std::string& text) {
    size_t cells = 0;
    size_t i = 0;
    while (i < text.size()) {
        char32_t codePoint = 0;
        const size_t length = decodeUtf8(text, i, codePoint);
        cells += length == 0 ? 1 : cellsOf(codePoint);
        i += length == 0 ? 1 : length;
    }
    return cells;
}
