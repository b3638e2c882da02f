// The first screen: the title, the five menu lines, and the commands that
// build, play, save and load the world. "exit" or Escape closes it, which
// ends the program.
#pragma once

#include "ui/command_screen.h"

class MainMenu : public CommandScreen {
public:
    MainMenu();

private:
    void draw() override;
    void fillCommandMap() override;
    // With unsaved work the first "exit" only says so; the very next one
    // leaves.
    Outcome leave() override;
    void commandBegins(const std::string& what) override;

    Outcome handleCreate(const WordList& words);
    Outcome handleEnter(const WordList& words);
    Outcome handleSave(const WordList& words);
    Outcome handleLoad(const WordList& words);
    Outcome handleCursesResize(const WordList& words);

    bool warnedOfUnsavedWork_ = false;
};
