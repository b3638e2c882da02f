/*
 * Turns typed lines such as "set open t" or "add action NAME" into changes to one dungeon object
 * and draws its present state as pane lines. In every handler the second word picks the field or
 * list. The handler then changes the object itself, passes the line to a shared helper, or opens a
 * nested editor on an entry of the list. What cannot be done is answered with a reply, a change
 * with Outcome::changed(). All handlers and draw() work on the same object_, a reference, so the
 * object must outlive the screen.
 */
#include "editor/object_editor.h"

#include <curses.h>

#include <memory>

#include "editor/action_editor.h"
#include "editor/trigger_editor.h"
#include "editor/variant_list.h"
#include "world/containers.h"
#include "world/lookup.h"

namespace {

// The third crumb: what the object holds, at a glance. Entries a file could
// not link are left out.
std::string contentsSummary(const std::vector<DungeonObject*>& contents) {
    // An object whose entries are all unlinked reads "empty", just like one with no entries. With
    // "coin" and "ring" inside, the crumb is "coin ...".
    const auto shown = shownEntries(contents);
    if (shown.empty()) return "empty";
    return shown.size() == 1 ? shown[0]->getName() : shown[0]->getName() + " ...";
}

std::string flagLine(const char* label, bool flag) { return std::string(label) + yesNo(flag); }

}  // namespace

// Both members are bound to this one object for the screen's whole life. Editing another object
// takes another ObjectEditor, unlike RoomEditor, which moves from room to room.
ObjectEditor::ObjectEditor(Authoring& authoring, DungeonObject& object)
    : EditorScreen(authoring), object_(object), editing_(authoring, object) {}

void ObjectEditor::fillEditorCommands() {
    addCommand("set", &ObjectEditor::handleSet, commandHelp::objectSet);
    addHelpLine("set", commandHelp::objectSetMore);
    addCommand("edit", &ObjectEditor::handleEdit, commandHelp::objectEdit);
    addCommand("add", &ObjectEditor::handleAdd, commandHelp::objectAdd);
    addCommand("del", &ObjectEditor::handleDel, commandHelp::objectDel);
}

// Either "description" or "desc" names the first field. The pointers lead straight to the object's
// own strings, and the titles take the name it has at the time of the call.
std::vector<TextField> ObjectEditor::textFields() {
    return {{{"description", "desc"}, "Editing Description For Object:" + object_.getName(), &object_.description},
            {{"lockedtext"}, "Locked Text For Object:" + object_.getName(), &object_.lockedText}};
}

void ObjectEditor::draw() {
    beginDraw();
    breadcrumbHeader(2, "Object", nameOf(object_.parent), object_.getName(),
                         contentsSummary(object_.contents));
    bodyColours(COLOR_WHITE, COLOR_BLACK);
    paneLines.push_back("[Add/Del/Set](Name):" + joinedNames(object_));
    paneLines.push_back(descriptionLine("[Edit](Desc):", object_.description));
    paneLines.push_back(flagLine("[Set](Openable)[T/F]:", object_.canOpen));
    paneLines.push_back(flagLine("[Set](Open)[T/F]:", object_.isOpen));
    // An object that is neither open nor openable gets no contents list, but the last crumb of the
    // header still sums its contents up, and add, edit and del accept "contents" regardless.
    if (object_.isOpen || object_.canOpen) addListLines(paneLines, "[Add/Del/Edit](Contents):", object_.contents);
    paneLines.push_back(flagLine("[Set](Surface)[T/F]", object_.isSurface));
    // handleSet refuses to clear the surface flag while linked entries lie on top, so clearing it
    // cannot make them vanish from the pane.
    if (object_.isSurface) addListLines(paneLines, "[Add/Del/Edit](OnTop):", object_.ontops);
    addListLines(paneLines, "[Add/Del/Edit](Action):", object_.actions);
    addListLines(paneLines, "[Add/Del/Edit](Trigger):", object_.triggers);
    paneLines.push_back("[Set](Durability):" + std::to_string(object_.durability));
    paneLines.push_back(flagLine("[Set](Takeable)[T/F]:", object_.canTake));
    paneLines.push_back(flagLine("[Set](Light)[T/F]:", object_.isLight));
    // What was added since shows once it is used.
    if (object_.isWearable || object_.startWorn)
        paneLines.push_back(flagLine("[Set](Wearable)[T/F]:", object_.isWearable));
    // Worn is tested first, so an object with both flags set reads "worn". With neither set the
    // line is left out.
    if (object_.startCarried || object_.startWorn)
        paneLines.push_back(std::string("[Set](Start)[no/carried/worn]:") + (object_.startWorn ? "worn" : "carried"));
    // One lock detail in use brings up all three lines: an unlocked object that has a key still
    // shows its locked flag and locked text.
    if (object_.isLocked || object_.key || !object_.lockedText.empty()) {
        paneLines.push_back(flagLine("[Set](Locked)[T/F]:", object_.isLocked));
        paneLines.push_back("[Set](Key):" + referenceName(object_.key));
        paneLines.push_back(fittedTextLine("[Set](LockedText):", object_.lockedText));
    }
    addVariantLines(paneLines, object_.descriptions);
}

// The value starts at the third word. Names use the whole rest of the line, so "set name old oak
// chest" gives "old oak chest", while flags, the number and the start word read words[2] alone and
// ignore what follows.
Outcome ObjectEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(setWhatReply);
    if (words.size() < 3) return Outcome::reply(valueInLineStopReply);
    const std::string field = toLowerCopy(words[1]);
    const std::string text = joinWords(words, 2, ' ');
    // A filled result means the line named one of textFields() and is settled; an empty one lets
    // the chain below try the field word.
    if (auto set = setTextFieldFrom(words)) return std::move(*set);
    if (field == "name") {
        renameEntity(world, object_, text);
    } else if (field == "surface") {
        // Only a word that reads as false is held back here. Entries that could not be linked do
        // not count, so they cannot block the change.
        if (parseBool(words[2]) == false && !shownEntries(object_.ontops).empty())
            return Outcome::reply(removeTopsFirstReply);
        return setFlag(world, object_.isSurface, words[2]);
    } else if (field == "durability") {
        return setNumber(world, object_.durability, words[2]);
    } else if (field == "takeable") {
        return setFlag(world, object_.canTake, words[2]);
    } else if (field == "openable") {
        return setFlag(world, object_.canOpen, words[2]);
    } else if (field == "open") {
        return setFlag(world, object_.isOpen, words[2]);
    } else if (field == "light") {
        return setFlag(world, object_.isLight, words[2]);
    } else if (field == "wearable") {
        return setFlag(world, object_.isWearable, words[2]);
    } else if (field == "locked") {
        return setFlag(world, object_.isLocked, words[2]);
    } else if (field == "key") {
        // Any object of the world can be the key, wherever it lies; entities of other kinds are
        // not offered as candidates.
        return setReferenceFrom(world, object_.key, words, entitiesOfKinds(world, {KindObject}));
    } else if (field == "start") {
        return setStart(words[2]);
    } else {
        return Outcome::reply(cannotSetStopReply);
    }
    // Only the name branch gets here, as the others return their own outcome.
    return Outcome::changed();
}

// Carried, worn (and so wearable), or neither, when a visit begins.
Outcome ObjectEditor::setStart(const std::string& word) {
    const std::string start = toLowerCopy(word);
    const bool carried = start == "carried";
    const bool worn = start == "worn";
    // Besides the two words, only one that parseBool reads as false is accepted, and it means
    // neither. The test comes before the first setField, so a refused word changes nothing.
    if (!carried && !worn && parseBool(word) != false) return Outcome::reply(startWordsReply);
    // Both flags are written each time, so at most one stays true: "worn" on a carried object
    // clears carried, then sets worn and wearable. Going back to "carried" leaves wearable set.
    setField(world, object_.startCarried, carried);
    setField(world, object_.startWorn, worn);
    if (worn) setField(world, object_.isWearable, true);
    return Outcome::changed();
}

Outcome ObjectEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(editWhatReply);
    const std::string kind = toLowerCopy(words[1]);
    // handleSet never looks at the first word, so "edit name lamp" renames exactly as "set name
    // lamp" does.
    if (kind == "name") return handleSet(words);
    if (auto opened = editTextFieldFrom(words)) return std::move(*opened);
    if (kind == "contents") return editHeldObject(words, object_.contents);
    if (kind == "ontop") return editHeldObject(words, object_.ontops);
    if (kind == "action") {
        if (words.size() < 3) return Outcome::reply(whichActionToEditReply);
        DungeonAction* action = findByName(joinWords(words, 2, ' '), object_.actions);
        if (!action) return Outcome::reply(notHereReply);
        return Outcome::open(std::make_unique<ActionEditor>(authoring, *action));
    }
    if (kind == "trigger") {
        DungeonTrigger* trigger = triggerAt(words);
        if (!trigger) return Outcome::reply(cannotEditStopReply);
        return Outcome::open(std::make_unique<TriggerEditor>(authoring, *trigger));
    }
    if (kind == "variant") return editVariant(authoring, object_.descriptions, words);
    return Outcome::reply(cannotEditStopReply);
}

// The search goes below the list itself: "edit contents coin" also finds a coin in a purse in this
// object. handleDel looks for the name in the list alone.
Outcome ObjectEditor::editHeldObject(const WordList& words, const std::vector<DungeonObject*>& list) {
    if (words.size() < 3) return Outcome::reply(whichObjectToEditReply);
    DungeonObject* found = findObjectAnywhere(list, joinWords(words, 2, ' '));
    if (!found) return Outcome::reply(notHereReply);
    return Outcome::open(std::make_unique<ObjectEditor>(authoring, *found));
}

Outcome ObjectEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(addWhatReply);
    const std::string kind = toLowerCopy(words[1]);
    const std::string name = joinWords(words, 2, ' ');
    if (kind == "name") {
        return addNameFrom(world, words, object_);
    }
    if (kind == "action") {
        if (words.size() < 3) return Outcome::reply(actionNameNeededReply);
        // The action is in the object's list before its editor opens, so leaving that editor at
        // once still keeps it.
        return Outcome::open(std::make_unique<ActionEditor>(authoring, makeIn(world, object_, object_.actions, name)));
    }
    if (kind == "trigger") {
        // A trigger is made without a name, so it is built here step by step instead of with
        // makeIn, and is later picked by its position. Its parent and its place in the list are
        // set before the editor opens.
        DungeonTrigger* trigger = createEntity<DungeonTrigger>(world);
        trigger->parent = &object_;
        appendToList(world, object_.triggers, trigger);
        return Outcome::open(std::make_unique<TriggerEditor>(authoring, *trigger));
    }
    if (kind == "contents") return addHeldObject(words, object_.contents);
    if (kind == "ontop") return addHeldObject(words, object_.ontops);
    if (kind == "variant") return addVariant(authoring, object_, object_.descriptions);
    return Outcome::reply(cannotAddReply);
}

Outcome ObjectEditor::addHeldObject(const WordList& words, std::vector<DungeonObject*>& list) {
    DungeonObject& made = makeIn(world, object_, list, joinWords(words, 2, ' '));
    return Outcome::open(std::make_unique<ObjectEditor>(authoring, made));
}

Outcome ObjectEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(deleteWhatReply);
    const std::string kind = toLowerCopy(words[1]);
    const std::string name = joinWords(words, 2, ' ');
    // Actions, held objects and triggers are only looked up in the branches and destroyed together
    // at the end. Names and variants are handled by their own helpers and return at once.
    DungeonEntity* doomed = nullptr;
    if (kind == "name") {
        return deleteNameFrom(world, words, object_);
    }
    if (kind == "action") {
        if (words.size() < 3) return Outcome::reply(actionNameToDeleteReply);
        doomed = findByName(name, object_.actions);
        if (!doomed) return Outcome::reply(noSuchActionReply);
    } else if (kind == "contents" || kind == "ontop") {
        if (words.size() < 3) return Outcome::reply(whichObjectToDeleteReply);
        doomed = findByName(name, kind == "contents" ? object_.contents : object_.ontops);
        if (!doomed) return Outcome::reply(notHereReply);
    } else if (kind == "trigger") {
        doomed = triggerAt(words);
        if (!doomed) return Outcome::reply(cannotDeleteReply);
    } else if (kind == "variant") {
        return deleteVariant(authoring, object_.descriptions, words);
    } else {
        return Outcome::reply(cannotDeleteReply);
    }
    // doomed is not null here, since each branch has already replied when it found nothing. A
    // false result means the entity was kept.
    if (!destroyUnlessOpen(authoring, doomed)) return Outcome::reply(openElsewhereReply);
    return Outcome::changed();
}

// Positions count the linked entries, not the raw slots: with an unlinked entry followed by A and
// B, A comes first. Null also stands for a missing position word, and both callers turn it into a
// reply.
DungeonTrigger* ObjectEditor::triggerAt(const WordList& words) const {
    if (words.size() < 3) return nullptr;
    return entryAtPosition(shownEntries(object_.triggers), joinWords(words, 2, ' '));
}
