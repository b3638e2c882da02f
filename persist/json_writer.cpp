#include "persist/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// How each byte is written inside a string: as it is, after a backslash, or
// as a JSON escape of a control character.
enum class Escape : unsigned char { None, Backslash, Control };

constexpr std::array<Escape, 256> escapes = [] {
    std::array<Escape, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[c] = Escape::Control;
    table['"'] = Escape::Backslash;
    table['\\'] = Escape::Backslash;
    return table;
}();

Escape escapeOf(char ch) { return escapes[static_cast<unsigned char>(ch)]; }

// The longest a control character is written: \u00XX.
constexpr size_t longestEscape = 6;

// Writes the escape of a control character at `out`; returns its length.
size_t controlEscape(char* out, unsigned char c) {
    char shortForm = 0;
    switch (c) {
        case '\n': shortForm = 'n'; break;
        case '\r': shortForm = 'r'; break;
        case '\t': shortForm = 't'; break;
        case '\b': shortForm = 'b'; break;
        case '\f': shortForm = 'f'; break;
        default: break;
    }
    out[0] = '\\';
    if (shortForm != 0) {
        out[1] = shortForm;
        return 2;
    }
    static const char hex[] = "0123456789abcdef";
    std::memcpy(out + 1, "u00", 3);
    out[4] = hex[c >> 4];
    out[5] = hex[c & 0xF];
    return longestEscape;
}

// The longest int32 in decimal, its sign included.
constexpr size_t longestInteger = 11;

}  // namespace

JsonText::JsonText(size_t expectedBytes) { text_.reserve(expectedBytes); }

// Room is made a step at a time, so that each step is cleared while it is in
// the cache, just before it is written over.
void JsonText::grow(size_t bytes) {
    constexpr size_t step = size_t{1} << 18;
    const size_t wanted = used_ + std::max(bytes, step);
    if (wanted > text_.capacity()) text_.reserve(std::max(text_.capacity() * 2, wanted));
    text_.resize(wanted);
}

void JsonText::integer(int32_t value) {
    ensure(longestInteger + 1);
    char* at = text_.data() + used_;
    used_ = static_cast<size_t>(std::to_chars(at, at + longestInteger, value).ptr - text_.data());
}

void JsonText::quoted(std::string_view text) {
    ensure(1);
    putChar('"');
    size_t from = 0;
    while (from < text.size()) {
        size_t plain = from;
        while (plain < text.size() && escapeOf(text[plain]) == Escape::None) ++plain;
        ensure(plain - from + longestEscape + 1);
        put(text.data() + from, plain - from);
        if (plain == text.size()) break;
        const char ch = text[plain];
        if (escapeOf(ch) == Escape::Backslash) {
            putChar('\\');
            putChar(ch);
        } else {
            used_ += controlEscape(text_.data() + used_, static_cast<unsigned char>(ch));
        }
        from = plain + 1;
    }
    ensure(1);
    putChar('"');
}

std::string JsonText::take() {
    text_.resize(used_);
    used_ = 0;
    return std::move(text_);
}
