/*
 * Edits a room by typed commands and walks through the dungeon, one screen showing room after
 * room. The handlers work on room_. Moves through an exit, to a named room or to a room handed
 * back by another screen all end in editRoom, which switches room_ and editing_ together. Objects,
 * creatures and exits open in nested editors, and where a nested screen's result matters, a
 * callback decides what happens next. startRoomEditor builds the root editor, the one that carries
 * on in the room when a nested screen heads back to the room editor.
 */
#include "editor/room_editor.h"

#include <algorithm>

#include "editor/check_screen.h"
#include "editor/creature_editor.h"
#include "editor/editing.h"
#include "editor/exit_editor.h"
#include "editor/object_editor.h"
#include "editor/object_list_screen.h"
#include "editor/room_list_screen.h"
#include "editor/room_map_screen.h"
#include "editor/variant_list.h"
#include "editor/world_editor.h"
#include "play/trial_visit.h"
#include "ui/draw.h"
#include "world/containers.h"
#include "world/lookup.h"
#include "world/registry.h"

RoomEditor::RoomEditor(Authoring& authoring, DungeonRoom& room, Place place)
    : EditorScreen(authoring, {.ignoresEmptyLines = true, .clearsStandardScreen = true}), place_(place) {
    // The first room is set the same way as later ones; until this call there is no room to edit.
    editRoom(room);
}

// The old scope ends before room_ changes and a new one starts on the new room, so the two agree
// once this returns. Assigning room_ alone would leave the scope on the room just left.
void RoomEditor::editRoom(DungeonRoom& room) {
    editing_.reset();
    room_ = &room;
    editing_.emplace(authoring, room);
}

void RoomEditor::fillEditorCommands() {
    addCommand("set", &RoomEditor::handleSet, commandHelp::roomSet);
    addCommand("edit", &RoomEditor::handleEdit, commandHelp::roomEdit);
    addCommand("add", &RoomEditor::handleAdd, commandHelp::roomAdd);
    addCommand("del", &RoomEditor::handleDel, commandHelp::roomDel);
    addHelpLine("add", commandHelp::roomVariants);
    addCommand("go", &RoomEditor::handleGo, commandHelp::roomGo);
    addCommand("play", &RoomEditor::handlePlay, commandHelp::play);
    addCommand("map", &RoomEditor::handleMap, commandHelp::map);
    addCommand("check", &RoomEditor::handleCheck, commandHelp::check);
    addCommand("world", &RoomEditor::handleWorld, commandHelp::roomWorld);
    // Only the root registers this word, and its handler merely says that the user is already
    // there.
    if (place_ == Place::Root) addCommand(backToRoomEditorWord, &RoomEditor::handleRoom, commandHelp::roomHere);
}

const char* RoomEditor::exitHelp() const {
    return place_ == Place::Root ? commandHelp::roomExit : EditorScreen::exitHelp();
}

Outcome RoomEditor::handleRoom(const WordList&) { return Outcome::reply(inRoomEditorReply); }

// The root carries on in the room handed back; any other is on the way there.
Outcome RoomEditor::backTowardsRoomEditor(const ScreenResult& result) {
    if (place_ == Place::Root) return moveTo(result);
    return EditorScreen::backTowardsRoomEditor(result);
}

std::vector<TextField> RoomEditor::textFields() {
    return {{{"description", "desc"}, "Description For Room:" + room_->getName(), &room_->description}};
}

void RoomEditor::draw() {
    beginDraw();
    titleHeader("Room", room_->getName());
    paneLines.push_back("[Set](Name):" + room_->getName());
    paneLines.push_back(descriptionLine("[Edit](Desc):", room_->description));
    paneLines.push_back(std::string("[Set](Light)[T/F]:") + (room_->hasLight ? "T" : "F"));
    addListLines(paneLines, "[Add/Del/Edit](Object):", room_->objects);
    addListLines(paneLines, "[Add/Del/Edit](Creature):", room_->creatures);
    paneLines.push_back("[Add/Del/Edit](Exit):");
    // Exits are not listed through addListLines because each line also tells where the exit leads.
    // Null entries are skipped.
    for (const DungeonExit* e : room_->exits)
        if (e) paneLines.push_back("  " + e->getName() + crumbSeparator + destinationName(*e));
    paneLines.push_back("[Go](Exit/Blank):");
    addVariantLines(paneLines, room_->descriptions);
}

Outcome RoomEditor::handleSet(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(setWhatReply);
    // The start room needs no value: it is this room.
    if (toLowerCopy(words[1]) == "start") {
        // From now on deleteRoom protects this room, and the former start room loses that
        // protection.
        setField(world, world.startRoom, room_);
        return Outcome::changed(nowStartRoomReply);
    }
    // This test has to follow "start", which is complete with two words and would otherwise be
    // turned away here.
    if (words.size() < 3) return Outcome::reply(valueInLineReply);
    const std::string field = toLowerCopy(words[1]);
    const std::string value = joinWords(words, 2, ' ');
    if (auto set = setTextFieldFrom(words)) return std::move(*set);
    if (field == "name")
        renameEntity(world, *room_, value);
    else if (field == "light")
        return setFlag(world, room_->hasLight, words[2]);
    else
        return Outcome::reply(cannotSetReply);
    return Outcome::changed();
}

Outcome RoomEditor::handleEdit(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(editWhatReply);
    const std::string kind = toLowerCopy(words[1]);
    if (kind == "name") return handleSet(words);
    if (auto opened = editTextFieldFrom(words)) return std::move(*opened);
    if (kind == "object") return editObject(words);
    if (kind == "creature") return editCreature(words);
    if (kind == "exit") return editExit(words);
    if (kind == "variant") return editVariant(authoring, room_->descriptions, words);
    return Outcome::reply(cannotEditReply);
}

// The room's objects are searched at any depth, inside closed containers
// and on top of things too. An object chosen or made in the list is edited
// where it is; it is not moved into the room.
Outcome RoomEditor::editObject(const WordList& words) {
    // With no name given, or none that matches, the list of all objects opens instead of a reply.
    // So "edit object lamp" in a room without a lamp still leads to a choice.
    if (DungeonObject* found = words.size() < 3 ? nullptr : findObjectAnywhere(room_->objects, joinWords(words, 2, ' ')))
        return Outcome::open(std::make_unique<ObjectEditor>(authoring, *found));
    return Outcome::open(std::make_unique<ObjectListScreen>(world), [this](const ScreenResult& chosen) {
        // No entity means the list was left without a choice. The cast holds because the list
        // offers and makes nothing but DungeonObjects.
        if (!chosen.entity) return Outcome::changed();
        return Outcome::open(std::make_unique<ObjectEditor>(authoring, *static_cast<DungeonObject*>(chosen.entity)));
    });
}

Outcome RoomEditor::editCreature(const WordList& words) {
    if (words.size() < 3) return Outcome::reply(whichCreatureToEditReply);
    // Only the room's own creature list is searched, with no descent into anything as there is for
    // objects.
    DungeonCreature* found = findByName(joinWords(words, 2, ' '), room_->creatures);
    if (!found) return Outcome::reply(notHereReply);
    return Outcome::open(std::make_unique<CreatureEditor>(authoring, *found));
}

Outcome RoomEditor::editExit(const WordList& words) {
    if (words.size() < 3) return Outcome::reply(whichExitToEditReply);
    DungeonExit* found = findByName(joinWords(words, 2, ' '), room_->exits);
    if (!found) return Outcome::reply(notHereReply);
    return openExitEditor(*found);
}

// Used for an existing exit and for one just added. Leaving the exit editor with a destination
// moves this editor into that room; leaving it with none keeps the present room.
Outcome RoomEditor::openExitEditor(DungeonExit& exit) {
    return Outcome::open(std::make_unique<ExitEditor>(authoring, exit),
                         [this](const ScreenResult& left) { return moveTo(left); });
}

Outcome RoomEditor::handleAdd(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(addWhatReply);
    // A variant has no name.
    if (toLowerCopy(words[1]) == "variant") return addVariant(authoring, *room_, room_->descriptions);
    // The kind has not been checked yet: "add foo" is asked for a name, and only "add foo bar" is
    // told that this cannot be created.
    if (words.size() == 2) return Outcome::reply(nameForReply(words[1]));
    const std::string kind = toLowerCopy(words[1]);
    const std::string name = joinWords(words, 2, ' ');
    if (kind == "creature")
        return Outcome::open(
            std::make_unique<CreatureEditor>(authoring, makeIn(world, *room_, room_->creatures, name)));
    if (kind == "object")
        return Outcome::open(std::make_unique<ObjectEditor>(authoring, makeIn(world, *room_, room_->objects, name)));
    // The exit already belongs to the room when addExit asks for its destination.
    if (kind == "exit") return addExit(makeIn(world, *room_, room_->exits, name));
    return Outcome::reply(cannotCreateReply);
}

// Without a destination chosen the new exit stays, leading nowhere.
Outcome RoomEditor::addExit(DungeonExit& exit) {
    // Runs when the room list closes, long after addExit has returned, so it holds the exit's
    // address by value. A chosen room becomes the destination first, and then the exit editor
    // opens on the linked exit.
    const auto chosen = [this, target = &exit](const ScreenResult& result) {
        if (!result.entity) return Outcome::changed(noDestinationChosenReply);
        setField(world, target->room, static_cast<DungeonRoom*>(result.entity));
        return openExitEditor(*target);
    };
    return Outcome::open(std::make_unique<RoomListScreen>(world, &exit), chosen);
}

Outcome RoomEditor::handleDel(const WordList& words) {
    if (words.size() < 2) return Outcome::reply(deleteWhatReply);
    const std::string kind = toLowerCopy(words[1]);
    const std::string name = joinWords(words, 2, ' ');
    // Objects, creatures and exits are only looked up in the branches and share the checks at the
    // end. Rooms and variants return from their own functions.
    DungeonEntity* found = nullptr;
    if (kind == "object") {
        if (words.size() < 3) return Outcome::reply(whichObjectToDeleteReply);
        // At any depth, as "edit object" finds it.
        found = findObjectAnywhere(room_->objects, name);
    } else if (kind == "creature") {
        if (words.size() < 3) return Outcome::reply(whichCreatureToDeleteReply);
        found = findByName(name, room_->creatures);
    } else if (kind == "exit") {
        if (words.size() < 3) return Outcome::reply(whichExitToDeleteReply);
        found = findByName(name, room_->exits);
    } else if (kind == "room") {
        return deleteRoom(words);
    } else if (kind == "variant") {
        return deleteVariant(authoring, room_->descriptions, words);
    } else {
        return Outcome::reply(cannotDeleteReply);
    }
    if (!found) return Outcome::reply(notHereReply);
    // False means that the entity is still open in an editor and was not destroyed, so the room is
    // unchanged.
    if (!destroyUnlessOpen(authoring, found)) return Outcome::reply(openElsewhereReply);
    return Outcome::changed();
}

// Any room of the world but the edited one, the start room and one an
// editor further out shows; exits that led to it then lead nowhere.
Outcome RoomEditor::deleteRoom(const WordList& words) {
    if (words.size() < 3) return Outcome::reply(whichRoomToDeleteReply);
    // The first two words are cut off, so "del room 12" is looked up as "12" and "del room Old
    // Mill" as "Old Mill", among all rooms of the world.
    const NamedEntry<DungeonRoom> named = namedEntry(WordList(words.begin() + 2, words.end()), world.rooms);
    if (named.several) return Outcome::reply(severalNamedReply);
    DungeonRoom* doomed = named.entry;
    if (!doomed) return Outcome::reply(noSuchRoomReply);
    // Tested before the start room, so a room that is both gets this reply. Destroying it would
    // leave room_ pointing at a room that is gone.
    if (doomed == room_) return Outcome::reply(deletingEditedRoomReply);
    if (doomed == world.startRoom) return Outcome::reply(deletingStartRoomReply);
    // The name is copied and the exits are counted before the room is destroyed, since neither can
    // be read from it afterwards.
    const std::string name = doomed->getName();
    size_t leadingThere = 0;
    // The room's own exits are not counted, as they are not among those left leading nowhere. With
    // two exits from elsewhere and one that loops back into the room, the count is 2.
    for (const DungeonExit* e : world.exits)
        if (e && e->room == doomed && std::find(doomed->exits.begin(), doomed->exits.end(), e) == doomed->exits.end())
            ++leadingThere;
    if (!destroyUnlessOpen(authoring, doomed)) return Outcome::reply(openElsewhereReply);
    return Outcome::changed(roomDeletedReply(name, leadingThere));
}

Outcome RoomEditor::chooseRoomToGo() {
    return Outcome::open(std::make_unique<RoomListScreen>(world, nullptr),
                         [this](const ScreenResult& chosen) { return moveTo(chosen); });
}

// An exit of this room wins over a room of the same name: "go cellar" follows the exit "cellar" if
// there is one and looks through the world's rooms only if not. An exit without a destination ends
// in a reply and does not fall back to that search.
Outcome RoomEditor::handleGo(const WordList& words) {
    if (words.size() == 1) return chooseRoomToGo();
    const DungeonExit* exit = findByName(joinWords(words, 1, ' '), room_->exits);
    if (!exit) return goToRoomNamed(words);
    if (!exit->room) return Outcome::reply(leadsNowhereReply);
    editRoom(*exit->room);
    return Outcome::changed();
}

Outcome RoomEditor::goToRoomNamed(const WordList& words) {
    // Two matches are enough to show that a name is not unique, so no more are asked for. In that
    // case the room list opens and the user picks there.
    const std::vector<DungeonRoom*> named = findAllByName(joinWords(words, 1, ' '), world.rooms, 2);
    if (named.empty()) return Outcome::reply(notHereReply);
    if (named.size() > 1) return chooseRoomToGo();
    editRoom(*named.front());
    return Outcome::changed();
}

// Everything the visit changes is put back: the editor finds the dungeon as
// it left it.
Outcome RoomEditor::handlePlay(const WordList&) { return Outcome::open(trialVisitFrom(world, *room_)); }

// Further words are ignored, as after "exit".
Outcome RoomEditor::handleMap(const WordList&) {
    // A room chosen on the map becomes the edited one; without a choice the editor stays where it
    // is.
    return Outcome::open(std::make_unique<RoomMapScreen>(world, *room_),
                         [this](const ScreenResult& chosen) { return moveTo(chosen); });
}

Outcome RoomEditor::handleCheck(const WordList&) { return Outcome::open(std::make_unique<CheckScreen>(authoring)); }

Outcome RoomEditor::handleWorld(const WordList&) { return Outcome::open(std::make_unique<WorldEditor>(authoring)); }

// The common end for screens that hand back a room. A result without an entity keeps the present
// room. The cast is unchecked, so only screens whose result is a DungeonRoom may be wired to this.
Outcome RoomEditor::moveTo(const ScreenResult& result) {
    if (result.entity) editRoom(*static_cast<DungeonRoom*>(result.entity));
    return Outcome::changed();
}

// RoomEditor takes a room by reference and cannot open without one, so a world that has no start
// room is first given one. The root therefore begins in the start room, and later moves leave
// world.startRoom alone until "set start" is used.
std::unique_ptr<Screen> startRoomEditor(Authoring& authoring) {
    World& world = authoring.world;
    if (!world.startRoom) {
        world.startRoom = createEntity<DungeonRoom>(world);
        world.startRoom->setName("Start Room");
    }
    return std::make_unique<RoomEditor>(authoring, *world.startRoom, RoomEditor::Place::Root);
}
