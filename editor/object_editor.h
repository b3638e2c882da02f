// Edits one object: names, description, flags, durability, what lies inside
// and on top, its actions and triggers.
#pragma once

#include <vector>

#include "editor/editing.h"
#include "editor/editor_screen.h"

class ObjectEditor : public EditorScreen {
public:
    ObjectEditor(Authoring& authoring, DungeonObject& object);

private:
    void draw() override;
    void fillEditorCommands() override;
    std::vector<TextField> textFields() override;
    const DungeonEntity* shownEntity() const override { return &object_; }

    Outcome handleSet(const WordList& words);
    Outcome handleEdit(const WordList& words);
    Outcome handleAdd(const WordList& words);
    Outcome handleDel(const WordList& words);

    // Opens a nested object editor on the named object of the list.
    Outcome editHeldObject(const WordList& words, const std::vector<DungeonObject*>& list);
    // Puts a new object held by this one into the list and edits it.
    Outcome addHeldObject(const WordList& words, std::vector<DungeonObject*>& list);
    Outcome setStart(const std::string& word);
    // The trigger the line names by its place among the listed triggers.
    DungeonTrigger* triggerAt(const WordList& words) const;

    DungeonObject& object_;
    EditingScope editing_;
};
