// What every editor adds to the command loop: each command line's change to
// the world is recorded, and "undo" and "redo" walk the record.
#pragma once

#include "editor/editing.h"
#include "ui/command_screen.h"

class EditorScreen : public CommandScreen {
protected:
    explicit EditorScreen(Authoring& authoring, LoopStyle style = {})
        : CommandScreen(style), authoring(authoring), world(authoring.world) {}

    // The editor's own commands.
    virtual void fillEditorCommands() = 0;

    Authoring& authoring;
    World& world;

private:
    void fillCommandMap() final;
    bool recordsChanges() const final { return true; }
    void commandBegins(const std::string& what) final;
    void commandEnds() final;

    Outcome handleUndo(const WordList& words);
    Outcome handleRedo(const WordList& words);
};
