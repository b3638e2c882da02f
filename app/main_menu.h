// The first screen: the title, the five menu lines, and the commands that
// build, play, save and load the world. "exit" or Escape closes it, which
// ends the program.
#pragma once

#include <optional>
#include <string>

#include "editor/editing.h"
#include "editor/save_command.h"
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
    const char* exitHelp() const override;
    // With unsaved work the first "exit" only says so; the very next one
    // leaves. Escape is no answer to a save's question.
    Outcome leave() override;
    // With unsaved work Escape never leaves, however often it comes: it says
    // so each time, and only a typed "exit" right after it leaves.
    Outcome escape() override;
    // Whether a command that would lose the world's unsaved work goes ahead:
    // with such work, only when it is the same command again right after
    // the warning.
    bool goesAheadDespiteUnsavedWork(const std::string& command);
    void commandBegins(const std::string& what) override;

    Outcome handleCreate(const WordList& words);
    Outcome handleEnter(const WordList& words);
    Outcome handleSave(const WordList& words);
    // Into a world that is not empty, only the same load again right after
    // the question adds the file to it.
    Outcome handleLoad(const WordList& words);
    // The editors' history, a visit included.
    Outcome handleUndo(const WordList& words);
    Outcome handleRedo(const WordList& words);
    Outcome handleCursesResize(const WordList& words);
    // Empties the world, to start another dungeon.
    Outcome handleNew(const WordList& words);

    World& world_;
    // What the editors share, for as long as the program runs.
    Authoring authoring_;
    std::string greeting_;
    // The command last warned of unsaved work, until another one comes.
    std::string warnedFor_;
    // The file the last load asked about adding to the world, until another
    // command comes.
    std::string askedToLoad_;
    SaveCommand save_;
};

// Where the menu's title and first line stand in a body of `rows` rows: as
// always where they fit, moved up and the title dropped on a smaller
// terminal, so that as many of the lines show as fit. A title row of -1 is
// no title.
struct MenuLayout {
    int titleRow;
    int firstLineRow;
};
MenuLayout menuLayout(int rows);
