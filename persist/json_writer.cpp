#include "persist/json_writer.h"

#include <endian.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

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

// The bytes of `word` that need escaping (one below 0x20, a double quote or a
// backslash), each marked by its top bit. A byte above one that needs it may
// be marked too, but the lowest mark is always a byte that needs it.
uint64_t escapedIn(uint64_t word) {
    constexpr uint64_t ones = 0x0101010101010101;
    constexpr uint64_t highs = 0x8080808080808080;
    const auto zeros = [&](uint64_t v) { return (v - ones) & ~v & highs; };
    return ((word - ones * 0x20) & ~word & highs) | zeros(word ^ (ones * '"')) | zeros(word ^ (ones * '\\'));
}

uint64_t wordAt(std::string_view text, size_t at) {
    uint64_t word = 0;
    std::memcpy(&word, text.data() + at, sizeof word);
    return le64toh(word);
}

// Where the run of bytes copied as they are that starts at `from` ends:
// eight bytes at a time, then the text's last eight when they begin within
// the run (its bytes before `at` are plain, so no mark comes from them), and
// otherwise the last few one by one.
size_t plainRunEnd(std::string_view text, size_t from) {
    constexpr size_t wordBytes = sizeof(uint64_t);
    const auto firstMark = [](uint64_t marks) { return static_cast<size_t>(std::countr_zero(marks)) / 8; };
    size_t at = from;
    for (; text.size() - at >= wordBytes; at += wordBytes)
        if (const uint64_t marks = escapedIn(wordAt(text, at))) return at + firstMark(marks);
    if (at == text.size()) return at;
    if (text.size() >= from + wordBytes) {
        const size_t last = text.size() - wordBytes;
        const uint64_t marks = escapedIn(wordAt(text, last)) & (~uint64_t{0} << (8 * (at - last)));
        return marks ? last + firstMark(marks) : text.size();
    }
    while (at < text.size() && escapeOf(text[at]) == Escape::None) ++at;
    return at;
}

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

JsonMembers::Place JsonMembers::grown(JsonText& text, Place place, size_t bytes) {
    text.moveTo(place.at);
    text.ensure(bytes);
    return {text.next(), text.limit()};
}

JsonMembers::Place JsonMembers::quotedAt(JsonText& text, Place place, std::string_view value) {
    const auto room = [&](size_t bytes) {
        if (static_cast<size_t>(place.end - place.at) < bytes) place = grown(text, place, bytes);
    };
    room(1);
    *place.at++ = '"';
    size_t from = 0;
    for (;;) {
        const size_t plain = plainRunEnd(value, from);
        room(plain - from + longestEscape + 1);
        std::memcpy(place.at, value.data() + from, plain - from);
        place.at += plain - from;
        if (plain == value.size()) break;
        const char ch = value[plain];
        if (escapeOf(ch) == Escape::Backslash) {
            *place.at++ = '\\';
            *place.at++ = ch;
        } else {
            place.at += controlEscape(place.at, static_cast<unsigned char>(ch));
        }
        from = plain + 1;
    }
    *place.at++ = '"';
    return place;
}

std::string JsonText::take() {
    text_.resize(used_);
    used_ = 0;
    return std::move(text_);
}
