// A long text made in parts, several at once, and handed on in order: a large
// world's save text takes longer to make on one thread than to write.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "persist/json_writer.h"

// Writes one part of the text; parts read what they write from, and change
// nothing, so that several can run at once.
using TextPart = std::function<void(JsonText& out)>;

// The text of the parts, a piece at a time and in order. The parts are made
// on up to `makers` threads of their own, a few ahead of the piece taken;
// with fewer than two makers, or where no thread can be started, they are
// made here, as each piece is asked for, into pieces of about a megabyte.
// Each piece is written into a buffer that a later piece reuses.
class TextInParts {
public:
    // The parts must outlive this.
    TextInParts(const std::vector<TextPart>& parts, unsigned makers);
    ~TextInParts();
    TextInParts(const TextInParts&) = delete;
    TextInParts& operator=(const TextInParts&) = delete;

    // The next piece, valid until the next call; empty once the text is all
    // taken. What a part throws is thrown here, once the pieces before it
    // are taken.
    std::string_view next();

private:
    class Makers;

    const std::vector<TextPart>& parts_;
    std::unique_ptr<Makers> makers_;
    // Made here: the next part to make, and the one buffer for every piece.
    size_t nextPart_ = 0;
    JsonText piece_;
};
