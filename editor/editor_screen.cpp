#include "editor/editor_screen.h"

#include "editor/editing.h"
#include "world/journal.h"

void EditorScreen::fillCommandMap() {
    addCommand("undo", &EditorScreen::handleUndo);
    addCommand("redo", &EditorScreen::handleRedo);
    fillEditorCommands();
}

namespace {

// The field the line's second word names.
const TextField* fieldNamedBy(const std::vector<TextField>& fields, const WordList& words) {
    return words.size() < 2 ? nullptr : textFieldNamed(fields, toLowerCopy(words[1]));
}

}  // namespace

std::vector<TextField> EditorScreen::textFields() { return {}; }

std::optional<Outcome> EditorScreen::setTextFieldFrom(const WordList& words) {
    const std::vector<TextField> fields = textFields();
    if (const TextField* field = fieldNamedBy(fields, words)) return setTextField(*field, words);
    return std::nullopt;
}

std::optional<Outcome> EditorScreen::editTextFieldFrom(const WordList& words) {
    const std::vector<TextField> fields = textFields();
    if (const TextField* field = fieldNamedBy(fields, words)) return editTextField(*field);
    return std::nullopt;
}

void EditorScreen::commandBegins(const std::string& what) { openChange(what); }

void EditorScreen::commandEnds() { closeChange(); }

// Neither may take away what an editor still shows.
Outcome EditorScreen::handleUndo(const WordList&) {
    if (anyOpenInEditor(removedByUndo())) return Outcome::reply(undoWouldCloseReply);
    const auto undone = undoChange();
    if (!undone) return Outcome::reply(nothingToUndoReply);
    return Outcome::changed(undoneReply(*undone));
}

Outcome EditorScreen::handleRedo(const WordList&) {
    if (anyOpenInEditor(removedByRedo())) return Outcome::reply(undoWouldCloseReply);
    const auto redone = redoChange();
    if (!redone) return Outcome::reply(nothingToRedoReply);
    return Outcome::changed(redoneReply(*redone));
}
