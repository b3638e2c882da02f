// What every editor adds to the command loop: each command line's change to
// the world is recorded, and "undo" and "redo" walk the record.
#pragma once

#include <optional>
#include <vector>

#include "editor/editing.h"
#include "ui/command_screen.h"

class EditorScreen : public CommandScreen {
protected:
    using CommandScreen::CommandScreen;

    // The editor's own commands.
    virtual void fillEditorCommands() = 0;
    // The texts of the edited entity, which "set" and "edit" reach by the
    // same step on every editor; none by default.
    virtual std::vector<TextField> textFields();
    // "set WORD TEXT" and "edit WORD" when the line's second word names one
    // of the text fields; nothing when it names none.
    std::optional<Outcome> setTextFieldFrom(const WordList& words);
    std::optional<Outcome> editTextFieldFrom(const WordList& words);

private:
    void fillCommandMap() final;
    bool recordsChanges() const final { return true; }
    void commandBegins(const std::string& what) final;
    void commandEnds() final;

    Outcome handleUndo(const WordList& words);
    Outcome handleRedo(const WordList& words);
};
