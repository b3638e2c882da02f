/*
 * Turns the game's own save text into strict JSON in one pass. Outside strings it drops trailing
 * commas; inside them it escapes control characters and replaces undecodable bytes, leaving
 * existing escapes alone.
 */
#include "persist/json_export.h"

#include "persist/save.h"
#include "text/text_width.h"

namespace {

// Only two hex digits are written, so the code point must be below 0x100.
void appendEscape(std::string& out, char32_t codePoint) {
    static const char hex[] = "0123456789abcdef";
    out += "\\u00";
    out += hex[(codePoint >> 4) & 0xF];
    out += hex[codePoint & 0xF];
}

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Copies the string that opens at `at` (its quote) to `out`; returns the
// offset just past its closing quote.
size_t copyString(const std::string& text, size_t at, std::string& out) {
    out += '"';
    size_t i = at + 1;
    while (i < text.size() && text[i] != '"') {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The pair is copied whole, so an escaped quote does not end the string.
        if (byte == '\\' && i + 1 < text.size()) {
            out.append(text, i, 2);
            i += 2;
            continue;
        }
        char32_t codePoint = 0;
        const size_t length = decodeCharacter(text, i, codePoint);
        if (length > 1 && codePoint < 0xA0) {
            appendEscape(out, codePoint);
        } else if (length > 1) {
            out.append(text, i, length);
        } else if (byte == lineBreakByte) {
            out += "\\n";
        } else if (byte >= 0x80) {
            out += "\\ufffd";
        } else if (byte < 0x20 || byte == 0x7F) {
            appendEscape(out, byte);
        } else {
            out += static_cast<char>(byte);
        }
        // Always advances at least one byte, so a bad sequence cannot stall the loop.
        i += length > 1 ? length : 1;
    }
    out += '"';
    // For an unclosed string this is one past the text's size, which ends the caller's loop too.
    return i + 1;
}

}  // namespace

std::string strictJson(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    // A comma is written only once what follows it shows it is no trailing one.
    bool commaHeld = false;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isSpace(c)) {
            out += c;
            ++i;
            continue;
        }
        // For example, [1, 2, ] becomes [1, 2 ]: the first comma is put back before its space when
        // the 2 arrives, the second is dropped at the bracket.
        if (commaHeld && c != ']' && c != '}') {
            // The space written since belongs after the comma.
            size_t spaceStart = out.size();
            while (spaceStart > 0 && isSpace(out[spaceStart - 1])) --spaceStart;
            out.insert(spaceStart, 1, ',');
        }
        commaHeld = false;
        if (c == ',') {
            commaHeld = true;
            ++i;
        } else if (c == '"') {
            i = copyString(text, i, out);
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

std::string exportJson(const World& world) { return strictJson(saveText(world)) + "\n"; }
