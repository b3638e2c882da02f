// The first screen: the title, the five menu lines, and the commands that
// build, play, save and load the world. "exit" or Escape closes it, which
// ends the program.
#pragma once

#include <optional>
#include <string>

#include "ui/command_screen.h"

class MainMenu : public CommandScreen {
public:
    MainMenu();

private:
    void draw() override;
    void fillCommandMap() override;
    // With unsaved work the first "exit" only says so; the very next one
    // leaves. Escape is no answer to a save's question.
    Outcome leave() override;
    void commandBegins(const std::string& what) override;

    Outcome handleCreate(const WordList& words);
    Outcome handleEnter(const WordList& words);
    Outcome handleSave(const WordList& words);
    Outcome handleLoad(const WordList& words);
    Outcome handleCursesResize(const WordList& words);

    bool warnedOfUnsavedWork_ = false;
    // Whether a save to the path must ask first: it would replace a file
    // that does not hold this world, and the line before was not the same
    // save asking.
    bool asksBeforeReplacing(const std::string& path);

    // The file the last line's save asked about, and the one the line before
    // this one asked about (which this line's save may replace).
    std::string askedToReplace_;
    std::string mayReplace_;
};
