#include "editor/object_editor.h"

#include "editor/action_editor.h"
#include "editor/trigger_editor.h"
#include "world/lookup.h"

void ObjectEditor::run(DungeonObject& object) {
    object_ = &object;
    runLoop({});
}

void ObjectEditor::fillCommandMap() {
    addCommand("add", &ObjectEditor::handleAdd);
    addCommand("edit", &ObjectEditor::handleEdit);
    addCommand("exit", &ObjectEditor::handleExit);
}

void ObjectEditor::draw() {
    beginDraw();
    drawPane();
}

std::string ObjectEditor::handleAdd(const WordList& words) {
    if (words.size() >= 3 && words[1] == "action") {
        auto* action = new DungeonAction();
        action->setName(joinWords(words, 2, ' '));
        action->parent = object_;
        object_->actions.push_back(action);
        ActionEditor().run(*action);
    } else if (words.size() >= 2 && words[1] == "trigger") {
        auto* trigger = new DungeonTrigger();
        trigger->parent = object_;
        object_->triggers.push_back(trigger);
        TriggerEditor().run(*trigger);
    }
    draw();
    return "";
}

std::string ObjectEditor::handleEdit(const WordList& words) {
    if (words.size() >= 3 && words[1] == "action")
        if (DungeonAction* action = findByName(joinWords(words, 2, ' '), object_->actions))
            ActionEditor().run(*action);
    draw();
    return "";
}

std::string ObjectEditor::handleExit(const WordList&) { return "exit"; }
