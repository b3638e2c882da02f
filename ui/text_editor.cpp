#include "ui/text_editor.h"

#include <algorithm>
#include <cstdint>

#include "text/text_width.h"
#include "text/wording.h"
#include "ui/draw.h"
#include "ui/failure.h"
#include "ui/keys.h"
#include "ui/line_mode.h"
#include "ui/window.h"

namespace {

const char* const editorTitle = "Dungeon Edit";
const char* const replacementCharacter = "\uFFFD";

bool isEnter(int key) { return key == keys::newline || key == keys::carriageReturn || key == KEY_ENTER; }

bool isTab(int key) {
    return key == keys::tab || key == KEY_STAB || key == KEY_CTAB || key == KEY_CATAB || key == KEY_BTAB;
}

bool isContinuationKey(int key) { return key >= 0x80 && key <= 0xBF; }

}  // namespace

TextEditor::TextEditor(std::string heading, const std::string& text) : heading_(std::move(heading)) {
    begin(text);
}

TextEditor::~TextEditor() { closeWindows(); }

ScreenResult TextEditor::run() {
    if (LineMode* lines = lineMode()) return {nullptr, lines->editText(editorTitle, heading_, text_.take())};
    openWindows(true);
    while (!done_) {
        // A round that fails leaves the text as it was, since the text
        // changes wholly or not at all; the key is dropped, and the text laid
        // out afresh from what it holds.
        roundOrRecover(
            [&] {
                if (sizeChanged()) {
                    adoptTerminalSize();
                    openWindows(false);
                }
                layOut(static_cast<size_t>(std::max(COLS, 0)), static_cast<size_t>(windowRows(editWindow_)));
                draw();
                takeKeyOrResize(readKey(keyWindow()));
                // Keys that came together, as a paste does, are all handled
                // before the text is drawn again, and the characters typed in
                // a row among them go into the text as one change.
                for (int key; !done_ && (key = readWaitingKey(keyWindow())) != ERR;) takeKeyOrResize(key);
                putTypedIn();
            },
            [&](const char*) { dropFailedKey(); });
    }
    closeWindows();
    clearWindow(stdscr);
    return {nullptr, text_.take()};
}

void TextEditor::takeKeyOrResize(int key) {
    if (key == KEY_RESIZE) {
        putTypedIn();
        adoptTerminalSize();
        openWindows(false);
        return;
    }
    takeKey(key);
}

void TextEditor::dropFailedKey() {
    pending_.clear();
    typed_.clear();
    laidOut_ = false;
}

void TextEditor::begin(const std::string& text) {
    text_ = GapText(text);
    position_ = 0;
    done_ = false;
    pending_.clear();
    typed_.clear();
    layout_ = TextLayout{};
    laidOut_ = false;
    firstShownRow_ = 0;
}

WINDOW* TextEditor::keyWindow() const { return editWindow_ != nullptr ? editWindow_ : header_; }

void TextEditor::layOut(size_t columns, size_t rows) {
    if (!laidOut_ || columns != columns_) {
        columns_ = columns;
        layout_ = beginLayout(text_);
        laidOut_ = true;
    }
    layOutThrough(layout_, text_, columns_, position_);
    placeCursor(layout_, text_, position_);
    if (rows == 0) {
        firstShownRow_ = 0;
        return;
    }
    const size_t cursorRow = shownCursorRow();
    if (cursorRow < firstShownRow_) firstShownRow_ = cursorRow;
    if (cursorRow >= firstShownRow_ + rows) firstShownRow_ = cursorRow - rows + 1;
    // The rows in view, and one more, so that the scrolling below knows
    // whether the text goes on past them.
    layOutLines(layout_, text_, columns_, firstShownRow_ + rows + 1);
    // Never more scrolled than needed to keep the cursor in view, so a text
    // that fits is shown from its first line.
    const size_t lineCount = std::max(layout_.lines.size(), cursorRow + 1);
    firstShownRow_ = std::min(firstShownRow_, lineCount > rows ? lineCount - rows : 0);
}

bool TextEditor::handleKey(int key) {
    takeKey(key);
    putTypedIn();
    return done_;
}

void TextEditor::takeKey(int key) {
    if (!isContinuationKey(key)) pending_.clear();
    if (isEnter(key)) {
        typed_ += static_cast<char>(lineBreakByte);
    } else if (isTab(key)) {
        typed_ += keys::tabSpaces;
    } else if (key >= ' ' && key < 0x7F) {
        typed_ += static_cast<char>(key);
    } else if (key >= 0x80 && key <= 0xFF) {
        typeByte(key);
    } else {
        putTypedIn();
        moveOrDelete(key);
        followCursor();
    }
}

void TextEditor::moveOrDelete(int key) {
    if (keys::isBackspace(key)) {
        backspace();
    } else if (key == KEY_DC) {
        deleteAtCursor();
    } else if (key == KEY_LEFT) {
        position_ = previousCharacter(text_, position_);
    } else if (key == KEY_RIGHT) {
        position_ = nextCharacter(text_, position_);
    } else if (key == KEY_HOME) {
        toLineStart();
    } else if (key == KEY_END) {
        toLineEnd();
    } else if (key == KEY_UP) {
        toLineAbove();
    } else if (key == KEY_DOWN) {
        toLineBelow();
    } else if (key == keys::escape) {
        done_ = true;
    }
    // Anything else (function keys, control characters) has no character
    // to insert and is dropped.
}

void TextEditor::putTypedIn() {
    if (typed_.empty()) return;
    insert(typed_);
    typed_.clear();
    followCursor();
}

void TextEditor::followCursor() {
    if (laidOut_) {
        layOutThrough(layout_, text_, columns_, position_);
        placeCursor(layout_, text_, position_);
        // The next key's change is near the cursor, and so are the gaps.
        layout_.lines.moveGapTo(layout_.cursorRow);
    }
    text_.moveGapTo(position_);
}

void TextEditor::replaceText(size_t start, size_t count, const std::string& bytes) {
    text_.replace(start, count, bytes);
    if (laidOut_) layOutChange(layout_, text_, start, count, bytes.size(), columns_);
}

void TextEditor::insert(const std::string& bytes) {
    const size_t seam = position_;
    replaceText(position_, 0, bytes);
    position_ += bytes.size();
    keepCharactersApart(seam);
}

void TextEditor::typeByte(int key) {
    const char byte = static_cast<char>(key);
    if (isContinuationKey(key)) {
        // A continuation byte that carries on no character being typed.
        if (pending_.empty()) return;
        pending_ += byte;
    } else {
        pending_.assign(1, byte);
    }
    char32_t ignored = 0;
    if (decodeCharacter(pending_, 0, ignored) == pending_.size()) {
        typed_ += pending_;
        pending_.clear();
    } else if (!characterUnfinished(pending_, pending_.size())) {
        pending_.clear();
    }
}

void TextEditor::backspace() {
    if (position_ == 0) return;
    const size_t start = previousCharacter(text_, position_);
    replaceText(start, position_ - start, "");
    position_ = start;
    keepCharactersApart(start);
}

void TextEditor::deleteAtCursor() {
    if (position_ >= text_.size()) return;
    replaceText(position_, nextCharacter(text_, position_) - position_, "");
    keepCharactersApart(position_);
}

// A byte that starts no character of its own (from a file written by some
// other means) could, once an edit gives it new neighbours, join them into a
// character: a line break after it would turn into a letter. Such a byte
// becomes U+FFFD, which is how it is shown anyway.
void TextEditor::keepCharactersApart(size_t seam) {
    for (size_t back = 1; back <= 3 && back <= seam; ++back) {
        const size_t lead = seam - back;
        if (nextCharacter(text_, lead) <= seam) continue;
        replaceText(lead, 1, replacementCharacter);
        if (position_ > lead) position_ += std::char_traits<char>::length(replacementCharacter) - 1;
        return;
    }
}

void TextEditor::knowLine(size_t row) { layOutLines(layout_, text_, columns_, row + 1); }

void TextEditor::toLineStart() {
    if (!laidOut_ || layout_.cursorRow >= layout_.lines.size()) return;
    position_ = layout_.lines.start(layout_.cursorRow);
}

void TextEditor::toLineEnd() {
    if (!laidOut_) return;
    knowLine(layout_.cursorRow);
    if (layout_.cursorRow >= layout_.lines.size()) return;
    position_ = characterAtColumn(layout_.lines[layout_.cursorRow], SIZE_MAX);
}

void TextEditor::toLineAbove() {
    const size_t row = layout_.cursorRow;
    if (!laidOut_ || row == 0 || row >= layout_.lines.size()) return;
    position_ = characterAtColumn(layout_.lines[row - 1], layout_.cursorColumn);
}

void TextEditor::toLineBelow() {
    const size_t row = layout_.cursorRow;
    if (!laidOut_) return;
    knowLine(row + 1);
    if (row + 1 >= layout_.lines.size()) return;
    position_ = characterAtColumn(layout_.lines[row + 1], layout_.cursorColumn);
}

size_t TextEditor::characterAtColumn(const VisualLine& line, size_t column) const {
    const size_t end = std::min(line.start + line.length, text_.size());
    size_t last = line.start;
    size_t cells = 0;
    for (size_t at = line.start; at < end;) {
        const size_t next = nextCharacter(text_, at);
        cells += cellsAt(text_, at);
        if (column < cells) return at;
        last = at;
        at = next;
    }
    return last;
}

size_t TextEditor::shownCursorRow() const {
    return layout_.cursorRow + (layout_.cursorColumn >= std::max<size_t>(columns_, 1) ? 1 : 0);
}

size_t TextEditor::shownCursorColumn() const {
    return layout_.cursorColumn >= std::max<size_t>(columns_, 1) ? 0 : layout_.cursorColumn;
}

void TextEditor::openWindows(bool refresh) {
    closeWindows();
    header_ = makeWindow(1, COLS, 0, 0);
    editWindow_ = makeWindow(LINES - 1, COLS, 1, 0);
    windowLines_ = LINES;
    windowCols_ = COLS;
    drawTitleBar(header_, editorTitle, heading_);
    drawTitleBarNote(header_, editorTitle, heading_, textEditorLeaveNote);
    if (editWindow_ != nullptr) keypad(editWindow_, TRUE);
    if (header_ != nullptr) keypad(header_, TRUE);
    // The first refresh of fresh windows repaints the whole terminal, which
    // after a resize may hold anything.
    clearWindow(editWindow_);
    if (refresh) {
        refreshWindow(header_);
        refreshWindow(editWindow_);
    }
}

void TextEditor::closeWindows() {
    deleteWindow(header_);
    deleteWindow(editWindow_);
}

bool TextEditor::sizeChanged() const { return LINES != windowLines_ || COLS != windowCols_; }

void TextEditor::draw() {
    // Blanking rather than clearing: clearing would repaint the whole
    // terminal on every key.
    eraseWindow(editWindow_);
    const size_t rows = static_cast<size_t>(windowRows(editWindow_));
    // Only lines whose end is known: layOut has laid out those in view.
    const size_t known = layout_.lines.size() - (layout_.complete ? 0 : 1);
    for (size_t row = 0; row < rows && firstShownRow_ + row < known; ++row) {
        const VisualLine line = layout_.lines[firstShownRow_ + row];
        writeAt(editWindow_, static_cast<int>(row), 0, text_.substr(line.start, line.length));
    }
    const size_t cursorRow = shownCursorRow();
    if (cursorRow >= firstShownRow_ && cursorRow - firstShownRow_ < rows)
        moveCursor(editWindow_, static_cast<int>(cursorRow - firstShownRow_),
                   static_cast<int>(shownCursorColumn()));
}
