#include "editor/editor_screen.h"

#include "editor/editing.h"
#include "world/journal.h"

void EditorScreen::fillCommandMap() {
    addCommand("undo", &EditorScreen::handleUndo);
    addCommand("redo", &EditorScreen::handleRedo);
    fillEditorCommands();
}

void EditorScreen::commandBegins(const std::string& what) { openChange(world, what); }

void EditorScreen::commandEnds() { closeChange(world); }

// Neither may take away what an editor still shows.
Outcome EditorScreen::handleUndo(const WordList&) {
    if (anyOpenInEditor(authoring, removedByUndo(world))) return Outcome::reply(undoWouldCloseReply);
    const auto undone = undoChange(world);
    if (!undone) return Outcome::reply(nothingToUndoReply);
    return Outcome::changed(undoneReply(*undone));
}

Outcome EditorScreen::handleRedo(const WordList&) {
    if (anyOpenInEditor(authoring, removedByRedo(world))) return Outcome::reply(undoWouldCloseReply);
    const auto redone = redoChange(world);
    if (!redone) return Outcome::reply(nothingToRedoReply);
    return Outcome::changed(redoneReply(*redone));
}
