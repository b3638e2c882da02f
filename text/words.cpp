/*
 * Cuts command lines into words and joins them again, changes letter case, trims blanks, and reads
 * booleans and integers. Lower-casing comes in two kinds: toLower and toLowerCopy change A to Z
 * only and keep the length, while both foldCase overloads run through fold, which follows the
 * process's current locale and can change the number of bytes. Compare folded text only with text
 * folded the same way.
 */
#include "text/words.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

namespace {

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Calls `note(origin, bytes)` for each piece of the result: `bytes` bytes
// that come from the character at `origin`.
template <class Note>
std::string fold(const std::string& text, Note&& note) {
    std::string out;
    out.reserve(text.size());
    std::mbstate_t state{};
    size_t i = 0;
    while (i < text.size()) {
        // ASCII is folded as ASCII in every locale, so command words and the
        // names typed with them never depend on the locale.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            out += asciiLower(text[i]);
            note(i, 1);
            ++i;
            continue;
        }
        wchar_t wide = 0;
        const size_t length = std::mbrtowc(&wide, text.data() + i, text.size() - i, &state);
        // mbrtowc reports an invalid sequence as (size_t)-1 and an unfinished one as (size_t)-2.
        // Both exceed the bytes that remain, so one comparison catches them, and the state is
        // reset because a partial read would spoil the next one.
        if (length == 0 || length > text.size() - i) {
            // No character here (or an unfinished one): the byte stays.
            state = std::mbstate_t{};
            out += text[i];
            note(i, 1);
            ++i;
            continue;
        }
        char lowered[MB_LEN_MAX];
        std::mbstate_t loweredState{};
        const size_t written = std::wcrtomb(lowered, static_cast<wchar_t>(std::towlower(static_cast<wint_t>(wide))), &loweredState);
        // wcrtomb returns (size_t)-1 when the locale cannot encode the lowered character; the
        // original bytes are then kept.
        if (written > sizeof lowered) {
            out.append(text, i, length);
            note(i, length);
        } else {
            out.append(lowered, written);
            note(i, written);
        }
        i += length;
    }
    return out;
}

}  // namespace

WordList splitWords(const std::string& line) {
    WordList words;
    size_t start = line.find_first_not_of(' ');
    while (start != std::string::npos) {
        const size_t space = line.find(' ', start);
        words.push_back(line.substr(start, space == std::string::npos ? std::string::npos : space - start));
        // For " look  north" start goes 1, 7, npos: "look" ends at the space at 5, the run of two
        // is skipped, and "north" has no space after it.
        start = space == std::string::npos ? space : line.find_first_not_of(' ', space);
    }
    return words;
}

std::string joinWords(const WordList& words, size_t first, char separator) {
    std::string out;
    for (size_t i = first; i < words.size(); ++i) {
        out += words[i];
        if (i + 1 < words.size()) out += separator;
    }
    return out;
}

void toLower(std::string& text) {
    for (char& c : text) c = asciiLower(c);
}

std::string toLowerCopy(const std::string& text) {
    std::string copy = text;
    toLower(copy);
    return copy;
}

std::string foldCase(const std::string& text) {
    return fold(text, [](size_t, size_t) {});
}

std::string foldCase(const std::string& text, std::vector<size_t>& origins) {
    origins.clear();
    origins.reserve(text.size());
    // One entry per result byte: in a UTF-8 locale "aÉ" gives 0, 1, 1, as both bytes of é come
    // from offset 1. A lowered character may differ in length from its original, so offsets in the
    // result cannot stand in for offsets in the text.
    return fold(text, [&](size_t origin, size_t bytes) { origins.insert(origins.end(), bytes, origin); });
}

std::optional<bool> parseBool(const std::string& text) {
    const std::string lower = toLowerCopy(text);
    if (lower == "t" || lower == "y" || lower == "yes" || lower == "true") return true;
    if (lower == "f" || lower == "n" || lower == "no" || lower == "false") return false;
    return std::nullopt;
}

void trim(std::string& text) {
    static const char* const blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    // Cutting the tail first leaves `first` valid for the second erase.
    text.erase(text.find_last_not_of(blanks) + 1);
    text.erase(0, first);
}

bool leadingInteger(const std::string& word, int32_t& value) {
    size_t i = 0;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
    const size_t digitsStart = i;
    while (i < word.size() && word[i] >= '0' && word[i] <= '9') ++i;
    if (i == digitsStart) return false;
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would otherwise reject
    // a good number.
    errno = 0;
    const long long parsed = std::strtoll(word.substr(0, i).c_str(), nullptr, 10);
    // "2147483648" fits a long long and is refused by the range test; a number too long even for
    // that is refused by ERANGE. `value` is left untouched on failure.
    if (errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

bool isDecimalInteger(const std::string& word) {
    size_t i = 0;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
    // Refuses an empty word and a lone sign, for which all_of would see an empty range and return
    // true.
    if (i == word.size()) return false;
    return std::all_of(word.begin() + static_cast<std::ptrdiff_t>(i), word.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}
