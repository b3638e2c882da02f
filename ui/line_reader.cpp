#include "ui/line_reader.h"

#include <cstdint>

#include "text/text_width.h"
#include "ui/keys.h"
#include "ui/window.h"

namespace {

constexpr int startOfLineKey = keys::control('A');
constexpr int endOfLineKey = keys::control('E');
constexpr int killToStartKey = keys::control('U');
constexpr int killToEndKey = keys::control('K');
constexpr int killWordKey = keys::control('W');

bool isControl(int key) { return (key >= 0 && key < 0x20) || key == 0x7F; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Bytes of the UTF-8 character this byte begins; 1 for a byte that begins
// none, which stands for itself.
size_t bytesBegun(char byte) {
    const auto lead = static_cast<unsigned char>(byte);
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Cells of the character that starts at `offset`; a byte that starts none
// takes one.
size_t cellsAt(const std::string& text, size_t offset) {
    char32_t codePoint = 0;
    const size_t length = decodeCharacter(text, offset, codePoint);
    return length == 0 ? 1 : characterCells(codePoint);
}

// Cells of the characters from `from` to `to`; the count stops once it
// passes `limit`, so it never costs more than the window is wide.
size_t cellsBetween(const std::string& text, size_t from, size_t to, size_t limit) {
    size_t cells = 0;
    for (size_t i = from; i < to && cells <= limit; i = nextCharacter(text, i)) cells += cellsAt(text, i);
    return cells;
}

// Whether the character that ends at `offset` is one of the control
// characters U+0080 to U+009F (in UTF-8: 0xC2, then 0x80 to 0x9F).
bool endsInC1Control(const std::string& text, size_t offset) {
    const size_t start = previousCharacter(text, offset);
    return offset - start == 2 && static_cast<unsigned char>(text[start]) == 0xC2 &&
           static_cast<unsigned char>(text[start + 1]) < 0xA0;
}

}  // namespace

void LineReader::beginLine(const std::string& prompt) {
    prompt_ = prompt;
    promptCells_ = cellWidth(prompt);
    buffer_.clear();
    offset_ = 0;
    viewStart_ = 0;
    refusedBytes_ = 0;
    done_ = false;
    endedBy_ = InputKind::Line;
    if (resumeInterrupted_) {
        buffer_ = std::move(interrupted_);
        offset_ = interruptedOffset_;
        resumeInterrupted_ = false;
    }
}

bool LineReader::handleKey(int key, int columns) {
    if (keys::isBackspace(key)) {
        backspace();
    } else if (key == KEY_DC) {
        deleteUnderCursor();
    } else if (key == KEY_LEFT) {
        offset_ = previousCharacter(buffer_, offset_);
    } else if (key == KEY_RIGHT) {
        offset_ = nextCharacter(buffer_, offset_);
    } else if (key == KEY_HOME || key == startOfLineKey) {
        offset_ = 0;
    } else if (key == KEY_END || key == endOfLineKey) {
        offset_ = buffer_.size();
    } else if (key == killToStartKey) {
        buffer_.erase(0, offset_);
        offset_ = 0;
    } else if (key == killToEndKey) {
        buffer_.erase(offset_);
    } else if (key == killWordKey) {
        killWordBefore();
    } else if (key == KEY_UP) {
        recallOlder();
    } else if (key == KEY_DOWN) {
        recallNewer();
    } else if (key == keys::newline || key == KEY_ENTER) {
        done_ = true;
    } else if (key == keys::escape) {
        endWith(InputKind::Escape);
    } else if (key == KEY_NPAGE) {
        endWith(InputKind::PageDown);
    } else if (key == KEY_PPAGE) {
        endWith(InputKind::PageUp);
    } else if (key == KEY_RESIZE) {
        endWith(InputKind::Resize);
    } else if (!insertCharacter(key)) {
        // Nothing changed, so the view stays: past the line's limit a
        // paste's every key lands here.
        return done_;
    }
    if (!done_) keepCursorInView(columns < 0 ? 0 : static_cast<size_t>(columns));
    return done_;
}

std::string LineReader::finishLine() {
    Input input = finishInput();
    return input.kind == InputKind::Line ? std::move(input.text) : std::string(keyWord(input.kind));
}

Input LineReader::finishInput() {
    Input input = endedBy_ == InputKind::Line ? classifyLine(buffer_) : Input{endedBy_, {}};
    // Paging is not worth recalling, and a resize ends no line of the
    // user's (what was typed comes back); everything else is. Escape sends
    // "exit", and is recalled as that.
    if (input.kind == InputKind::Line || input.kind == InputKind::Escape) {
        history_.push_back(input.kind == InputKind::Line ? buffer_ : std::string(keyWord(InputKind::Escape)));
        historyIndex_ = history_.size();
    }
    return input;
}

size_t LineReader::cursor() const {
    const size_t mark = viewStart_ > 0 ? 1 : 0;
    return promptCells_ + mark + cellsBetween(buffer_, viewStart_, offset_, SIZE_MAX);
}

void LineReader::backspace() {
    const size_t start = previousCharacter(buffer_, offset_);
    buffer_.erase(start, offset_ - start);
    offset_ = start;
}

// As in a shell: the blanks left of the cursor, then the word before them.
void LineReader::killWordBefore() {
    size_t start = offset_;
    while (start > 0 && isBlank(buffer_[start - 1])) --start;
    while (start > 0 && !isBlank(buffer_[start - 1])) --start;
    buffer_.erase(start, offset_ - start);
    offset_ = start;
}

void LineReader::deleteUnderCursor() {
    buffer_.erase(offset_, nextCharacter(buffer_, offset_) - offset_);
}

void LineReader::recallOlder() {
    if (historyIndex_ == 0) return;
    --historyIndex_;
    buffer_ = history_[historyIndex_];
    offset_ = buffer_.size();
}

void LineReader::recallNewer() {
    if (historyIndex_ + 1 >= history_.size()) return;
    ++historyIndex_;
    buffer_ = history_[historyIndex_];
    offset_ = buffer_.size();
}

bool LineReader::insertCharacter(int key) {
    // Function keys, other codes without a character of their own and
    // control characters but Tab are dropped rather than inserted as stray
    // bytes.
    if (key < 0 || key >= KEY_MIN || (isControl(key) && key != keys::tab)) return false;
    const char byte = static_cast<char>(key & 0xFF);
    // The later bytes of a UTF-8 character arrive as keys of their own; they
    // carry on the character already let in, for which room was kept.
    const bool continuation = (key & 0xC0) == 0x80;
    const bool continues = continuation && characterUnfinished(buffer_, offset_);
    // The later bytes of a character refused for want of room go with it.
    if (continuation && refusedBytes_ > 0) {
        --refusedBytes_;
        return false;
    }
    refusedBytes_ = 0;
    if (!continues && buffer_.size() + bytesBegun(byte) > maxLineBytes) {
        refusedBytes_ = bytesBegun(byte) - 1;
        return false;
    }
    buffer_.insert(offset_, 1, byte);
    ++offset_;
    if (continues && !characterUnfinished(buffer_, offset_) && endsInC1Control(buffer_, offset_)) backspace();
    return true;
}

void LineReader::endWith(InputKind key) {
    // A resize is no reason to lose what was typed: the next line starts
    // with it.
    if (key == InputKind::Resize) {
        interrupted_ = buffer_;
        interruptedOffset_ = offset_;
        resumeInterrupted_ = true;
    }
    endedBy_ = key;
    done_ = true;
}

size_t LineReader::textCells(size_t start, size_t columns) const {
    // The last column stays free for the cursor after the text or the mark
    // of text hidden on the right; the first after the prompt takes the mark
    // of text hidden on the left.
    const size_t taken = promptCells_ + 1 + (start > 0 ? 1 : 0);
    return columns > taken ? columns - taken : 0;
}

// The view moves only as far as it must: the cursor, and the character under
// it, in view; and no room left empty on the right while text is hidden on
// the left. Either step walks at most one window's width of text.
void LineReader::keepCursorInView(size_t columns) {
    if (offset_ < viewStart_) viewStart_ = offset_;
    // At the end of the text the cursor stands in the last column, kept free.
    const size_t cursorCells = offset_ < buffer_.size() ? cellsAt(buffer_, offset_) : 0;
    const size_t room = textCells(viewStart_, columns);
    if (cellsBetween(buffer_, viewStart_, offset_, room) + cursorCells > room) {
        size_t start = offset_;
        size_t used = cursorCells;
        while (start > 0) {
            const size_t previous = previousCharacter(buffer_, start);
            const size_t more = cellsAt(buffer_, previous);
            if (used + more > textCells(previous, columns)) break;
            used += more;
            start = previous;
        }
        viewStart_ = start;
    }
    if (viewStart_ == 0) return;
    size_t used = cellsBetween(buffer_, viewStart_, buffer_.size(), textCells(viewStart_, columns));
    while (viewStart_ > 0) {
        const size_t previous = previousCharacter(buffer_, viewStart_);
        const size_t more = cellsAt(buffer_, previous);
        if (used + more > textCells(previous, columns)) break;
        used += more;
        viewStart_ = previous;
    }
}

void LineReader::drawLine() {
    const size_t columns = static_cast<size_t>(windowCols(window_));
    keepCursorInView(columns);
    writeAt(window_, 0, 0, prompt_);
    const size_t room = textCells(viewStart_, columns);
    size_t column = promptCells_;
    if (room > 0 && viewStart_ > 0) putCell(window_, 0, static_cast<int>(column++), static_cast<chtype>(hiddenLeftMark) | A_REVERSE);
    size_t end = viewStart_;
    size_t used = 0;
    while (end < buffer_.size()) {
        const size_t cells = cellsAt(buffer_, end);
        if (used + cells > room) break;
        used += cells;
        end = nextCharacter(buffer_, end);
    }
    writeAt(window_, 0, static_cast<int>(column), buffer_.substr(viewStart_, end - viewStart_));
    clearToEol(window_);
    if (room > 0 && end < buffer_.size()) putCell(window_, 0, static_cast<int>(columns - 1), static_cast<chtype>(hiddenRightMark) | A_REVERSE);
    const size_t cursorColumn = column + cellsBetween(buffer_, viewStart_, offset_, room);
    if (cursorColumn < columns) moveCursor(window_, 0, static_cast<int>(cursorColumn));
}

Input LineReader::read(WINDOW* window, const std::string& prompt, const KeyTaker& takesKey) {
    window_ = window;
    beginLine(prompt);
    if (window_ != nullptr) keypad(window_, TRUE);
    while (!done_) {
        drawLine();
        // Keys that arrived together, a paste, are all taken before the line
        // is drawn again.
        int key = readKey(window_);
        while (key != ERR) {
            if (!takesKey || !takesKey(key)) handleKey(key, COLS);
            key = done_ ? ERR : readWaitingKey(window_);
        }
    }
    clearWindow(window_);
    return finishInput();
}
