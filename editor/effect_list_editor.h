// What the action editor and the trigger editor share: the header that names
// the holder's object and room, and the commands on the holder's effects
// ("add effect TYPE", "edit effect N", "del effect N"), which open the
// effect editor or destroy an effect, and on its conditions ("add condition
// TYPE", "edit condition N", "del condition N"). Each supplies its own fields.
#pragma once

#include <string>
#include <vector>

#include "editor/editing.h"
#include "editor/editor_screen.h"

class EffectListEditor : public EditorScreen {
protected:
    EffectListEditor(Authoring& authoring, DungeonEntity& holder, const char* title);

    // "set FIELD VALUE" once the line has a field and a value.
    virtual Outcome setHolderField(const std::string& field, const WordList& words) = 0;
    // "add KIND ..." and "del KIND ..." for a kind other than effect; a
    // quiet redraw unless the holder knows the kind.
    virtual Outcome addOther(const std::string& kind, const WordList& words);
    virtual Outcome deleteOther(const std::string& kind, const WordList& words);
    virtual std::vector<DungeonEffect*> effectsShown() const = 0;
    // The holder's output, set with "set output" and opened in the text
    // editor with "edit output".
    virtual std::string& output() = 0;
    virtual std::vector<DungeonCondition*>& conditions() = 0;
    // Further texts of the holder, beside the output.
    virtual std::vector<TextField> otherTextFields();
    // A new effect of the type the text names, in the holder's list.
    virtual DungeonEffect& appendEffect(const std::string& typeText) = 0;

    // The lines "help" gives for the commands on both, which name what the
    // holder has.
    struct CommandsHelp {
        const char* set;
        const char* edit;
        const char* add;
        const char* del;
        // A further line on "set", for a holder with more to set.
        const char* setMore = nullptr;
    };
    virtual CommandsHelp commandsHelp() const = 0;

    // Starts the redraw: fresh windows and the header.
    void drawHeader();
    // The effect label and one line per effect, then the conditions.
    void addEffectLines();

private:
    void fillEditorCommands() final;
    std::vector<TextField> textFields() final;
    const DungeonEntity* shownEntity() const final { return &holder_; }

    Outcome handleAdd(const WordList& words);
    Outcome handleDel(const WordList& words);
    Outcome handleSet(const WordList& words);
    Outcome handleEdit(const WordList& words);

    Outcome editEffect(DungeonEffect& effect);

    DungeonEntity& holder_;
    const char* title_;
    EditingScope editing_;
};
