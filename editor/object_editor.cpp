#include "editor/object_editor.h"

#include <curses.h>

#include "editor/action_editor.h"
#include "editor/editing.h"
#include "editor/trigger_editor.h"
#include "ui/color.h"
#include "ui/draw.h"
#include "ui/text_editor.h"
#include "ui/window.h"
#include "world/lookup.h"

namespace {

const char* const notHereReply = "I don't see that here.";
const char* const cannotEditReply = "I don't know how to edit that.";
const char* const cannotDeleteReply = "I don't know how to delete that";
const char* const whichObjectToEditReply = "Which object do you want to edit?";
const char* const whichObjectToDeleteReply = "Which object do you want to delete?";

// Room for the label in front of a shortened description.
constexpr int descriptionMargin = 20;

// The third crumb: what the object holds, at a glance. Entries a file could
// not link are left out.
std::string contentsSummary(const std::vector<DungeonObject*>& contents) {
    const DungeonObject* first = nullptr;
    for (const DungeonObject* o : contents) {
        if (!o) continue;
        if (first) return first->getName() + " ...";
        first = o;
    }
    return first ? first->getName() : "empty";
}

// Entries a file could not link hold nothing.
bool holdsAny(const std::vector<DungeonObject*>& list) {
    for (const DungeonObject* o : list)
        if (o) return true;
    return false;
}

template <class T>
void addListLines(std::vector<std::string>& lines, const char* label, const std::vector<T*>& list) {
    lines.push_back(label);
    for (const T* e : list)
        if (e) lines.push_back("  " + e->getName());
}

std::string flagLine(const char* label, bool flag) { return std::string(label) + yesNo(flag); }

}  // namespace

void ObjectEditor::run(DungeonObject& object) {
    EditingScope scope(object);
    object_ = &object;
    runLoop({});
}

void ObjectEditor::fillCommandMap() {
    addCommand("edit", &ObjectEditor::handleEdit);
    addCommand("set", &ObjectEditor::handleSet);
    addCommand("add", &ObjectEditor::handleAdd);
    addCommand("del", &ObjectEditor::handleDel);
    addCommand("exit", &ObjectEditor::handleExit);
}

void ObjectEditor::draw() {
    beginDraw();
    drawBreadcrumbHeader(windows.header, 2, "Object", nameOf(object_->parent), object_->getName(),
                         contentsSummary(object_->contents));
    setColour(windows.body, colorPair(COLOR_WHITE, COLOR_BLACK));
    paneLines.push_back("[Add/Del/Set](Name):" + joinedNames(*object_));
    paneLines.push_back("[Edit](Desc):" + shortenedDescription(object_->description,
                                                              static_cast<unsigned>(COLS - descriptionMargin)));
    paneLines.push_back(flagLine("[Set](Openable)[T/F]:", object_->canOpen));
    paneLines.push_back(flagLine("[Set](Open)[T/F]:", object_->isOpen));
    if (object_->isOpen || object_->canOpen) addListLines(paneLines, "[Add/Del/Edit](Contents):", object_->contents);
    paneLines.push_back(flagLine("[Set](Surface)[T/F]", object_->isSurface));
    if (object_->isSurface) addListLines(paneLines, "[Add/Del/Edit](OnTop):", object_->ontops);
    addListLines(paneLines, "[Add/Del/Edit](Action):", object_->actions);
    addListLines(paneLines, "[Add/Del/Edit](Trigger):", object_->triggers);
    paneLines.push_back("[Set](Durability):" + std::to_string(object_->durability));
    paneLines.push_back(flagLine("[Set](Takeable)[T/F]:", object_->canTake));
    paneLines.push_back(flagLine("[Set](Light)[T/F]:", object_->isLight));
    drawPane();
    refreshWindow(windows.body);
}

void ObjectEditor::openNested() { closeWindows(); }

std::string ObjectEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return "What do you want to set?";
    if (words.size() < 3) return "Please supply the value directly in the command.";
    const std::string field = toLowerCopy(words[1]);
    const std::string text = joinWords(words, 2, ' ');
    const bool flag = parseBool(words[2]);
    if (field == "name") {
        object_->setName(text);
    } else if (field == "description" || field == "desc") {
        object_->description = text;
    } else if (field == "surface") {
        if (!flag && holdsAny(object_->ontops)) return "Remove all objects first";
        object_->isSurface = flag;
    } else if (field == "durability") {
        if (!leadingInteger(words[2], object_->durability)) return badNumberReply;
    } else if (field == "takeable") {
        object_->canTake = flag;
    } else if (field == "openable") {
        object_->canOpen = flag;
    } else if (field == "open") {
        object_->isOpen = flag;
    } else if (field == "light") {
        object_->isLight = flag;
    } else {
        return "I don't know how to set that.";
    }
    return redrawn();
}

std::string ObjectEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return "What do you want to edit?";
    const std::string kind = toLowerCopy(words[1]);
    if (kind == "name") return handleSet(words);
    if (kind == "description" || kind == "desc") {
        openNested();
        object_->description =
            TextEditor().edit("Editing Description For Object:" + object_->getName(), object_->description);
        return redrawn();
    }
    if (kind == "contents") return editHeldObject(words, object_->contents);
    if (kind == "ontop") return editHeldObject(words, object_->ontops);
    if (kind == "action") {
        if (words.size() < 3) return "Which action do you want to edit?";
        DungeonAction* action = findByName(joinWords(words, 2, ' '), object_->actions);
        if (!action) return notHereReply;
        openNested();
        ActionEditor().run(*action);
        return redrawn();
    }
    if (kind == "trigger") {
        DungeonTrigger* trigger = triggerAt(words);
        if (!trigger) return cannotEditReply;
        openNested();
        TriggerEditor().run(*trigger);
        return redrawn();
    }
    return cannotEditReply;
}

std::string ObjectEditor::editHeldObject(const WordList& words, const std::vector<DungeonObject*>& list) {
    if (words.size() < 3) return whichObjectToEditReply;
    DungeonObject* found = findByName(joinWords(words, 2, ' '), list);
    if (!found) return notHereReply;
    openNested();
    ObjectEditor().run(*found);
    return redrawn();
}

std::string ObjectEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return "What do you want to add?";
    const std::string kind = toLowerCopy(words[1]);
    const std::string name = joinWords(words, 2, ' ');
    if (kind == "name") {
        const std::string reply = addNameFrom(words, *object_);
        return reply.empty() ? redrawn() : reply;
    }
    if (kind == "action") {
        if (words.size() < 3) return "Provide a string to name the action.";
        auto* action = new DungeonAction();
        action->setName(name);
        action->parent = object_;
        object_->actions.push_back(action);
        openNested();
        ActionEditor().run(*action);
        return redrawn();
    }
    if (kind == "trigger") {
        auto* trigger = new DungeonTrigger();
        trigger->parent = object_;
        object_->triggers.push_back(trigger);
        openNested();
        TriggerEditor().run(*trigger);
        return redrawn();
    }
    if (kind == "contents") return addHeldObject(words, object_->contents);
    if (kind == "ontop") return addHeldObject(words, object_->ontops);
    return "I don't know how to add that";
}

std::string ObjectEditor::addHeldObject(const WordList& words, std::vector<DungeonObject*>& list) {
    auto* object = new DungeonObject();
    object->parent = object_;
    object->addName(joinWords(words, 2, ' '));
    openNested();
    ObjectEditor().run(*object);
    list.push_back(object);
    return redrawn();
}

std::string ObjectEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return "What do you want to delete?";
    const std::string kind = toLowerCopy(words[1]);
    const std::string name = joinWords(words, 2, ' ');
    DungeonEntity* doomed = nullptr;
    if (kind == "name") {
        const std::string reply = deleteNameFrom(words, *object_);
        return reply.empty() ? redrawn() : reply;
    }
    if (kind == "action") {
        if (words.size() < 3) return "Provide an alias to delete.";
        doomed = findByName(name, object_->actions);
        if (!doomed) return "That doesn't seem to exit.";
    } else if (kind == "contents" || kind == "ontop") {
        if (words.size() < 3) return whichObjectToDeleteReply;
        doomed = findByName(name, kind == "contents" ? object_->contents : object_->ontops);
        if (!doomed) return notHereReply;
    } else if (kind == "trigger") {
        doomed = triggerAt(words);
        if (!doomed) return cannotDeleteReply;
    } else {
        return cannotDeleteReply;
    }
    if (!destroyUnlessOpen(doomed)) return openElsewhereReply;
    return redrawn();
}

DungeonTrigger* ObjectEditor::triggerAt(const WordList& words) const {
    if (words.size() < 3) return nullptr;
    size_t listed = 0;
    for (const DungeonTrigger* t : object_->triggers)
        if (t) ++listed;
    const std::string word = joinWords(words, 2, ' ');
    size_t position = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return nullptr;
        position = position * 10 + static_cast<size_t>(c - '0');
        if (position > listed) return nullptr;
    }
    if (position == 0) return nullptr;
    for (DungeonTrigger* t : object_->triggers)
        if (t && --position == 0) return t;
    return nullptr;
}

std::string ObjectEditor::handleExit(const WordList&) { return "exit"; }
