// The line mode: every screen as lines of text, for screen readers, scripts
// and tests. A screen prints its header, its body's rows and its message,
// each once it has changed and only the rows that did; then a prompt, and
// one line is read. The keys are lines of their own (":escape", ":pageup",
// ":pagedown"), and the end of the input is a terminal that went away.
// Nothing is ever written raw that a terminal would take as a command.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ui/display.h"

class LineMode : public Display {
public:
    // Reads lines from the file descriptor and prints to the stream. With
    // `echoInput`, each line read is printed after its prompt, so that the
    // output of a run from a file reads as a transcript. Pages (a list's, the
    // map's) are laid out on `rows` by `columns`.
    LineMode(int input, std::FILE* output, bool echoInput, int rows, int columns);

    std::unique_ptr<Surface> openSurface(SurfaceStyle style) override;
    int rows() const override { return rows_; }
    int columns() const override { return columns_; }
    int textColumns() const override;

    // Prints the text as a line of its own.
    void print(const std::string& line);
    // Prints the prompt and reads a line, without its line break, the
    // control characters but tab dropped and cut to the command line's
    // longest; nothing once the input has ended or the output failed.
    std::optional<std::string> readLine(const std::string& prompt);
    // A command screen's next input: a line, or a key.
    Input readInput(const std::string& prompt);

    // The text editor: the text so far is printed, then lines are read up to
    // one holding only "." and they become the text, joined by line-break
    // bytes. ":escape" leaves the text as it was, and so does an input that
    // ends before a line was read.
    std::string editText(const std::string& title, const std::string& heading, const std::string& text);

    // A screen that prints lines of its own (play, the text editor) has
    // taken over: the next screen shown is printed whole.
    void takenOver() { shownSurface_ = 0; }

    // What a surface shows. A screen shown after another one is printed
    // whole; the screen shown last prints what changed.
    void showView(int surface, const ScreenView& view);
    void showBody(int surface, const ScreenView& view);
    void showMessage(const std::string& text);
    int newSurfaceNumber() { return ++surfaces_; }

private:
    void printRows(const ScreenView& view, bool whole);
    void write(const std::string& bytes);
    std::optional<std::string> nextLine();

    int input_;
    std::FILE* output_;
    bool echoInput_;
    int rows_;
    int columns_;
    // Read and not yet taken as a line.
    std::string buffered_;
    // The rest of a line longer than any command is being dropped.
    bool dropping_ = false;
    bool inputEnded_ = false;
    int surfaces_ = 0;
    // What the screen shown last printed: its number, header and rows.
    int shownSurface_ = 0;
    std::string shownHeader_;
    std::vector<std::string> shownRows_;
};

// The display in use when it is the line mode; null on the full screen.
LineMode* lineMode();

// The rows of `after` that are new against `before`, in order: those outside
// the longest run of rows the two have in common in the same order. A
// scrolled list gives the rows scrolled in, a changed field its new row.
std::vector<std::string> newRows(const std::vector<std::string>& before, const std::vector<std::string>& after);

// The line as the line mode takes it: a carriage return before the line
// break dropped, control characters but tab dropped, and at most as long as
// a command line may be, cut between characters.
std::string takenLine(const std::string& raw);
