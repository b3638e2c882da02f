// The text the text editor edits: one buffer with a gap where the cursor
// last stood, so that typing anywhere in a text of any length moves only
// the bytes between that place and the one before it, never the rest.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class GapText {
public:
    GapText() = default;
    // A copy of the text, with the gap before its first byte.
    explicit GapText(const std::string& text);

    size_t size() const { return buffer_.size() - gapLength(); }
    bool empty() const { return size() == 0; }
    char operator[](size_t i) const { return buffer_[i < gapStart_ ? i : i + gapLength()]; }

    // Moves the gap to just before the byte at `at`; costs the bytes between
    // where it was and there.
    void moveGapTo(size_t at);
    // Replaces `count` bytes at `start` with `bytes`; the gap is left after
    // what was put in. Should memory fail, the text is left as it was.
    void replace(size_t start, size_t count, std::string_view bytes);

    std::string substr(size_t start, size_t length) const;
    std::string str() const;
    // The whole text, this one left empty; its buffer becomes the string's.
    std::string take();

private:
    size_t gapLength() const { return gapEnd_ - gapStart_; }
    // Makes the gap hold at least `bytes` bytes.
    void widenGap(size_t bytes);

    std::string buffer_;
    size_t gapStart_ = 0;
    size_t gapEnd_ = 0;
};
