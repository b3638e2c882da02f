/*
 * Runs the commands that holders of effects have in common, leaving the differences to virtual
 * functions. A derived editor supplies the effect list, the conditions, the output text and the
 * help lines; the handlers here parse the line, act on those, and pass unknown kinds and fields on
 * to the derived class. Effects are picked by their position in effectsShown(), the same list that
 * is drawn, so both must keep the same order.
 */
#include "editor/effect_list_editor.h"

#include <memory>

#include "editor/condition_list.h"
#include "editor/effect_editor.h"
#include "editor/effect_list.h"

EffectListEditor::EffectListEditor(Authoring& authoring, DungeonEntity& holder, const char* title)
    : EditorScreen(authoring), holder_(holder), title_(title), editing_(authoring, holder) {}

void EffectListEditor::fillEditorCommands() {
    const CommandsHelp help = commandsHelp();
    addCommand("set", &EffectListEditor::handleSet, help.set);
    // setMore defaults to null, and a holder that leaves it so gets a single help line for "set".
    if (help.setMore) addHelpLine("set", help.setMore);
    addCommand("edit", &EffectListEditor::handleEdit, help.edit);
    addCommand("add", &EffectListEditor::handleAdd, help.add);
    addCommand("del", &EffectListEditor::handleDel, help.del);
}

std::vector<TextField> EffectListEditor::textFields() {
    // The output comes first and the holder's further texts follow. The entries are moved from the
    // temporary vector, which the loop keeps alive until it ends.
    std::vector<TextField> fields{
        {{"output"}, std::string("Output For ") + title_ + ":" + holder_.getName(), &output()}};
    for (TextField& other : otherTextFields()) fields.push_back(std::move(other));
    return fields;
}

std::vector<TextField> EffectListEditor::otherTextFields() { return {}; }

void EffectListEditor::drawHeader() {
    beginDraw();
    const DungeonEntity* object = holder_.parent;
    breadcrumbHeader(3, title_, nameOf(object ? object->parent : nullptr), nameOf(object),
                         holder_.getName());
}

void EffectListEditor::addEffectLines() {
    // The call that follows needs its leading "::", because inside the class the plain name finds
    // this member, which takes no arguments, and hides the free function.
    paneLines.push_back("[Add/Del/Edit #](Effect):");
    ::addEffectLines(paneLines, effectsShown());
    addConditionLines(paneLines, conditions());
}

Outcome EffectListEditor::editEffect(DungeonEffect& effect) {
    return Outcome::open(std::make_unique<EffectEditor>(authoring, effect));
}

Outcome EffectListEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(addWhatReply);
    const std::string kind = toLowerCopy(words[1]);
    // The effect is already in the holder's list when its editor opens. A type text that names
    // nothing still adds an effect, of the default type.
    if (kind == "effect") return editEffect(appendEffect(joinWords(words, 2, ' ')));
    if (kind == "condition") return addCondition(authoring, holder_, conditions(), words);
    return addOther(kind, words);
}

Outcome EffectListEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(deleteWhatReply);
    const std::string kind = toLowerCopy(words[1]);
    if (kind == "condition") return deleteCondition(authoring, conditions(), words);
    if (kind != "effect") return deleteOther(kind, words);
    // A missing number, or one that matches no entry, deletes nothing and just redraws. Only an
    // effect that destroyUnlessOpen declines to destroy gives a reply.
    if (words.size() >= 3) {
        DungeonEffect* effect = entryAtPosition(effectsShown(), words[2]);
        if (effect && !destroyUnlessOpen(authoring, effect)) return Outcome::reply(openElsewhereReply);
    }
    return Outcome::changed();
}

Outcome EffectListEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(setWhatReply);
    // Checked before the field is looked at, so setHolderField can read words[2] without testing
    // the size.
    if (words.size() < 3) return Outcome::reply(valueInLineStopReply);
    // Text fields are tried first, so setHolderField receives only the fields that textFields()
    // does not cover.
    if (auto set = setTextFieldFrom(words)) return std::move(*set);
    return setHolderField(toLowerCopy(words[1]), words);
}

Outcome EffectListEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(editWhatReply);
    if (auto opened = editTextFieldFrom(words)) return std::move(*opened);
    if (toLowerCopy(words[1]) == "condition") return editCondition(authoring, conditions(), words);
    // The nested test leaves a missing or unmatched number to the plain redraw at the end, as an
    // unknown kind does.
    if (words.size() >= 3 && toLowerCopy(words[1]) == "effect")
        if (DungeonEffect* effect = entryAtPosition(effectsShown(), words[2])) return editEffect(*effect);
    return Outcome::changed();
}

Outcome EffectListEditor::addOther(const std::string&, const WordList&) { return Outcome::changed(); }

Outcome EffectListEditor::deleteOther(const std::string&, const WordList&) { return Outcome::changed(); }
