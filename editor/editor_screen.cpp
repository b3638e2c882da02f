/*
 * Supplies what the editors have in common: undo, redo, save, the way back to the room editor, and
 * the handling of text fields. A derived editor adds its own commands and may name the entity it
 * shows and its text fields; the defaults are none of either. Every command is framed by
 * commandBegins and commandEnds, which open and close one change in the journal. Undo and redo
 * first consult the list of open entities that all screens share.
 */
#include "editor/editor_screen.h"

#include "editor/editing.h"
#include "world/journal.h"
#include "world/places.h"

void EditorScreen::fillCommandMap() {
    // The editor's own commands must come first, because the check below looks for a "room"
    // command among them and leaves it in place if there is one.
    fillEditorCommands();
    addCommand("undo", &EditorScreen::handleUndo, commandHelp::undo);
    addCommand("redo", &EditorScreen::handleRedo, commandHelp::redo);
    addCommand("save", &EditorScreen::handleSave, commandHelp::save);
    if (!knowsCommand(backToRoomEditorWord))
        addCommand(backToRoomEditorWord, &EditorScreen::handleBackToRoomEditor, commandHelp::room);
}

const DungeonEntity* EditorScreen::shownEntity() const { return nullptr; }

DungeonRoom* EditorScreen::roomOfShown() const {
    const DungeonEntity* shown = shownEntity();
    PlaceFinder places(world);
    // A screen that shows no entity has no room, and the way back then names none.
    return shown ? roomOf(*shown, places) : nullptr;
}

const char* EditorScreen::exitHelp() const { return commandHelp::backExit; }

Outcome EditorScreen::backTowardsRoomEditor(const ScreenResult& result) {
    return passTowardsRoomEditor(result, roomOfShown());
}

Outcome EditorScreen::handleBackToRoomEditor(const WordList&) { return closeTowardsRoomEditor(roomOfShown()); }

// A save changes nothing that undo could take back.
Outcome EditorScreen::handleSave(const WordList& words) { return save_.saveNamedOrOwn(words); }

namespace {

// The field the line's second word names.
const TextField* fieldNamedBy(const std::vector<TextField>& fields, const WordList& words) {
    return words.size() < 2 ? nullptr : textFieldNamed(fields, toLowerCopy(words[1]));
}

}  // namespace

std::vector<TextField> EditorScreen::textFields() { return {}; }

std::optional<Outcome> EditorScreen::setTextFieldFrom(const WordList& words) {
    // Kept in a local because the field found below is a pointer into this list; a temporary would
    // be gone by the time it is used.
    const std::vector<TextField> fields = textFields();
    if (const TextField* field = fieldNamedBy(fields, words)) return setTextField(world, *field, words);
    return std::nullopt;
}

std::optional<Outcome> EditorScreen::editTextFieldFrom(const WordList& words) {
    const std::vector<TextField> fields = textFields();
    // The list dies on return while the text editor is still to run. That works because the
    // field's string belongs to the entity, not to the list.
    if (const TextField* field = fieldNamedBy(fields, words)) return editTextField(world, *field);
    return std::nullopt;
}

void EditorScreen::commandBegins(const std::string& what) {
    // Each call needs a matching commandEnds, which closes the change opened here.
    save_.lineBegins();
    openChange(world, what);
}

void EditorScreen::commandEnds() { closeChange(world); }

// Neither may take away what an editor still shows.
Outcome EditorScreen::handleUndo(const WordList&) {
    // Asked before the undo, while a refusal can still leave the world as it is. An undo that
    // takes back an addition removes the added entity, which an outer screen may be showing.
    if (anyOpenInEditor(authoring, removedByUndo(world))) return Outcome::reply(undoWouldCloseReply);
    const auto undone = undoChange(world);
    if (!undone) return Outcome::reply(nothingToUndoReply);
    return Outcome::changed(undoneReply(*undone));
}

Outcome EditorScreen::handleRedo(const WordList&) {
    // A redo can remove entities as well, for instance when it repeats a deletion that was undone.
    if (anyOpenInEditor(authoring, removedByRedo(world))) return Outcome::reply(undoWouldCloseReply);
    const auto redone = redoChange(world);
    if (!redone) return Outcome::reply(nothingToRedoReply);
    return Outcome::changed(redoneReply(*redone));
}
