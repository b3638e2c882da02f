/*
 * Holds the text in one string as the bytes before gapStart_, a stretch of unused bytes, and the
 * bytes from gapEnd_ on. An edit moves the gap to its place, widens it if needed, lets it swallow
 * the removed bytes and writes the new ones at its start. Callers' positions count text bytes
 * only, so reads behind the gap add its length.
 */
#include "ui/gap_text.h"

#include <algorithm>
#include <cstring>

namespace {

// A gap of a sixty-fourth of the text, and never less than this: a key
// seldom needs the buffer made anew, and the gap costs little memory.
constexpr size_t smallestGap = 4096;

size_t gapFor(size_t textSize) { return std::max(smallestGap, textSize / 64); }

}  // namespace

GapText::GapText(const std::string& text) {
    const size_t gap = gapFor(text.size());
    buffer_.reserve(gap + text.size());
    buffer_.append(gap, '\0');
    buffer_.append(text);
    gapEnd_ = gap;
}

void GapText::moveGapTo(size_t at) {
    at = std::min(at, size());
    char* const bytes = buffer_.data();
    if (at < gapStart_) {
        const size_t moving = gapStart_ - at;
        // Source and target overlap when the gap is shorter than the move, hence memmove. With a
        // gap from 10 to 14 and `at` 4, bytes 4 to 9 go to 8 to 13, and the gap becomes 4 to 8.
        std::memmove(bytes + gapEnd_ - moving, bytes + at, moving);
        gapStart_ = at;
        gapEnd_ -= moving;
    } else if (at > gapStart_) {
        const size_t moving = at - gapStart_;
        std::memmove(bytes + gapStart_, bytes + gapEnd_, moving);
        gapStart_ = at;
        gapEnd_ += moving;
    }
}

void GapText::widenGap(size_t bytes) {
    if (gapLength() >= bytes) return;
    const size_t gap = std::max(bytes, gapFor(size()));
    std::string wider;
    wider.reserve(buffer_.size() - gapLength() + gap);
    wider.append(buffer_, 0, gapStart_);
    wider.append(gap, '\0');
    wider.append(buffer_, gapEnd_, std::string::npos);
    buffer_ = std::move(wider);
    gapEnd_ = gapStart_ + gap;
}

void GapText::replace(size_t start, size_t count, std::string_view bytes) {
    moveGapTo(start);
    const size_t removed = std::min(count, buffer_.size() - gapEnd_);
    // Widened first: should the memory not be had, the text is as it was.
    if (gapLength() + removed < bytes.size()) widenGap(bytes.size() - removed);
    // Removal copies nothing: the bytes just behind the gap become part of it.
    gapEnd_ += removed;
    std::memcpy(buffer_.data() + gapStart_, bytes.data(), bytes.size());
    gapStart_ += bytes.size();
}

std::string GapText::substr(size_t start, size_t length) const {
    start = std::min(start, size());
    length = std::min(length, size() - start);
    std::string out;
    out.reserve(length);
    const size_t end = start + length;
    if (start < gapStart_) out.append(buffer_, start, std::min(end, gapStart_) - start);
    if (end > gapStart_) {
        const size_t from = std::max(start, gapStart_);
        out.append(buffer_, from + gapLength(), end - from);
    }
    return out;
}

std::string GapText::str() const { return substr(0, size()); }

std::string GapText::take() {
    moveGapTo(size());
    buffer_.resize(gapStart_);
    std::string text = std::move(buffer_);
    buffer_.clear();
    // Reset along with the buffer, or size() would subtract a gap from an empty buffer and wrap
    // round.
    gapStart_ = gapEnd_ = 0;
    return text;
}
