#include "ui/text_editor.h"

#include <algorithm>
#include <cstdint>

#include "ui/draw.h"
#include "text/text_width.h"
#include "ui/window.h"

namespace {

const char* const editorTitle = "Dungeon Edit";
const char* const tabSpaces = "    ";
const char* const replacementCharacter = "\uFFFD";

constexpr int escapeKey = 27;
constexpr int newlineKey = 10;
constexpr int returnKey = 13;
constexpr int tabKey = 9;

// A closed or broken terminal makes wgetch fail at once on every call; after
// this many failures in a row the editor ends as if Escape had been pressed,
// so the text is handed back instead of the program spinning.
constexpr int maxFailedReads = 64;

bool isBackspace(int key) { return key == 8 || key == 127 || key == KEY_BACKSPACE; }

bool isEnter(int key) { return key == newlineKey || key == returnKey || key == KEY_ENTER; }

bool isTab(int key) {
    return key == tabKey || key == KEY_STAB || key == KEY_CTAB || key == KEY_CATAB ||
           key == KEY_BTAB;
}

bool isContinuationKey(int key) { return key >= 0x80 && key <= 0xBF; }

// Called only at the start of a character, where the byte can be nothing but
// a line break of its own.
bool lineBreakAt(const std::string& text, size_t offset) {
    return static_cast<unsigned char>(text[offset]) == lineBreakByte;
}

size_t cellsAt(const std::string& text, size_t offset, size_t next) {
    return cellWidth(text.substr(offset, next - offset));
}

}  // namespace

std::vector<TextToken> splitTokens(const std::string& text) {
    std::vector<TextToken> tokens;
    size_t i = 0;
    while (i < text.size()) {
        const size_t start = i;
        if (text[i] == ' ') {
            while (i < text.size() && text[i] == ' ') ++i;
            tokens.push_back({start, i - start, true});
            continue;
        }
        while (i < text.size() && text[i] != ' ') {
            const bool lineBreak = lineBreakAt(text, i);
            i = nextCharacter(text, i);
            if (lineBreak) break;
        }
        tokens.push_back({start, i - start, false});
    }
    return tokens;
}

TextLayout layOutText(const std::string& text, size_t position, size_t columns) {
    const size_t width = std::max<size_t>(columns, 1);
    TextLayout layout;
    layout.lines.push_back({0, 0});
    size_t column = 0;
    const auto wrap = [&](size_t at) {
        layout.lines.push_back({at, 0});
        column = 0;
    };
    const auto place = [&](size_t at, size_t bytes, size_t cells) {
        if (at == position) {
            layout.cursorRow = layout.lines.size() - 1;
            layout.cursorColumn = column;
        }
        layout.lines.back().length += bytes;
        column += cells;
    };
    for (const TextToken& token : splitTokens(text)) {
        const size_t end = token.start + token.length;
        if (token.spaces) {
            for (size_t i = token.start; i < end; ++i) {
                if (column >= width) wrap(i);
                place(i, 1, 1);
            }
            continue;
        }
        if (column > 0 && column + cellsAt(text, token.start, end) > width) wrap(token.start);
        for (size_t i = token.start; i < end;) {
            const size_t next = nextCharacter(text, i);
            const size_t cells = cellsAt(text, i, next);
            // Only a word wider than a whole line is broken, at the edge.
            if (column > 0 && column + cells > width) wrap(i);
            place(i, next - i, cells);
            if (lineBreakAt(text, i)) wrap(next);
            i = next;
        }
    }
    if (position >= text.size()) {
        layout.cursorRow = layout.lines.size() - 1;
        layout.cursorColumn = column;
    }
    return layout;
}

TextEditor::~TextEditor() { closeWindows(); }

std::string TextEditor::edit(const std::string& heading, const std::string& text) {
    heading_ = heading;
    begin(text);
    openWindows(true);
    while (!done_) {
        if (sizeChanged()) {
            adoptTerminalSize();
            openWindows(false);
        }
        layOut(static_cast<size_t>(std::max(COLS, 0)),
               static_cast<size_t>(windowRows(editWindow_)));
        draw();
        const int key = readKey();
        if (key == KEY_RESIZE) {
            adoptTerminalSize();
            openWindows(false);
        } else {
            handleKey(key);
        }
    }
    closeWindows();
    clearWindow(stdscr);
    return text_;
}

void TextEditor::begin(const std::string& text) {
    text_ = text;
    position_ = 0;
    done_ = false;
    pending_.clear();
    layout_ = TextLayout{};
    firstShownRow_ = 0;
}

void TextEditor::layOut(size_t columns, size_t rows) {
    columns_ = columns;
    layout_ = layOutText(text_, position_, columns);
    if (rows == 0) {
        firstShownRow_ = 0;
        return;
    }
    const size_t cursorRow = shownCursorRow();
    if (cursorRow < firstShownRow_) firstShownRow_ = cursorRow;
    if (cursorRow >= firstShownRow_ + rows) firstShownRow_ = cursorRow - rows + 1;
    // Never more scrolled than needed to keep the cursor in view, so a text
    // that fits is shown from its first line.
    const size_t lineCount = std::max(layout_.lines.size(), cursorRow + 1);
    firstShownRow_ = std::min(firstShownRow_, lineCount > rows ? lineCount - rows : 0);
}

bool TextEditor::handleKey(int key) {
    if (!isContinuationKey(key)) pending_.clear();
    if (isBackspace(key)) {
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
    } else if (isEnter(key)) {
        insert(std::string(1, static_cast<char>(lineBreakByte)));
    } else if (isTab(key)) {
        insert(tabSpaces);
    } else if (key == escapeKey) {
        done_ = true;
    } else if (key >= ' ' && key < 0x7F) {
        insert(std::string(1, static_cast<char>(key)));
    } else if (key >= 0x80 && key <= 0xFF) {
        insertTyped(key);
    }
    // Anything else (function keys, control characters) has no character
    // to insert and is dropped.
    return done_;
}

void TextEditor::insert(const std::string& bytes) {
    const size_t seam = position_;
    text_.insert(position_, bytes);
    position_ += bytes.size();
    keepCharactersApart(seam);
}

void TextEditor::insertTyped(int key) {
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
        insert(pending_);
        pending_.clear();
    } else if (!characterUnfinished(pending_, pending_.size())) {
        pending_.clear();
    }
}

void TextEditor::backspace() {
    if (position_ == 0) return;
    const size_t start = previousCharacter(text_, position_);
    text_.erase(start, position_ - start);
    position_ = start;
    keepCharactersApart(start);
}

void TextEditor::deleteAtCursor() {
    if (position_ >= text_.size()) return;
    text_.erase(position_, nextCharacter(text_, position_) - position_);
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
        text_.replace(lead, 1, replacementCharacter);
        if (position_ > lead) position_ += std::char_traits<char>::length(replacementCharacter) - 1;
        return;
    }
}

void TextEditor::toLineStart() {
    if (layout_.cursorRow >= layout_.lines.size()) return;
    position_ = layout_.lines[layout_.cursorRow].start;
}

void TextEditor::toLineEnd() {
    if (layout_.cursorRow >= layout_.lines.size()) return;
    position_ = characterAtColumn(layout_.lines[layout_.cursorRow], SIZE_MAX);
}

void TextEditor::toLineAbove() {
    const size_t row = layout_.cursorRow;
    if (row == 0 || row >= layout_.lines.size()) return;
    position_ = characterAtColumn(layout_.lines[row - 1], layout_.cursorColumn);
}

void TextEditor::toLineBelow() {
    const size_t row = layout_.cursorRow;
    if (row + 1 >= layout_.lines.size()) return;
    position_ = characterAtColumn(layout_.lines[row + 1], layout_.cursorColumn);
}

size_t TextEditor::characterAtColumn(const VisualLine& line, size_t column) const {
    const size_t end = std::min(line.start + line.length, text_.size());
    size_t last = line.start;
    size_t cells = 0;
    for (size_t at = line.start; at < end;) {
        const size_t next = nextCharacter(text_, at);
        cells += cellsAt(text_, at, next);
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
    for (size_t row = 0; row < rows && firstShownRow_ + row < layout_.lines.size(); ++row) {
        const VisualLine& line = layout_.lines[firstShownRow_ + row];
        writeAt(editWindow_, static_cast<int>(row), 0, text_.substr(line.start, line.length));
    }
    const size_t cursorRow = shownCursorRow();
    if (cursorRow >= firstShownRow_ && cursorRow - firstShownRow_ < rows)
        moveCursor(editWindow_, static_cast<int>(cursorRow - firstShownRow_),
                   static_cast<int>(shownCursorColumn()));
}

int TextEditor::readKey() {
    // Without an edit window (a terminal of one row) the keys still arrive,
    // so the editor can be left.
    WINDOW* source = editWindow_ != nullptr ? editWindow_ : header_ != nullptr ? header_ : stdscr;
    int failures = 0;
    while (failures < maxFailedReads) {
        const int key = wgetch(source);
        if (key == ERR) {
            ++failures;
            continue;
        }
        failures = 0;
        // An Alt chord or an unknown sequence does not leave the editor;
        // only Escape pressed on its own does.
        if (key == escapeKey && dropKeysAfterEscape(source)) continue;
        return key;
    }
    return escapeKey;
}
