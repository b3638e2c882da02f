// Edits one effect of an action or trigger: its type, magnitude, the
// objects a transform brings or a move moves, what the newer types act on,
// their output, and the effect's conditions.
#pragma once

#include "editor/editing.h"
#include "editor/editor_screen.h"

class EffectEditor : public EditorScreen {
public:
    EffectEditor(Authoring& authoring, DungeonEffect& effect);

private:
    void draw() override;
    void fillEditorCommands() override;
    std::vector<TextField> textFields() override;
    const DungeonEntity* shownEntity() const override { return &effect_; }

    Outcome handleAdd(const WordList& words);
    Outcome handleDel(const WordList& words);
    Outcome handleSet(const WordList& words);
    Outcome handleEdit(const WordList& words);

    Outcome setMagnitude(const WordList& words);
    Outcome setEffectType(const WordList& words);
    // What the type acts on, by uid or name among what it may act on.
    Outcome setTarget(const WordList& words);
    Outcome pickObject();

    DungeonEffect& effect_;
    EditingScope editing_;
};
