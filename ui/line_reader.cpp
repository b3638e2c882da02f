#include "ui/line_reader.h"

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
    buffer_.clear();
    offset_ = 0;
    done_ = false;
    endedBy_ = InputKind::Line;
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
    } else {
        insertCharacter(key, columns);
    }
    return done_;
}

std::string LineReader::finishLine() { return finishInput().text; }

Input LineReader::finishInput() {
    Input input = endedBy_ == InputKind::Line ? classifyLine(buffer_) : Input{endedBy_, buffer_};
    // Paging is not worth recalling; everything else is, Escape included.
    if (input.kind != InputKind::PageUp && input.kind != InputKind::PageDown) {
        history_.push_back(buffer_);
        historyIndex_ = history_.size();
    }
    return input;
}

size_t LineReader::cursor() const {
    return cellWidth(prompt_) + cellWidth(buffer_.substr(0, offset_));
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

void LineReader::insertCharacter(int key, int columns) {
    // Function keys, other codes without a character of their own and
    // control characters but Tab are dropped rather than inserted as stray
    // bytes.
    if (key < 0 || key >= KEY_MIN || (isControl(key) && key != keys::tab)) return;
    const size_t limit = columns < 2 ? 0 : static_cast<size_t>(columns - 2);
    const char byte = static_cast<char>(key & 0xFF);
    // The later bytes of a UTF-8 character arrive as keys of their own; they
    // carry on the character already counted rather than start a new one.
    // A wide character that turns out not to fit once complete is taken out.
    const bool continues = (key & 0xC0) == 0x80 && characterUnfinished(buffer_, offset_);
    if (!continues && cellWidth(buffer_) >= limit) return;
    buffer_.insert(offset_, 1, byte);
    ++offset_;
    if (continues && !characterUnfinished(buffer_, offset_) &&
        (cellWidth(buffer_) > limit || endsInC1Control(buffer_, offset_)))
        backspace();
}

void LineReader::endWith(InputKind key) {
    buffer_ = keyWord(key);
    endedBy_ = key;
    done_ = true;
}

void LineReader::drawLine() const {
    writeAt(window_, 0, 0, prompt_ + buffer_);
    clearToEol(window_);
    const size_t column = cursor();
    if (column < static_cast<size_t>(windowCols(window_)))
        moveCursor(window_, 0, static_cast<int>(column));
}

Input LineReader::read(WINDOW* window, const std::string& prompt, const KeyTaker& takesKey) {
    window_ = window;
    beginLine(prompt);
    if (window_ != nullptr) keypad(window_, TRUE);
    while (!done_) {
        drawLine();
        const int key = readKey(window_);
        if (!takesKey || !takesKey(key)) handleKey(key, COLS);
    }
    clearWindow(window_);
    return finishInput();
}
