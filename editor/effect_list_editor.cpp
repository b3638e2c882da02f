#include "editor/effect_list_editor.h"

#include <memory>

#include "editor/effect_editor.h"
#include "editor/effect_list.h"
#include "ui/draw.h"

EffectListEditor::EffectListEditor(Authoring& authoring, DungeonEntity& holder, const char* title)
    : EditorScreen(authoring), holder_(holder), title_(title), editing_(authoring, holder) {}

void EffectListEditor::fillEditorCommands() {
    addCommand("add", &EffectListEditor::handleAdd);
    addCommand("del", &EffectListEditor::handleDel);
    addCommand("set", &EffectListEditor::handleSet);
    addCommand("edit", &EffectListEditor::handleEdit);
}

void EffectListEditor::drawHeader() {
    beginDraw();
    const DungeonEntity* object = holder_.parent;
    drawBreadcrumbHeader(windows.header, 3, title_, nameOf(object ? object->parent : nullptr), nameOf(object),
                         holder_.getName());
}

void EffectListEditor::addEffectLines() {
    paneLines.push_back("[Add/Del/Edit #](Effect):");
    ::addEffectLines(paneLines, effectsShown());
}

Outcome EffectListEditor::editEffect(DungeonEffect& effect) {
    return Outcome::open(std::make_unique<EffectEditor>(authoring, effect));
}

Outcome EffectListEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return Outcome::reply("What do you want to add?");
    const std::string kind = toLowerCopy(words[1]);
    if (kind == "effect") return editEffect(appendEffect(joinWords(words, 2, ' ')));
    return addOther(kind, words);
}

Outcome EffectListEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return Outcome::reply("What do you want to delete?");
    const std::string kind = toLowerCopy(words[1]);
    if (kind != "effect") return deleteOther(kind, words);
    if (words.size() >= 3) {
        DungeonEffect* effect = entryAtPosition(effectsShown(), words[2]);
        if (effect && !destroyUnlessOpen(authoring, effect)) return Outcome::reply(openElsewhereReply);
    }
    return Outcome::changed();
}

Outcome EffectListEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return Outcome::reply("What do you want to set?");
    if (words.size() < 3) return Outcome::reply("Please supply the value directly in the command.");
    return setHolderField(toLowerCopy(words[1]), words);
}

Outcome EffectListEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return Outcome::reply("What do you want to edit?");
    if (toLowerCopy(words[1]) == "output")
        return editTextField(world, std::string("Output For ") + title_ + ":" + holder_.getName(), output());
    if (words.size() >= 3 && toLowerCopy(words[1]) == "effect")
        if (DungeonEffect* effect = entryAtPosition(effectsShown(), words[2])) return editEffect(*effect);
    return Outcome::changed();
}

Outcome EffectListEditor::addOther(const std::string&, const WordList&) { return Outcome::changed(); }

Outcome EffectListEditor::deleteOther(const std::string&, const WordList&) { return Outcome::changed(); }
