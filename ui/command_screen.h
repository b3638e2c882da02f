// The loop every command screen runs on, the main menu, the editors and the
// pickers alike: draw, read one input, hand a line's lower-cased first word
// to the screen's handler, and carry out the outcome the handler returns. A
// screen supplies its table of handlers and its draw; it never draws from a
// handler and never hands the terminal over itself.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "text/words.h"
#include "ui/display.h"
#include "ui/input.h"
#include "ui/outcome.h"
#include "ui/screen.h"
#include "ui/screen_view.h"

// What sets one screen's loop apart from another's.
struct CommandLoopStyle {
    // An empty line is ignored outright rather than answered while the last
    // line looked up was not understood.
    bool ignoresEmptyLines = false;
    // The body is a scrolling pane that the page keys move.
    bool hasPane = true;
    // Closing the windows also clears the whole terminal.
    bool clearsStandardScreen = false;
    // No header: the body starts on the first row (the main menu).
    bool headerless = false;
    // The reply shown outlasts a resize of the terminal, rather than going
    // with the rest of the old screen.
    bool keepsReplyOnResize = false;
};

class CommandScreen : public Screen {
public:
    using Handler = std::function<Outcome(const WordList& words)>;

    ~CommandScreen() override;

    ScreenResult run() final;

    // The outcome the loop would carry out for a line, without a terminal:
    // what a test of a handler asks for. A notice is passed over to what
    // follows it; a screen to open is handed back unopened.
    Outcome respond(const std::string& line);

    // The words of the screen's command table, "help" and "exit" included.
    std::vector<std::string> commandWords();
    // What "help" shows: what else a line may be, then one line for each
    // command of the table, in the order the screen gave them.
    std::vector<std::string> helpLines();

protected:
    using LoopStyle = CommandLoopStyle;

    explicit CommandScreen(LoopStyle style = {});

    virtual void fillCommandMap() = 0;
    // Makes the view afresh from the model: header, body, and the pane's
    // lines for a screen with a pane. The loop shows it.
    virtual void draw() = 0;
    // A line the screen takes before its first word is looked up (the
    // pickers' uids); nothing when it is to be looked up.
    virtual std::optional<Outcome> interceptLine(const WordList& words);
    // A page key; false when the screen has no use for it.
    virtual bool page(InputKind key);
    // A key the screen acts on at once while a line is being typed, without
    // ending the line (the map's arrow keys); false to leave it to the line.
    // It may redraw the body, never make new windows.
    virtual bool takeKey(int key);
    // "exit" or Escape.
    virtual Outcome leave();
    // The Escape key pressed; as "exit" unless a screen tells them apart.
    virtual Outcome escape();
    // Around the carrying out of each command line: an editor records the
    // change the command makes to the world, described by the line. A
    // command that opens an editor of its own ends before it, and goes on
    // as the same command after it.
    virtual void commandBegins(const std::string& what);
    virtual void commandEnds();

    // "exit" or Escape, in one line for "help".
    virtual const char* exitHelp() const = 0;
    // What a line may be besides a command (a uid, a name), for "help";
    // nothing by default.
    virtual std::vector<std::string> otherLinesHelp() const;
    // A screen opened from this one closed on the way back to the room
    // editor. By default the screen stays, redrawn; a screen on that way
    // closes as well, handing the result on.
    virtual Outcome backTowardsRoomEditor(const ScreenResult& result);

    // A command of the table, with its line for "help", which begins with
    // the command's word.
    template <class Derived>
    void addCommand(const std::string& word, Outcome (Derived::*handler)(const WordList&), const char* help) {
        addHandler(word, [this, handler](const WordList& words) {
            return (static_cast<Derived*>(this)->*handler)(words);
        }, help);
    }

    // A further line for "help" on a command of the table whose uses do not
    // fit on one; it follows the command's line and begins with its word too.
    void addHelpLine(const std::string& word, const char* help);

    void showMessage(const std::string& text);
    // Whether the lower-case word is one of the screen's commands ("exit"
    // included).
    bool knowsCommand(const std::string& word) const;

    // The scrolling pane: the body shows the pane lines from the scroll
    // offset on, one per row, each written as it stands.
    void drawPane();
    // Moves the pane one line and draws it.
    void scrollPane(InputKind key);

    // Starts the view afresh, pane emptied.
    void beginDraw();
    void titleHeader(const std::string& title, const std::string& centre);
    void breadcrumbHeader(int selected, const std::string& title, const std::string& crumb1,
                          const std::string& crumb2, const std::string& crumb3);
    void bodyColours(short foreground, short background);
    ScreenView& view() { return view_; }
    // Rows and columns of the body on the display.
    int bodyRows() const;
    int bodyColumns() const;
    // Draws the whole screen from the model.
    void redraw();
    // Shows the view's body again, after the screen changed only that.
    void showBody();

    size_t scrollOffset = 0;
    std::vector<std::string> paneLines;

private:
    void fillCommands();
    void addHandler(const std::string& word, Handler handler, const char* help);
    Outcome handleHelp(const WordList& words);
    // The help lines in place of the body's rows, from the help's own
    // scroll offset.
    void layHelp();
    void scrollHelp(InputKind key);
    void handle(const Input& input);
    bool offerKey(int key);
    void handleLine(const WordList& words);
    // Begins the command the words make and gives what it comes to: what
    // the screen intercepts, else what its handler returns; the caller ends
    // the command once the outcome is carried out.
    Outcome beginCommand(const WordList& words);
    Outcome dispatch(WordList words);
    void carryOut(Outcome outcome);
    void closeWindows();
    // The pane lines from the scroll offset on, as the body's rows.
    void layPane();
    SurfaceStyle surfaceStyle() const;

    LoopStyle style_;
    std::unique_ptr<Surface> surface_;
    ScreenView view_;
    std::map<std::string, Handler> commands_;
    // Each command's line for "help", in the order the screen added them.
    std::vector<std::pair<std::string, std::string>> help_;
    // "help" asked for the help to be drawn over the body at the next
    // redraw; it shows there until a redraw for anything else.
    bool helpAsked_ = false;
    bool helpShown_ = false;
    size_t helpOffset_ = 0;
    std::string shownMessage_;
    // The line being carried out, as the change it makes is described.
    std::string command_;
    bool closing_ = false;
    ScreenResult result_;
    // Whether the last line whose first word was looked up was understood:
    // an empty line is answered only while it was not.
    bool lastLineRecognised_ = false;
};
