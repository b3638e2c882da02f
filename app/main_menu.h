// The first screen: the title, the five menu lines, and the command loop that
// dispatches each line on its lower-cased first word.
#pragma once

#include <curses.h>

#include <map>
#include <string>

#include "text/words.h"

class MainMenu {
public:
    using Handler = void (MainMenu::*)(const WordList& words);
    using CommandMap = std::map<std::string, Handler>;

    // Runs the menu until "exit" ends the process.
    [[noreturn]] void run();
    // Draws the whole menu in fresh windows at the current terminal size.
    void draw();
    // Where handlers report: see showMessage in ui/window.h.
    WINDOW* messageLine() const { return messageLine_; }
    WINDOW* inputLine() const { return inputLine_; }
    WINDOW* body() const { return body_; }
    // For a handler that opens a screen of its own; draw() makes new ones.
    void deleteWindows();

    // The reply to a line whose first word the menu does not know.
    static constexpr const char* unknownCommandReply = "What are you doing, dave?";

private:
    void fillCommandMap();
    void handleLine(WordList words);
    void runHandler(Handler handler, const WordList& words);

    void handleCreate(const WordList& words);
    void handleExit(const WordList& words);
    void handleCursesResize(const WordList& words);
    void handleSave(const WordList& words);
    void handleLoad(const WordList& words);
    void handleEnter(const WordList& words);

    CommandMap commands_;
    WINDOW* messageLine_ = nullptr;
    WINDOW* inputLine_ = nullptr;
    WINDOW* body_ = nullptr;
    // Whether the last non-empty line was a known command: an empty line is
    // answered only while it is not.
    bool lastLineRecognised_ = false;
};
