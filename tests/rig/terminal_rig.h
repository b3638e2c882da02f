// Runs the real vorlenth binary in a pseudo-terminal and reads its screen back
// through libvterm, so tests see what a user sees.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace rig {

// A directory made empty for one test and removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

enum class Key {
    Enter, Escape, Backspace, Delete, Up, Down, Left, Right, Home, End, PageUp, PageDown, Tab,
};

// The terminal's default colour, as curses' use_default_colors numbers it.
constexpr int defaultColour = -1;

struct Cell {
    std::string text;  // UTF-8; a blank cell is " ", the right half of a wide one ""
    int foreground = defaultColour;  // curses colour numbers (COLOR_RED ...)
    int background = defaultColour;
    bool bold = false;
    bool reverse = false;
};

// The terminal's modes as the program left them: what a shell needs back.
struct TerminalModes {
    bool echo = false;              // the line discipline echoes typed keys
    bool lineEditing = false;       // ... and collects whole lines (canonical mode)
    bool alternateScreen = false;   // curses' own screen is showing
    bool cursorVisible = true;
    bool applicationKeys = false;   // cursor keys send their keypad-mode sequences
};

struct Position {
    int row = 0;
    int col = 0;
    bool operator==(const Position&) const = default;
};

// One run of the program, started in a fresh working directory (dir()) on a
// terminal of the given size. Every input waits until the program is idle
// again, that is blocked reading its next key with all output shown; a wait
// that takes longer than the time limit fails the test. The destructor kills
// the program if it is still running and fails the test if it printed to
// stderr (a sanitizer report, for one).
class ScreenSession {
public:
    // Files the program finds in its working directory when it starts.
    using Preparation = std::function<void(const std::filesystem::path& dir)>;

    ScreenSession(int rows, int cols);
    // The program started with these arguments after its name, once
    // `prepare` has filled its working directory.
    // How the program finds its signals: as from a fresh shell, or with
    // SIGHUP ignored as under nohup.
    // Or, with NO_COLOR set, asked to show no colour.
    enum class Start { Plain, HangUpIgnored, NoColour };
    // `program` is another build of vorlenth to run (a test's own); empty
    // for this build's.
    ScreenSession(int rows, int cols, std::vector<std::string> arguments, const Preparation& prepare = {},
                  Start how = Start::Plain, std::filesystem::path program = {});
    ~ScreenSession();
    ScreenSession(const ScreenSession&) = delete;
    ScreenSession& operator=(const ScreenSession&) = delete;

    const std::filesystem::path& dir() const { return ownDir_.path(); }
    pid_t pid() const { return pid_; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }

    void type(const std::string& text);
    void press(Key key);
    // The bytes the terminal sends for the key in its current mode, so keys
    // can be typed together with text in one input.
    std::string keyBytes(Key key);
    // type(text), then Enter.
    void line(const std::string& text);
    // Types the line and Enter, and waits only until the program has written
    // `shown` (a notice of work under way), not until it settles.
    void startLine(const std::string& text, const std::string& shown);
    // Waits until the program has written `shown` since the last input.
    void waitForOutput(const std::string& shown);
    // Sends the signal to the program, waiting for nothing.
    void signal(int number);
    // Closes the terminal, as closing its window does: the program sees a
    // hang-up. Nothing can be typed or read from the screen after it.
    void hangUp();
    void resize(int rows, int cols);

    // Text of a row, trailing blanks removed.
    std::string row(int r) const;
    Cell cell(int r, int c) const;
    Position cursor() const;
    // Every row, numbered, for failure messages.
    std::string screenDump() const;

    TerminalModes terminalModes();

    bool running();
    // Waits for the program to end and returns its exit status (128 + signal
    // number when a signal ended it). Fails the test when it does not end in
    // time or wrote to stderr.
    int waitExit();
    // Every byte the program wrote to its terminal since the last input was
    // sent: shows what was on the screen only for a moment.
    const std::string& outputSinceInput() const { return outputSinceInput_; }
    // What the program wrote to stderr so far.
    std::string errorOutput() const;
    // The same, for a test that expects it: it then fails no test.
    std::string expectedErrorOutput();

    std::chrono::milliseconds timeLimit{15000};

private:
    void start(Start how);
    void send(const std::string& bytes);
    void sendVtermOutput();
    bool pumpOutput(int waitMs);
    bool blockedReadingKeys() const;
    bool procUnavailable() const;
    bool inputPending() const;
    // Read calls the program has made so far, or -1 when /proc cannot tell.
    long readCalls() const;
    void waitIdle();
    bool reap();
    [[noreturn]] void failWait(const std::string& what);
    void checkErrorOutput();
    std::filesystem::path errorLog() const { return errorDir_.path() / "stderr.log"; }

    TempDir ownDir_;
    TempDir errorDir_;
    int rows_;
    int cols_;
    std::vector<std::string> arguments_;
    std::filesystem::path program_;
    pid_t pid_ = -1;
    int master_ = -1;
    int slave_ = -1;
    int status_ = -1;
    long readsBeforeInput_ = 0;
    std::string outputSinceInput_;
    bool errorOutputChecked_ = false;
    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    // What the program has switched through libvterm's terminal properties.
    struct Properties {
        bool alternateScreen = false;
        bool cursorVisible = true;
    } properties_;
};

// What a run of vorlenth without a terminal printed, and how it ended.
struct CommandResult {
    int status = -1;  // the exit status, 128 + signal number for a signal
    std::string out;
    std::string err;
};

// Runs vorlenth with the arguments in the directory, its standard input at
// end of file and its output captured; the run must end within the limit.
// With `standardOutput` named (/dev/full, say), standard output goes there
// instead of being captured.
CommandResult runCommand(const std::vector<std::string>& arguments, const std::filesystem::path& dir,
                         std::chrono::milliseconds limit = std::chrono::milliseconds(15000),
                         const std::filesystem::path& standardOutput = {});

// What a run without a terminal for its output is given.
struct Feed {
    // What its standard input holds: a pipe, or with `inputFromTerminal` a
    // pseudo-terminal, that ends after this.
    std::string input;
    bool inputFromTerminal = false;
    // Variables of its environment to set, and to unset.
    std::vector<std::pair<std::string, std::string>> set;
    std::vector<std::string> unset;
    // Where its standard output goes instead of being captured.
    std::filesystem::path outputFile;
};

CommandResult runCommand(const std::vector<std::string>& arguments, const std::filesystem::path& dir,
                         const Feed& feed, std::chrono::milliseconds limit = std::chrono::milliseconds(15000));

// Runs vorlenth on a terminal from which no key can ever be read (its input
// at end of file) and returns the exit status, or -1 when it was still
// running after the time limit (it is killed then).
int runWithoutKeyboard(std::chrono::milliseconds limit);

}  // namespace rig
