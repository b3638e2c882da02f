// The program's own sentences: those it says where no fixed text is given,
// kept together so that every screen says a thing the same way.
#pragma once

#include <cstddef>
#include <string>

// A command or key whose step failed inside; nothing was lost.
inline constexpr const char* somethingWentWrongReply = "Something went wrong.";

// A number field given a word that does not begin with a whole number that
// fits; the field keeps its value.
inline constexpr const char* badNumberReply = "That needs a whole number from -2147483648 to 2147483647.";

// A flag given a word that is neither yes nor no; the flag keeps its value.
inline constexpr const char* needsYesOrNoReply = "That needs yes or no.";

// A deletion that would destroy what an editor further out is showing.
inline constexpr const char* openElsewhereReply = "That is open in another editor.";

// An exit without a destination.
inline constexpr const char* leadsNowhereReply = "That way leads nowhere.";

// "exit" at the main menu while the world holds unsaved work.
inline constexpr const char* unsavedWorkReply = "Unsaved changes: save them, or exit again to leave without saving.";

// A name given in place of a uid that more than one of the entities offered
// carries.
inline constexpr const char* severalNamedReply = "More than one has that name; type the uid of the one you mean.";

// Rooms in the room editor: "del room", "set start".
inline constexpr const char* whichRoomToDeleteReply = "Which room do you want to delete?";
inline constexpr const char* noSuchRoomReply = "No room has that name or uid.";
inline constexpr const char* deletingEditedRoomReply = "That is the room you are editing; go to another room first.";
inline constexpr const char* deletingStartRoomReply = "That is the start room; make another room the start room first.";
inline std::string roomDeletedReply(const std::string& name, size_t exitsLeadingNowhere) {
    if (exitsLeadingNowhere == 0) return "Deleted the room " + name + ".";
    return "Deleted the room " + name + "; " + std::to_string(exitsLeadingNowhere) +
           (exitsLeadingNowhere == 1 ? " exit now leads" : " exits now lead") + " nowhere.";
}
inline constexpr const char* nowStartRoomReply = "This is now the start room.";

// "new" at the main menu while the world holds unsaved work, and once it
// has emptied the world.
inline constexpr const char* newUnsavedWorkReply =
    "Unsaved changes: save them, or type new again to empty the world without saving.";
inline constexpr const char* worldEmptiedReply = "The world is empty; create starts a new dungeon.";

// "add back" in the exit editor: without a name, and once the way back is
// made in the destination room.
inline constexpr const char* wayBackNeedsNameReply = "Name the way back: add back NAME.";
inline std::string wayBackMadeReply(const std::string& name, const std::string& there, const std::string& here) {
    return "Added " + name + " in " + there + ", leading back to " + here + ".";
}

// The dungeon check: what each finding says after naming its entity, the
// line of an empty list, and the check screen's replies.
inline constexpr const char* leadsNowhereFinding = " leads nowhere.";
inline constexpr const char* unreachableFinding = " cannot be reached from the start room.";
inline constexpr const char* noOtherSideFinding = " is a door without another side.";
inline constexpr const char* severalOtherSidesFinding = " is a door with more than one other side, so neither follows it.";
inline constexpr const char* darkRoomFinding = " is dark, and nothing in the world gives light.";
inline constexpr const char* liesNowhereFinding = " lies nowhere; del and its uid delete it.";
// An object that lists of two places hold (or one list twice), named with
// the first two; and one that lies inside itself, alone or by way of others.
inline std::string severalPlacesFinding(size_t places, const std::string& first, const std::string& second) {
    std::string text = " lies in " + std::to_string(places) + " places: " + first + ", " + second;
    if (places > 2) text += " and " + std::to_string(places - 2) + " more";
    return text + ".";
}
inline constexpr const char* carriedPlaceText = "carried by the player";
inline constexpr const char* insideItselfFinding = " lies inside itself.";
inline std::string insideItselfByWayOfFinding(const std::string& holder) {
    return " lies inside itself, in " + holder + ", which lies inside it.";
}
inline constexpr const char* noNameFinding = " has no name.";
inline std::string sharedNameFinding(const std::string& name, const std::string& other) {
    return " shares the name " + name + " with " + other + "; play takes only one of them.";
}
inline constexpr const char* cannotAgeFinding = " is on no object, so nothing ages to fire it.";
inline constexpr const char* noEvilFinding = " waits for an evil creature, and the world holds none.";
inline constexpr const char* nothingToFixLine = "Nothing to fix.";
inline constexpr const char* whatToDeleteReply = "Delete what? Type del and the uid of something that lies nowhere.";
inline constexpr const char* onlyNowhereDeletedReply = "Only what lies nowhere can be deleted here.";

// The menu's message once a file named on the command line has loaded.
inline std::string loadedReply(const std::string& file) { return "Loaded " + file + "."; }

// Undo and redo in the editors.
inline constexpr const char* nothingToUndoReply = "Nothing to undo.";
inline constexpr const char* nothingToRedoReply = "Nothing to redo.";
// Undo or redo would take away what an open editor shows.
inline constexpr const char* undoWouldCloseReply = "That would remove what an open editor shows; leave it first.";

// Play: the player has fallen; the next key ends the visit.
inline constexpr const char* fallenReply = "You have died; press any key to leave.";

// Play: a creature attacked down to 0 hitpoints or below.
inline std::string defeatedSentence(const std::string& name) { return "The " + name + " is defeated."; }

// Play: the "health" verb.
inline std::string healthSentence(int hitpoints, int maxHitpoints) {
    return "You have " + std::to_string(hitpoints) + " of " + std::to_string(maxHitpoints) + " hit points.";
}

// Play: the "exits" verb, with the names of the room's exits, or none.
inline constexpr const char* exitsIntro = "Exits: ";
inline constexpr const char* noExitsReply = "There is no way out of here.";

// Play: "put ... on" a thing that is no surface, and the put that succeeds.
inline constexpr const char* notASurfaceReply = "You can't put things on that.";
inline std::string putOnSentence(const std::string& item, const std::string& surface) {
    return "You put the " + item + " on the " + surface + ".";
}

// Play: the "help" verb, one message a line.
inline constexpr const char* helpLine1 =
    "You can look, look at or examine a thing, take, drop, open or close it, put it in or on another, and "
    "ask for your inventory (i), your health (hp), the exits, a map of where you have been and this help.";
inline constexpr const char* helpLines[] = {
    helpLine1,
    "Type an exit's name to go through it, and an action's name with a thing at hand to use it, as in rub lamp.",
    "Page Up and Page Down scroll this log; Escape leaves the dungeon.",
};

// Where an exit without a destination leads, as the editors and maps show it.
inline constexpr const char* nowhereName = "(nowhere)";

// On a player's map, where an exit not yet taken leads.
inline constexpr const char* unknownWayName = "?";

// A map on a terminal too small for one room's box; the exits are listed.
inline constexpr const char* mapTooSmallText = "Too small for the map.";

// The last line of a map's list when more exits are listed than fit.
inline std::string moreListedLine(size_t hidden) { return "and " + std::to_string(hidden) + " more"; }

// Under the player's map.
inline constexpr const char* mapReturnHint = "Any key returns to the log.";

// Why a file that is rewritten in place could not be: no place would take a
// copy of its old bytes, so it was not touched.
inline constexpr const char* noPlaceForCopyReason = "found no place for a copy of the old file";

// Follows the reason a rewrite in place failed once the file had changed.
inline std::string oldBytesKeptNote(const std::string& copy) { return "the old file is kept as " + copy; }

// Said on leaving when a signal ended the program with unsaved changes.
inline std::string rescuedNote(const std::string& path) { return "Unsaved changes were written to " + path + "."; }
inline std::string rescueFailedNote(const std::string& reason) {
    return "vorlenth: unsaved changes were lost: " + reason;
}

// A save that would replace a file this world was neither loaded from nor
// saved to; the same save given again replaces it.
inline std::string replaceFileQuestion(const std::string& file) {
    return file + " already exists: save again to replace it.";
}
