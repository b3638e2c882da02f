// How the soak writes down what it sends, so that any run can be replayed.
//
// One input is one string: bytes typed as they stand, keys in angle brackets
// (<Enter>, <Esc>, <Up> ...), a terminal resize as <resize 24x80>, and "<<"
// for a typed '<'. A list of inputs is kept as C++ string literals, one per
// line, so a failing list can be pasted into a regression test as it is.
#pragma once

#include <string>
#include <vector>

#include "terminal_rig.h"

namespace soak {

struct Part {
    enum class Kind { Text, Key, Resize };
    Kind kind = Kind::Text;
    std::string text;
    rig::Key key = rig::Key::Enter;
    int rows = 0;
    int cols = 0;
};

// The parts of an input, in order. Throws std::invalid_argument on a key name
// or a resize that cannot be read.
std::vector<Part> parseInput(const std::string& input);

// Bytes as typed text: '<' doubled, and left out the bytes the pseudo-terminal
// itself acts on (Ctrl-C, Ctrl-\ and Ctrl-Z raise signals, Ctrl-S and Ctrl-Q
// stop and start output) and '/', so that no file name can leave the
// session's own directory.
std::string literal(const std::string& bytes);

std::string keyInput(rig::Key key);
std::string resizeInput(int rows, int cols);

// How many keys in the input can end a line: Enter, Escape and the newline,
// return and escape bytes of typed text.
int lineEnds(const std::string& input);

// The input as a C++ string literal, and back. unquoted throws
// std::invalid_argument on text that is not such a literal.
std::string quoted(const std::string& input);
std::string unquoted(const std::string& literal);

}  // namespace soak
