// Edits one exit: its names, where it leads, whether it is a door and the
// door's texts. Leaving with "edit room" hands the destination back, so the
// room editor can carry on there.
#pragma once

#include "editor/editing.h"
#include "editor/editor_screen.h"

class ExitEditor : public EditorScreen {
public:
    // The screen's result is the destination when the user leaves with
    // "edit room" (none when it has none), and none after "exit".
    ExitEditor(Authoring& authoring, DungeonExit& exit);

private:
    void draw() override;
    void fillEditorCommands() override;
    std::vector<TextField> textFields() override;
    const DungeonEntity* shownEntity() const override { return &exit_; }

    Outcome handleEdit(const WordList& words);
    Outcome handleSet(const WordList& words);
    Outcome handleAdd(const WordList& words);
    Outcome handleDel(const WordList& words);

    Outcome chooseDestination();
    Outcome setDestination(const WordList& words);
    Outcome addWayBack(const WordList& words);

    DungeonExit& exit_;
    EditingScope editing_;
};
