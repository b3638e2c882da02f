#include "bench/scripted_terminal.h"

#include <fcntl.h>
#include <unistd.h>

#include <clocale>
#include <stdexcept>

ScriptedTerminal::ScriptedTerminal(int rows, int columns) {
    std::setlocale(LC_ALL, "C.UTF-8");
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    // Room for a whole pasted text at once.
    fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
    keys_ = fdopen(fds[0], "r");
    writeEnd_ = fds[1];
    out_ = std::fopen("/dev/null", "w");
    screen_ = newterm("xterm-256color", out_, keys_);
    if (screen_ == nullptr) throw std::runtime_error("newterm failed");
    // The modes the program itself starts the terminal in: keys typed are
    // not echoed, and each arrives at once.
    cbreak();
    noecho();
    start_color();
    // Every key is in the pipe before it is read, so an Escape is known to
    // stand alone without waiting.
    set_escdelay(0);
    resize_term(rows, columns);
}

ScriptedTerminal::~ScriptedTerminal() {
    endwin();
    delscreen(screen_);
    std::fclose(out_);
    std::fclose(keys_);
    close(writeEnd_);
}

void ScriptedTerminal::type(const std::string& keys) const {
    size_t done = 0;
    while (done < keys.size()) {
        const ssize_t n = write(writeEnd_, keys.data() + done, keys.size() - done);
        if (n <= 0) throw std::runtime_error("write failed");
        done += static_cast<size_t>(n);
    }
}
