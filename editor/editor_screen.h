// What every editor adds to the command loop: each command line's change to
// the world is recorded, and "undo" and "redo" walk the record; "save" saves
// the world, and "room" leaves every editor at once for the room editor.
#pragma once

#include <optional>
#include <vector>

#include "editor/editing.h"
#include "editor/save_command.h"
#include "ui/command_screen.h"

class EditorScreen : public CommandScreen {
protected:
    explicit EditorScreen(Authoring& authoring, LoopStyle style = {})
        : CommandScreen(style), authoring(authoring), world(authoring.world), save_(authoring.world) {}

    // The editor's own commands.
    virtual void fillEditorCommands() = 0;
    // What the editor shows, whose room the room editor goes to on "room";
    // none by default.
    virtual const DungeonEntity* shownEntity() const;
    // "exit" leads back to the screen the editor was opened from.
    const char* exitHelp() const override;
    // On the way back to the room editor the editor closes too, naming the
    // room of what it shows when the screen above named none.
    Outcome backTowardsRoomEditor(const ScreenResult& result) override;
    // The texts of the edited entity, which "set" and "edit" reach by the
    // same step on every editor; none by default.
    virtual std::vector<TextField> textFields();
    // "set WORD TEXT" and "edit WORD" when the line's second word names one
    // of the text fields; nothing when it names none.
    std::optional<Outcome> setTextFieldFrom(const WordList& words);
    std::optional<Outcome> editTextFieldFrom(const WordList& words);

    Authoring& authoring;
    World& world;

private:
    void fillCommandMap() final;
    bool recordsChanges() const final { return true; }
    void commandBegins(const std::string& what) final;
    void commandEnds() final;

    Outcome handleUndo(const WordList& words);
    Outcome handleRedo(const WordList& words);
    Outcome handleSave(const WordList& words);
    // "room": closes on the way back to the room editor.
    Outcome handleBackToRoomEditor(const WordList& words);
    DungeonRoom* roomOfShown() const;

    SaveCommand save_;
};
