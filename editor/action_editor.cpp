#include "editor/action_editor.h"

#include <curses.h>

#include "editor/editing.h"
#include "editor/effect_editor.h"
#include "editor/effect_list.h"
#include "ui/color.h"
#include "ui/draw.h"
#include "ui/window.h"
#include "world/lookup.h"

void ActionEditor::run(DungeonAction& action) {
    const EditingScope scope(action);
    action_ = &action;
    runLoop({});
}

void ActionEditor::fillCommandMap() {
    addCommand("add", &ActionEditor::handleAdd);
    addCommand("del", &ActionEditor::handleDel);
    addCommand("set", &ActionEditor::handleSet);
    addCommand("edit", &ActionEditor::handleEdit);
    addCommand("exit", &ActionEditor::handleExit);
}

void ActionEditor::draw() {
    beginDraw();
    const DungeonEntity* object = action_->parent;
    drawBreadcrumbHeader(windows.header, 3, "Action", nameOf(object ? object->parent : nullptr), nameOf(object),
                         action_->getName());
    setColour(windows.body, colorPair(COLOR_WHITE, COLOR_BLACK));
    paneLines.push_back("[Add/Del/Set](Name):" + joinedNames(*action_));
    paneLines.push_back("[Set](Output):" + action_->output);
    paneLines.push_back(std::string("[Set](Held):") + yesNo(action_->needToHold));
    paneLines.push_back("[Add/Del/Edit #](Effect):");
    addEffectLines(paneLines, shownEffects(action_->effects));
    drawPane();
    refreshWindow(windows.body);
}

std::string ActionEditor::editEffect(DungeonEffect& effect) {
    closeWindows();
    EffectEditor().run(effect);
    return redrawn();
}

std::string ActionEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return "What do you want to add?";
    const std::string kind = toLowerCopy(words[1]);
    const std::string text = joinWords(words, 2, ' ');
    if (kind == "name") {
        if (std::string reply = addNameFrom(words, *action_); !reply.empty()) return reply;
    } else if (kind == "effect") {
        return editEffect(appendEffect(*action_, action_->effects, text));
    }
    return redrawn();
}

std::string ActionEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return "What do you want to delete?";
    const std::string kind = toLowerCopy(words[1]);
    if (kind == "name") {
        if (std::string reply = deleteNameFrom(words, *action_); !reply.empty()) return reply;
    } else if (kind == "effect" && words.size() >= 3) {
        DungeonEffect* effect = effectAtPosition(shownEffects(action_->effects), words[2]);
        if (effect && !destroyUnlessOpen(effect)) return openElsewhereReply;
    }
    return redrawn();
}

std::string ActionEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return "What do you want to set?";
    if (words.size() < 3) return "Please supply the value directly in the command.";
    const std::string field = toLowerCopy(words[1]);
    if (field == "name")
        action_->setName(joinWords(words, 2, ' '));
    else if (field == "output")
        action_->output = joinWords(words, 2, ' ');
    else if (field == "held")
        action_->needToHold = parseBool(words[2]);
    return redrawn();
}

std::string ActionEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return "What do you want to edit?";
    if (words.size() >= 3 && toLowerCopy(words[1]) == "effect")
        if (DungeonEffect* effect = effectAtPosition(shownEffects(action_->effects), words[2]))
            return editEffect(*effect);
    return redrawn();
}

std::string ActionEditor::handleExit(const WordList&) { return "exit"; }
