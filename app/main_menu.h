// The first screen: the title, the five menu lines, and the commands that
// build, play, save and load the world. "exit" or Escape closes it, which
// ends the program.
#pragma once

#include <optional>
#include <string>

#include "editor/editing.h"
#include "ui/command_screen.h"
#include "world/world.h"

class MainMenu : public CommandScreen {
public:
    // The greeting, if any, is shown on the message line when the menu
    // first appears.
    explicit MainMenu(World& world, std::string greeting = {});

private:
    void draw() override;
    void fillCommandMap() override;
    // With unsaved work the first "exit" only says so; the very next one
    // leaves. Escape is no answer to a save's question.
    Outcome leave() override;
    // Whether a command that would lose the world's unsaved work goes ahead:
    // with such work, only when it is the same command again right after
    // the warning.
    bool goesAheadDespiteUnsavedWork(const std::string& command);
    void commandBegins(const std::string& what) override;

    Outcome handleCreate(const WordList& words);
    Outcome handleEnter(const WordList& words);
    Outcome handleSave(const WordList& words);
    Outcome handleLoad(const WordList& words);
    Outcome handleCursesResize(const WordList& words);
    // Empties the world, to start another dungeon.
    Outcome handleNew(const WordList& words);

    World& world_;
    // What the editors share, for as long as the program runs.
    Authoring authoring_;
    std::string greeting_;
    // The command last warned of unsaved work, until another one comes.
    std::string warnedFor_;
    // Whether a save to the path must ask first: it would replace a file
    // that does not hold this world, and the line before was not the same
    // save asking.
    bool asksBeforeReplacing(const std::string& path);

    // The file the last line's save asked about, and the one the line before
    // this one asked about (which this line's save may replace).
    std::string askedToReplace_;
    std::string mayReplace_;
};
