// "save" on every command screen, the main menu's included: "save NAME"
// writes the world to NAME.json, first asking before it replaces a file that
// holds some other world; the same save as the very next line replaces it.
#pragma once

#include <string>

#include "text/words.h"
#include "ui/outcome.h"
#include "world/world.h"

class SaveCommand {
public:
    explicit SaveCommand(World& world) : world_(world) {}

    // Every line of the screen passes here before it is carried out, so that
    // a question holds for the very next line only; so does Escape, which
    // is no answer to one.
    void lineBegins();
    // "save NAME"; "save" alone asks for a name.
    Outcome saveNamed(const WordList& words);
    // As saveNamed, but "save" alone saves to the file the world was last
    // loaded from or saved to, and says which.
    Outcome saveNamedOrOwn(const WordList& words);

private:
    // Writes the world to the file the name stands for, after a notice,
    // since a large world takes seconds; with `namesTheFile` the reply to a
    // save that went well names the file.
    Outcome save(const std::string& name, bool namesTheFile);
    // Whether a save to the path must ask first: it would replace a file
    // that does not hold this world, and the line before was not the same
    // save asking.
    bool asksBeforeReplacing(const std::string& path);

    World& world_;
    // The file the last line's save asked about, and the one the line before
    // this one asked about (which this line's save may replace).
    std::string askedToReplace_;
    std::string mayReplace_;
};
