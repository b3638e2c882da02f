/*
 * Starts a program as the child of a pseudo-terminal and feeds its output to a libvterm screen
 * that tests can inspect. An input goes to the pty master, and waitIdle then pumps output, reaps
 * the child and asks /proc until the program blocks on its next key. Pumping works both ways,
 * since libvterm's replies to terminal queries are sent back as input. The order matters: the read
 * count is noted and the old output dropped before new bytes go out. The free functions at the end
 * run the program without a screen model.
 */
#include "terminal_rig.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace rig {

namespace {

using Clock = std::chrono::steady_clock;

// Taken from the system headers because system call numbers differ between architectures.
constexpr long readSyscall = SYS_read;
// A read of another descriptor, such as a file, is not a wait for a key.
constexpr int terminalInputFd = 0;
// Idle must be seen this many times in a row, about a millisecond apart, so
// input still on its way through the pty is not mistaken for a finished read.
constexpr int idleConfirmations = 3;
// Without /proc to ask, the program counts as idle after this long without
// output.
constexpr auto quietWithoutProc = std::chrono::milliseconds(300);

// A file that cannot be opened reads as an empty string, so a missing stderr log counts as no
// errors.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lead bits give the sequence length, and each later byte carries six bits. U+00E9 becomes C3 A9:
// 0xE9 >> 6 is 3, and 0xE9 & 0x3F is 0x29. U+20AC takes the third branch and becomes E2 82 AC.
void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int cursesColour(const VTermColor& colour) {
    // The default flags are tested first because libvterm keeps them beside the colour's kind, so
    // a default colour could also look indexed.
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour))
        return defaultColour;
    if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
    return -2;  // a direct RGB colour: curses never sends one here
}

// There is no default case, so a compiler that warns about unhandled enumerators can point at a
// Key added without its mapping here.
VTermKey vtermKey(Key key) {
    switch (key) {
        case Key::Enter: return VTERM_KEY_ENTER;
        case Key::Escape: return VTERM_KEY_ESCAPE;
        case Key::Backspace: return VTERM_KEY_BACKSPACE;
        case Key::Delete: return VTERM_KEY_DEL;
        case Key::Up: return VTERM_KEY_UP;
        case Key::Down: return VTERM_KEY_DOWN;
        case Key::Left: return VTERM_KEY_LEFT;
        case Key::Right: return VTERM_KEY_RIGHT;
        case Key::Home: return VTERM_KEY_HOME;
        case Key::End: return VTERM_KEY_END;
        case Key::PageUp: return VTERM_KEY_PAGEUP;
        case Key::PageDown: return VTERM_KEY_PAGEDOWN;
        case Key::Tab: return VTERM_KEY_TAB;
    }
    return VTERM_KEY_NONE;
}

// What /proc says of the process: blocked reading its terminal, doing
// something else, or nothing at all (no access to /proc).
enum class Activity { ReadingKeys, Other, Unknown };

// The syscall file holds a decimal call number followed by hexadecimal arguments. On x86-64 a line
// starting "0 0x0" is a read of descriptor 0 and gives ReadingKeys.
Activity activityOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
    std::string number;
    std::string firstArgument;
    if (!(in >> number)) return Activity::Unknown;
    // A process that is on the CPU shows just the word "running", with no arguments after it.
    if (number == "running" || !(in >> firstArgument)) return Activity::Other;
    try {
        const bool reading = std::stol(number) == readSyscall &&
                             std::stoul(firstArgument, nullptr, 16) == terminalInputFd;
        return reading ? Activity::ReadingKeys : Activity::Other;
    } catch (const std::exception&) {
        // Text that does not parse as numbers is treated like having no /proc at all.
        return Activity::Unknown;
    }
}

// A template because the Properties struct is private to ScreenSession and cannot be named here;
// the constructor supplies it. Returning 1 tells libvterm the property was handled.
template <class Properties>
int noteProperty(VTermProp property, VTermValue* value, void* user) {
    auto* properties = static_cast<Properties*>(user);
    if (property == VTERM_PROP_ALTSCREEN) properties->alternateScreen = value->boolean != 0;
    if (property == VTERM_PROP_CURSORVISIBLE) properties->cursorVisible = value->boolean != 0;
    return 1;
}

// The program starts as from a fresh shell, whatever the test runner ignores
// or blocks (a runner under nohup ignores SIGHUP, and the program keeps an
// ignored signal ignored).
void startWithPlainSignals() {
    for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXFSZ}) std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    // The signal mask survives exec just as ignored signals do, so it has to be emptied
    // explicitly.
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorlenth-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    // mkdtemp replaces the X characters in place, so pattern now holds the real name.
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ignored);
}

ScreenSession::ScreenSession(int rows, int cols) : ScreenSession(rows, cols, {}) {}

ScreenSession::ScreenSession(int rows, int cols, std::vector<std::string> arguments, const Preparation& prepare,
                             Start how, std::filesystem::path program)
    : rows_(rows), cols_(cols), arguments_(std::move(arguments)),
      program_(program.empty() ? std::filesystem::path(VORLENTH_BINARY) : std::move(program)) {
    // The files must be in place before start runs the program. The directory already exists, as
    // ownDir_ is a member constructed before this body.
    if (prepare) prepare(dir());
    vt_ = vterm_new(rows, cols);
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    // libvterm keeps the pointer to this table, so it must outlive the constructor. Sessions can
    // share it because their own state travels separately, as &properties_.
    static VTermScreenCallbacks callbacks{};
    callbacks.settermprop = noteProperty<Properties>;
    vterm_screen_set_callbacks(screen_, &callbacks, &properties_);
    // The reset follows the callbacks and precedes the program's first output, so properties are
    // tracked from a known state.
    vterm_screen_reset(screen_, 1);
    start(how);
    waitIdle();
}

ScreenSession::~ScreenSession() {
    // pid_ must be positive here: kill with -1 would signal every process the runner may signal. A
    // status_ of 0 or more means the child was already reaped, and its pid may belong to another
    // process by now.
    if (pid_ > 0 && status_ < 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
    vterm_free(vt_);
    // Checked last, when the program is gone and can add nothing more to the log. The log's
    // directory is still there, since members are destroyed after this body.
    checkErrorOutput();
}

void ScreenSession::start(Start how) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows_);
    size.ws_col = static_cast<unsigned short>(cols_);
    const std::string errorPath = errorLog().string();
    const std::string workingDirectory = dir().string();
    // In the child, forkpty makes the new terminal the controlling one and puts it on descriptors
    // 0 to 2.
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
        startWithPlainSignals();
        // This must follow startWithPlainSignals, which would set SIGHUP back to its default. An
        // ignored signal stays ignored through execv.
        if (how == Start::HangUpIgnored) std::signal(SIGHUP, SIG_IGN);
        // Standard error goes to a file, outside the working directory, so it neither disturbs the
        // screen nor appears among the program's own files.
        const int errorFd = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (errorFd >= 0) dup2(errorFd, STDERR_FILENO);
        // _exit leaves without running the test runner's exit handlers or flushing its copied
        // stdio buffers a second time.
        if (chdir(workingDirectory.c_str()) != 0) _exit(126);
        setenv("TERM", "xterm-256color", 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        // Curses would take LINES and COLUMNS over the pty's real size, and ESCDELAY changes how
        // long it waits after an Escape byte.
        unsetenv("LINES");
        unsetenv("COLUMNS");
        unsetenv("ESCDELAY");
        if (how == Start::NoColour)
            setenv("NO_COLOR", "1", 1);
        else
            unsetenv("NO_COLOR");
        // The program sees this name as argv[0] even when program_ is another build. The other
        // pointers refer to strings in arguments_, which stay alive until execv.
        std::vector<char*> argv{const_cast<char*>("vorlenth")};
        for (std::string& argument : arguments_) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(program_.c_str(), argv.data());
        _exit(127);
    }
    // The read loop in pumpOutput ends when no data is left, which needs a read that fails instead
    // of blocking.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    // The rig holds the program's side open too, so the terminal's modes and unread input can be
    // queried even after the program ends. O_NOCTTY keeps it from becoming the runner's own
    // controlling terminal.
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
}

void ScreenSession::send(const std::string& bytes) {
    // Noted before the first byte is written, so that blockedReadingKeys can tell a read finished
    // after this input from an older one. Replies sent for libvterm move the mark as well.
    readsBeforeInput_ = readCalls();
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = write(master_, bytes.data() + sent, bytes.size() - sent);
        if (n > 0) {
            sent += static_cast<size_t>(n);
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            failWait("writing to the terminal failed");
        } else {
            // The pty's input queue is full or the call was interrupted. Draining output lets a
            // program that is blocked on writing go on and read its input.
            pumpOutput(1);
        }
    }
}

// Empties libvterm's outgoing queue, which holds its answers to the program's queries. The queue
// is drained even after the program has ended, but then nothing is sent.
void ScreenSession::sendVtermOutput() {
    char buffer[256];
    std::string bytes;
    size_t n;
    while ((n = vterm_output_read(vt_, buffer, sizeof buffer)) > 0) bytes.append(buffer, n);
    if (!bytes.empty() && status_ < 0) send(bytes);
}

void ScreenSession::type(const std::string& text) {
    // Sending nothing would still move the read mark, and waitIdle could then wait for a new read
    // that no input causes.
    if (text.empty()) return;
    // Cleared before send, because send may already pump output that answers the first bytes.
    outputSinceInput_.clear();
    send(text);
    waitIdle();
}

std::string ScreenSession::keyBytes(Key key) {
    // libvterm encodes the key for the current mode: Up is ESC [ A normally and ESC O A in
    // application mode. The bytes are only returned, not sent.
    vterm_keyboard_key(vt_, vtermKey(key), VTERM_MOD_NONE);
    char buffer[64];
    std::string bytes;
    size_t n;
    while ((n = vterm_output_read(vt_, buffer, sizeof buffer)) > 0) bytes.append(buffer, n);
    return bytes;
}

void ScreenSession::press(Key key) {
    const std::string bytes = keyBytes(key);
    outputSinceInput_.clear();
    send(bytes);
    waitIdle();
}

// These are two inputs with an idle wait after each, so outputSinceInput() afterwards covers only
// what followed Enter.
void ScreenSession::line(const std::string& text) {
    type(text);
    press(Key::Enter);
}

void ScreenSession::startLine(const std::string& text, const std::string& shown) {
    outputSinceInput_.clear();
    // Text and Enter go out as one input. The program may still be busy when this returns.
    send(text + keyBytes(Key::Enter));
    waitForOutput(shown);
}

void ScreenSession::waitForOutput(const std::string& shown) {
    const auto deadline = Clock::now() + timeLimit;
    // The search runs over raw bytes, escape sequences included, so text that curses splits with a
    // cursor movement is not found. A match already in the buffer returns at once.
    while (outputSinceInput_.find(shown) == std::string::npos) {
        pumpOutput(1);
        if (reap()) failWait("vorlenth ended before it showed \"" + shown + "\"");
        if (Clock::now() > deadline) failWait("vorlenth did not show \"" + shown + "\"");
    }
}

void ScreenSession::signal(int number) { kill(pid_, number); }

void ScreenSession::hangUp() {
    close(master_);
    // With -1, pumpOutput stops polling and the destructor does not close the descriptor twice.
    master_ = -1;
}

TerminalModes ScreenSession::terminalModes() {
    // Mode switches still waiting in the pty must reach libvterm before its properties are read.
    while (pumpOutput(0)) {}
    TerminalModes modes;
    termios line{};
    // Echo and line editing belong to the kernel's line discipline, so they come from the slave
    // side and not from libvterm.
    if (tcgetattr(slave_, &line) == 0) {
        modes.echo = (line.c_lflag & ECHO) != 0;
        modes.lineEditing = (line.c_lflag & ICANON) != 0;
    }
    modes.alternateScreen = properties_.alternateScreen;
    modes.cursorVisible = properties_.cursorVisible;
    // The mode is inferred from how libvterm would encode the Up key.
    modes.applicationKeys = keyBytes(Key::Up) == "\x1bOA";
    return modes;
}

void ScreenSession::resize(int rows, int cols) {
    // The kernel signals only a change of size, so there is nothing to wait for.
    if (rows == rows_ && cols == cols_) return;
    rows_ = rows;
    cols_ = cols;
    // The model changes size before the program is told, so the redraw is interpreted at the new
    // size.
    vterm_set_size(vt_, rows, cols);
    readsBeforeInput_ = readCalls();
    outputSinceInput_.clear();
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    // Setting a new size makes the kernel send SIGWINCH to the terminal's foreground process
    // group.
    ioctl(master_, TIOCSWINSZ, &size);
    waitIdle();
}

// Returns true only if bytes were read. Waits up to waitMs for the first of them, then takes all
// that is ready.
bool ScreenSession::pumpOutput(int waitMs) {
    if (master_ < 0) {
        // Sleeping stands in for poll's timeout, so the wait loops do not spin after a hang-up.
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        return false;
    }
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, waitMs) <= 0 || (fd.revents & POLLIN) == 0) return false;
    bool any = false;
    char buffer[4096];
    ssize_t n;
    while ((n = read(master_, buffer, sizeof buffer)) > 0) {
        vterm_input_write(vt_, buffer, static_cast<size_t>(n));
        outputSinceInput_.append(buffer, static_cast<size_t>(n));
        any = true;
    }
    // Parsing may have queued replies. A program waiting for one would stall if they stayed in
    // libvterm.
    sendVtermOutput();
    return any;
}

long ScreenSession::readCalls() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/io");
    std::string key;
    long value = 0;
    // The file is a list of name and number pairs; "syscr:" is the count of read calls.
    while (in >> key >> value)
        if (key == "syscr:") return value;
    return -1;
}

bool ScreenSession::blockedReadingKeys() const {
    const long reads = readCalls();
    // Say the count was 40 when input was sent. A program seen blocked with 40 may not have woken
    // yet; with 41 it has finished a read and is waiting again. A count of -1 skips this test.
    return (reads < 0 || reads > readsBeforeInput_) && activityOf(pid_) == Activity::ReadingKeys;
}

bool ScreenSession::procUnavailable() const { return activityOf(pid_) == Activity::Unknown; }

bool ScreenSession::inputPending() const {
    int pending = 0;
    // FIONREAD on the program's side gives the bytes that have arrived but were not yet read.
    return slave_ >= 0 && ioctl(slave_, FIONREAD, &pending) == 0 && pending > 0;
}

bool ScreenSession::reap() {
    // A child can be waited for only once, so the first result is kept in status_.
    if (status_ >= 0) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    // Signal deaths are numbered as a shell does: SIGKILL, 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

void ScreenSession::waitIdle() {
    const auto deadline = Clock::now() + timeLimit;
    auto lastOutput = Clock::now();
    int confirmations = 0;
    while (true) {
        const bool output = pumpOutput(1);
        if (reap()) {
            // What the program wrote just before ending can still be in the pty and belongs on the
            // screen.
            while (pumpOutput(0)) {}
            return;
        }
        if (output) {
            // Output restarts both the confirmation count and the quiet period.
            confirmations = 0;
            lastOutput = Clock::now();
        } else if (blockedReadingKeys() && !inputPending()) {
            if (++confirmations >= idleConfirmations) return;
        } else if (procUnavailable()) {
            if (Clock::now() - lastOutput > quietWithoutProc) return;
        } else {
            confirmations = 0;
        }
        if (Clock::now() > deadline) failWait("vorlenth did not settle waiting for a key");
    }
}

// Asking may reap the program; waitExit then returns the stored status.
bool ScreenSession::running() { return !reap(); }

int ScreenSession::waitExit() {
    const auto deadline = Clock::now() + timeLimit;
    while (!reap()) {
        // Output is read while waiting, or a program writing its last screen could block on a full
        // pty and never exit.
        pumpOutput(1);
        if (Clock::now() > deadline) failWait("vorlenth did not exit");
    }
    while (pumpOutput(0)) {}
    checkErrorOutput();
    return status_;
}

std::string ScreenSession::errorOutput() const { return readFile(errorLog()); }

std::string ScreenSession::expectedErrorOutput() {
    // Setting the flag first makes the later checks in waitExit and the destructor pass over this
    // output.
    errorOutputChecked_ = true;
    return errorOutput();
}

void ScreenSession::checkErrorOutput() {
    if (errorOutputChecked_) return;
    // waitExit and the destructor both call this, and the flag keeps one log from being reported
    // twice.
    errorOutputChecked_ = true;
    const std::string errors = errorOutput();
    if (!errors.empty()) ADD_FAILURE() << "vorlenth wrote to stderr:\n" << errors;
}

void ScreenSession::failWait(const std::string& what) {
    ADD_FAILURE() << what << " within " << timeLimit.count() << " ms; screen:\n" << screenDump();
    // ADD_FAILURE only records the failure. The exception is what leaves the wait loop and the
    // test body.
    throw std::runtime_error(what);
}

Cell ScreenSession::cell(int r, int c) const {
    VTermScreenCell raw{};
    Cell out;
    // A position outside the screen gives a default Cell, whose text is empty and not a space.
    if (vterm_screen_get_cell(screen_, VTermPos{r, c}, &raw) == 0) return out;
    // The right half of a wide character holds no text of its own.
    const bool rightHalf = raw.chars[0] == static_cast<uint32_t>(-1);
    // A cell can hold a base character and its combining marks, ended by a zero if the array is
    // not full.
    for (int i = 0; !rightHalf && i < VTERM_MAX_CHARS_PER_CELL && raw.chars[i] != 0; ++i)
        appendUtf8(out.text, raw.chars[i]);
    if (out.text.empty() && !rightHalf) out.text = " ";
    out.foreground = cursesColour(raw.fg);
    out.background = cursesColour(raw.bg);
    out.bold = raw.attrs.bold != 0;
    out.reverse = raw.attrs.reverse != 0;
    return out;
}

std::string ScreenSession::row(int r) const {
    std::string text;
    for (int c = 0; c < cols_; ++c) {
        VTermScreenCell raw{};
        vterm_screen_get_cell(screen_, VTermPos{r, c}, &raw);
        text += cell(r, c).text;
        // Steps over the columns a wide character covers: one of width 2 at column 4 continues at
        // column 6.
        if (raw.width > 1) c += raw.width - 1;
    }
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? "" : text.substr(0, end + 1);
}

Position ScreenSession::cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return Position{pos.row, pos.col};
}

std::string ScreenSession::screenDump() const {
    std::ostringstream out;
    for (int r = 0; r < rows_; ++r) out << (r < 10 ? " " : "") << r << "|" << row(r) << "\n";
    return out.str();
}

CommandResult runCommand(const std::vector<std::string>& arguments, const std::filesystem::path& dir,
                         std::chrono::milliseconds limit, const std::filesystem::path& standardOutput) {
    Feed feed;
    feed.outputFile = standardOutput;
    return runCommand(arguments, dir, feed, limit);
}

CommandResult runCommand(const std::vector<std::string>& arguments, const std::filesystem::path& dir,
                         const Feed& feed, std::chrono::milliseconds limit) {
    // A program that ends before it has read all its input closes the pipe.
    std::signal(SIGPIPE, SIG_IGN);
    int inPipe[2];
    int outPipe[2];
    int errPipe[2];
    if (pipe(inPipe) != 0 || pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
    // A terminal's input end, and the side the rig types into.
    int typed = -1;
    int terminalInput = -1;
    if (feed.inputFromTerminal && openpty(&typed, &terminalInput, nullptr, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    // execv takes pointers to non-const characters, so the child points into this copy.
    std::vector<std::string> copies = arguments;
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(feed.inputFromTerminal ? terminalInput : inPipe[0], STDIN_FILENO);
        if (feed.outputFile.empty()) {
            dup2(outPipe[1], STDOUT_FILENO);
        } else {
            // Opened before chdir, so a relative path is resolved from the runner's directory and
            // not from dir.
            const int file = open(feed.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (file < 0 || dup2(file, STDOUT_FILENO) < 0) _exit(126);
        }
        dup2(errPipe[1], STDERR_FILENO);
        // If the child kept the write end of its own input pipe, it would never see end of file.
        // Unused descriptors are -1 and fail the test below.
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1], typed, terminalInput})
            if (fd > STDERR_FILENO) close(fd);
        if (chdir(dir.c_str()) != 0) _exit(126);
        for (const auto& [name, value] : feed.set) setenv(name.c_str(), value.c_str(), 1);
        // Runs after the loop that sets variables, so a name in both lists ends up unset.
        for (const std::string& name : feed.unset) unsetenv(name.c_str());
        std::vector<char*> argv{const_cast<char*>("vorlenth")};
        for (std::string& argument : copies) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(VORLENTH_BINARY, argv.data());
        _exit(127);
    }
    // The parent drops the child's ends; otherwise the output pipes would never report end of file
    // here.
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    if (terminalInput >= 0) close(terminalInput);
    // The input is written as the program takes it; its end is Ctrl-D on a
    // terminal, the pipe's closing otherwise.
    const std::string input = feed.inputFromTerminal ? feed.input + "\x04" : feed.input;
    int inputFd = feed.inputFromTerminal ? typed : inPipe[1];
    if (feed.inputFromTerminal) close(inPipe[1]);
    // A blocking write of long input could deadlock with a program that is itself blocked on
    // writing output.
    fcntl(inputFd, F_SETFL, fcntl(inputFd, F_GETFL) | O_NONBLOCK);
    size_t written = 0;
    CommandResult result;
    const auto deadline = Clock::now() + limit;
    pollfd fds[3] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}, {inputFd, POLLOUT, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    // Counts the output pipes not yet at end of file. The loop ends when both are, or at the
    // deadline.
    int open = 2;
    while (open > 0 && Clock::now() < deadline) {
        if (written == input.size() && !feed.inputFromTerminal && fds[2].fd >= 0) {
            close(fds[2].fd);
            // poll ignores negative descriptors, so -1 retires an entry without reshuffling the
            // array.
            fds[2].fd = -1;
        }
        if (poll(fds, 3, 10) <= 0) continue;
        if (fds[2].fd >= 0 && (fds[2].revents & POLLOUT) && written < input.size()) {
            const ssize_t n = write(fds[2].fd, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<size_t>(n);
        }
        // The program ended without reading all of it.
        if (fds[2].fd >= 0 && (fds[2].revents & (POLLERR | POLLHUP)) && !feed.inputFromTerminal) {
            close(fds[2].fd);
            fds[2].fd = -1;
        }
        for (int i = 0; i < 2; ++i) {
            // A pipe at its end may report only POLLHUP; the read then returns 0 and the entry is
            // closed below.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    // Pipes still open mean the deadline passed. The kill must come before waitpid, which would
    // otherwise block for as long as the program runs.
    if (open > 0) kill(pid, SIGKILL);
    for (const pollfd& fd : fds)
        if (fd.fd >= 0) close(fd.fd);
    int status = 0;
    waitpid(pid, &status, 0);
    if (open > 0) ADD_FAILURE() << "vorlenth did not end in time";
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

int runWithoutKeyboard(std::chrono::milliseconds limit) {
    TempDir workingDirectory;
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0) throw std::runtime_error("forkpty failed");
    if (pid == 0) {
        // Only standard input is replaced; output and the controlling terminal are still the pty.
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0) _exit(126);
        if (chdir(workingDirectory.path().c_str()) != 0) _exit(126);
        setenv("TERM", "xterm-256color", 1);
        execl(VORLENTH_BINARY, "vorlenth", static_cast<char*>(nullptr));
        _exit(127);
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    const auto deadline = Clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            close(master);
            // No real result is negative, so -1 cannot be confused with an exit status.
            return -1;
        }
        // Output is read only so the program never blocks on a full pty.
        pollfd fd{master, POLLIN, 0};
        char buffer[4096];
        // Once the program's side is closed, poll returns at once and read fails, so the short
        // sleep keeps this loop from spinning.
        if (poll(&fd, 1, 5) > 0 && read(master, buffer, sizeof buffer) <= 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    close(master);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace rig
