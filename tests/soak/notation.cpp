/*
 * Reads the written form of an input into parts, writes such forms, and carries a whole input to a
 * C++ string literal and back. parseInput is the one reader of the bracket notation: literal,
 * keyInput and resizeInput write pieces for it, and lineEnds counts over its result. quoted and
 * unquoted work one layer further out and give brackets no meaning. Nothing is remembered between
 * calls.
 */
#include "notation.h"

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace soak {

namespace {

// Read in both directions: bracketed goes from name to key, keyInput from key to name. Names must
// match exactly, so <enter> is refused.
const std::pair<const char*, rig::Key> keyNames[] = {
    {"Enter", rig::Key::Enter},   {"Esc", rig::Key::Escape},         {"Backspace", rig::Key::Backspace},
    {"Delete", rig::Key::Delete}, {"Up", rig::Key::Up},              {"Down", rig::Key::Down},
    {"Left", rig::Key::Left},     {"Right", rig::Key::Right},        {"Home", rig::Key::Home},
    {"End", rig::Key::End},       {"PageUp", rig::Key::PageUp},      {"PageDown", rig::Key::PageDown},
    {"Tab", rig::Key::Tab},
};

// Only literal filters on these bytes; parseInput lets them through as text.
bool actedOnByThePty(unsigned char byte) {
    return byte == 0x03 || byte == 0x11 || byte == 0x13 || byte == 0x1a || byte == 0x1c;
}

Part bracketed(const std::string& name) {
    Part part;
    for (const auto& [keyName, key] : keyNames) {
        if (name == keyName) {
            part.kind = Part::Kind::Key;
            part.key = key;
            return part;
        }
    }
    int rows = 0;
    int cols = 0;
    char end = 0;
    // The last %c catches leftovers: "resize 3x4" converts two fields and passes, "resize 3x4y"
    // converts three and is refused, as is "resize 3x" with one.
    if (std::sscanf(name.c_str(), "resize %dx%d%c", &rows, &cols, &end) == 2 && rows > 0 && cols > 0) {
        part.kind = Part::Kind::Resize;
        part.rows = rows;
        part.cols = cols;
        return part;
    }
    throw std::invalid_argument("unknown input <" + name + ">");
}

}  // namespace

std::vector<Part> parseInput(const std::string& input) {
    std::vector<Part> parts;
    std::string text;
    auto flushText = [&] {
        if (text.empty()) return;
        Part part;
        part.text = std::move(text);
        parts.push_back(std::move(part));
        // A moved-from string has no promised content, so it is emptied before more text gathers.
        text.clear();
    };
    for (size_t i = 0; i < input.size(); ++i) {
        // Pairs are taken from the left: "a<<b<Left>" gives the text a<b and then Left, while
        // "<<<Up>" gives a typed '<' and then Up.
        if (input[i] != '<') {
            text += input[i];
        } else if (i + 1 < input.size() && input[i + 1] == '<') {
            text += '<';
            ++i;
        } else {
            const size_t close = input.find('>', i);
            if (close == std::string::npos) throw std::invalid_argument("unclosed < in input");
            // The text so far must go out first, or the key would overtake it.
            flushText();
            parts.push_back(bracketed(input.substr(i + 1, close - i - 1)));
            i = close;
        }
    }
    flushText();
    return parts;
}

std::string literal(const std::string& bytes) {
    std::string out;
    for (const char c : bytes) {
        if (actedOnByThePty(static_cast<unsigned char>(c)) || c == '/') continue;
        out += c;
        // '>' needs no doubling, since parseInput gives it a meaning only after a single '<'.
        if (c == '<') out += '<';
    }
    return out;
}

std::string keyInput(rig::Key key) {
    for (const auto& [name, k] : keyNames)
        if (k == key) return std::string("<") + name + ">";
    // A key missing from the table gives an empty string, not an exception.
    return "";
}

std::string resizeInput(int rows, int cols) {
    return "<resize " + std::to_string(rows) + "x" + std::to_string(cols) + ">";
}

int lineEnds(const std::string& input) {
    int ends = 0;
    for (const Part& part : parseInput(input)) {
        if (part.kind == Part::Kind::Key)
            ends += part.key == rig::Key::Enter || part.key == rig::Key::Escape;
        for (const char c : part.text) ends += c == '\n' || c == '\r' || c == '\x1b';
    }
    return ends;
}

std::string quoted(const std::string& input) {
    std::string out = "\"";
    for (const char c : input) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            // Octal, never hex: a hex escape would swallow the digits after it.
            char escape[5];
            // Five bytes hold the backslash, three digits and the terminator. The width is fixed,
            // so byte 1 before a typed 7 becomes \0017 and reads back as two characters.
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string unquoted(const std::string& literal) {
    if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"')
        throw std::invalid_argument("not a string literal: " + literal);
    std::string out;
    for (size_t i = 1; i + 1 < literal.size(); ++i) {
        if (literal[i] != '\\') {
            out += literal[i];
            continue;
        }
        // i now stands on the escaped character. If that is the closing quote, the literal has no
        // end of its own.
        if (++i + 1 >= literal.size()) throw std::invalid_argument("dangling backslash: " + literal);
        const char c = literal[i];
        if (c >= '0' && c <= '7') {
            int value = 0;
            for (int digits = 0; digits < 3 && i + 1 < literal.size() && literal[i] >= '0' && literal[i] <= '7';
                 ++digits, ++i)
                value = value * 8 + (literal[i] - '0');
            // The digit loop stops one past the last digit, and the outer loop will step forward
            // again.
            --i;
            out += static_cast<char>(value);
        } else if (c == 'n') {
            out += '\n';
        } else if (c == 'r') {
            out += '\r';
        } else if (c == 't') {
            out += '\t';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace soak
