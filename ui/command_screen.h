// The pattern every editor and picker follows: draw, read one command line,
// dispatch its lower-cased first word through the screen's command map, show
// the reply. The loop is written once here; a screen supplies its table, its
// handlers and its draw.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/screen_windows.h"
#include "text/words.h"

class CommandScreen {
public:
    using Handler = std::function<std::string(const WordList& words)>;
    using CommandMap = std::map<std::string, Handler>;

    CommandScreen() = default;
    CommandScreen(const CommandScreen&) = delete;
    CommandScreen& operator=(const CommandScreen&) = delete;
    virtual ~CommandScreen();

    // The reply to a first word the screen does not know.
    static constexpr const char* unknownCommandReply = "What are you doing, dave?";

protected:
    // What sets one screen's loop apart from another's.
    struct LoopStyle {
        // An empty line is ignored outright rather than answered while the
        // last non-empty line was not understood.
        bool ignoresEmptyLines = false;
        // "exit" is passed to its handler, whose reply decides, instead of
        // closing the screen before dispatch.
        bool dispatchesExit = false;
        // The body is a scrolling pane that takes the page keys.
        bool hasPane = true;
    };

    // Fills the command map, draws, and reads lines until "exit" or a
    // handler calls close(); the windows are deleted before it returns.
    void runLoop(const LoopStyle& style);

    // The full redraw: fresh windows, header, body.
    virtual void draw() = 0;
    virtual void fillCommandMap() = 0;
    // Called with each handler's reply; shows it unless it is empty or a page
    // token. The exit editor looks at its replies here.
    virtual void handleReply(const std::string& reply);
    // Called with each non-empty line before its first word is lower-cased
    // and looked up; true when the line was dealt with (the pickers take uids
    // here).
    virtual bool interceptLine(const WordList& words);

    // Registers the member handler of a derived screen for a command word.
    template <class Screen>
    void addCommand(const std::string& word, std::string (Screen::*handler)(const WordList&)) {
        commands_[word] = [this, handler](const WordList& words) {
            return (static_cast<Screen*>(this)->*handler)(words);
        };
    }

    // The loop ends after the current line.
    void close() { closing_ = true; }

    // The full redraw that ends every command that changed something; its
    // reply is the empty one.
    virtual std::string redrawn() {
        draw();
        return "";
    }

    void showMessage(const std::string& text);

    // The scrolling pane: the body shows the pane lines from the scroll
    // offset on, one per row, each written as it stands.
    void drawPane();
    // Takes "page_up" and "page_down", moving the pane one line and drawing
    // it; false for any other word.
    bool handlePageKey(const std::string& word);

    // Starts a full redraw: fresh windows at the current size, pane emptied.
    void beginDraw();
    void closeWindows();

    ScreenWindows windows;
    size_t scrollOffset = 0;
    std::vector<std::string> paneLines;

private:
    void handleLine(WordList words, const LoopStyle& style);
    void dispatch(const Handler& handler, const WordList& words);

    CommandMap commands_;
    bool closing_ = false;
    bool lastLineRecognised_ = false;
};

// "[Set](Name):" style lines show flags as Yes or No.
inline const char* yesNo(bool flag) { return flag ? "Yes" : "No"; }

// The description as an editor's one-line field shows it: cut to its first
// `limit` characters (whole UTF-8 characters) and "..." when it is longer.
std::string shortenedDescription(const std::string& description, unsigned limit);
