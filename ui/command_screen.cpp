#include "ui/command_screen.h"

#include <exception>

#include "ui/line_reader.h"
#include "text/text_width.h"
#include "ui/window.h"

namespace {

const char* const pageUpWord = "page_up";
const char* const pageDownWord = "page_down";
const char* const resizeWord = "curses_resize";
const char* const exitWord = "exit";

bool isPageToken(const std::string& word) { return word == pageUpWord || word == pageDownWord; }

}  // namespace

CommandScreen::~CommandScreen() { deleteScreenWindows(windows); }

void CommandScreen::runLoop(const LoopStyle& style) {
    commands_.clear();
    fillCommandMap();
    closing_ = false;
    lastLineRecognised_ = false;
    draw();
    LineReader reader;
    while (!closing_) handleLine(reader.readCommand(windows.inputLine, ">"), style);
    closeWindows();
}

void CommandScreen::handleLine(WordList words, const LoopStyle& style) {
    if (words.empty()) {
        if (!style.ignoresEmptyLines && !lastLineRecognised_) showMessage(unknownCommandReply);
        return;
    }
    if (interceptLine(words)) {
        lastLineRecognised_ = true;
        return;
    }
    toLower(words[0]);
    const std::string& word = words[0];
    if (style.hasPane && handlePageKey(word)) {
        lastLineRecognised_ = true;
        return;
    }
    // A resize redraws every screen at the new size, whatever its commands.
    if (word == resizeWord) {
        lastLineRecognised_ = true;
        adoptTerminalSize();
        draw();
        return;
    }
    const auto found = commands_.find(word);
    lastLineRecognised_ = found != commands_.end();
    if (!lastLineRecognised_) {
        showMessage(unknownCommandReply);
        return;
    }
    if (word == exitWord && !style.dispatchesExit) {
        close();
        return;
    }
    dispatch(found->second, words);
}

void CommandScreen::dispatch(const Handler& handler, const WordList& words) {
    // A failing handler must not take the world down with the process.
    try {
        handleReply(handler(words));
    } catch (const std::exception&) {
        draw();
        showMessage("Something went wrong.");
    }
}

void CommandScreen::handleReply(const std::string& reply) {
    if (!reply.empty() && !isPageToken(reply)) showMessage(reply);
}

bool CommandScreen::interceptLine(const WordList&) { return false; }

void CommandScreen::showMessage(const std::string& text) { ::showMessage(windows.messageLine, text); }

void CommandScreen::beginDraw() {
    createScreenWindows(windows);
    paneLines.clear();
}

void CommandScreen::closeWindows() { deleteScreenWindows(windows); }

void CommandScreen::drawPane() {
    clearWindow(windows.body);
    const size_t rows = static_cast<size_t>(windowRows(windows.body));
    // After the pane shrank or the terminal grew, scroll back just far
    // enough that the last line sits on the last row again.
    if (rows > 0 && scrollOffset + rows > paneLines.size())
        scrollOffset = paneLines.size() > rows ? paneLines.size() - rows : 0;
    for (size_t row = 0; row < rows; ++row) {
        const size_t index = scrollOffset + row;
        if (index >= paneLines.size()) break;
        writeAt(windows.body, static_cast<int>(row), 0, paneLines[index]);
    }
    refreshWindow(windows.body);
}

bool CommandScreen::handlePageKey(const std::string& word) {
    if (word == pageUpWord) {
        if (scrollOffset > 0) --scrollOffset;
    } else if (word == pageDownWord) {
        // Stops once the last line is in view, so the pane never scrolls
        // into emptiness.
        const size_t rows = static_cast<size_t>(windowRows(windows.body));
        if (scrollOffset + rows < paneLines.size()) ++scrollOffset;
    } else {
        return false;
    }
    drawPane();
    return true;
}

std::string shortenedDescription(const std::string& description, unsigned limit) {
    if (cellWidth(description) <= limit) return description;
    size_t end = 0;
    size_t cells = 0;
    while (end < description.size()) {
        const size_t next = nextCharacter(description, end);
        const size_t width = cellWidth(description.substr(end, next - end));
        if (cells + width > limit) break;
        cells += width;
        end = next;
    }
    return description.substr(0, end) + "...";
}
