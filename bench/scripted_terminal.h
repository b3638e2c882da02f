// A curses screen for benchmarks that draws into /dev/null and reads its keys
// from a pipe filled with what is to be typed.
#pragma once

#include <curses.h>

#include <cstdio>
#include <string>

class ScriptedTerminal {
public:
    ScriptedTerminal(int rows = 24, int columns = 80);
    ~ScriptedTerminal();
    ScriptedTerminal(const ScriptedTerminal&) = delete;
    ScriptedTerminal& operator=(const ScriptedTerminal&) = delete;

    // Queues the keys; the screen reads them as if typed.
    void type(const std::string& keys) const;

private:
    std::FILE* keys_ = nullptr;
    std::FILE* out_ = nullptr;
    int writeEnd_ = -1;
    SCREEN* screen_ = nullptr;
};
