// The program's own sentences: those it says where no fixed text is given,
// kept together so that every screen says a thing the same way.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A command or key whose step failed inside; nothing was lost.
inline constexpr const char* somethingWentWrongReply = "Something went wrong.";

// A command or key refused because memory ran out; the world is as it was.
inline constexpr const char* outOfMemoryReply = "Out of memory.";

// On standard error, after "vorlenth: ", when what the program printed
// could not be written (a full disk, a closed pipe).
inline constexpr const char* outputNotWrittenNote = "could not write standard output";

// A number field given a word that does not begin with a whole number that
// fits; the field keeps its value.
inline constexpr const char* badNumberReply = "That needs a whole number from -2147483648 to 2147483647.";

// A flag given a word that is neither yes nor no; the flag keeps its value.
inline constexpr const char* needsYesOrNoReply = "That needs yes or no.";

// The reply to a first word a screen does not know.
inline constexpr const char* unknownCommandReply = "What are you doing, dave?";

// The editors' replies to a line that lacks what the command needs, or names
// what is not there. Some screens end a reply with a full stop where others
// give the same words without one; each keeps the form it has always given,
// and both forms are here.
inline constexpr const char* setWhatReply = "What do you want to set?";
inline constexpr const char* editWhatReply = "What do you want to edit?";
inline constexpr const char* addWhatReply = "What do you want to add?";
inline constexpr const char* deleteWhatReply = "What do you want to delete?";
inline constexpr const char* valueInLineReply = "Please supply the value directly in the command";
inline constexpr const char* valueInLineStopReply = "Please supply the value directly in the command.";
inline constexpr const char* cannotSetReply = "I don't know how to set that";
inline constexpr const char* cannotSetStopReply = "I don't know how to set that.";
inline constexpr const char* cannotEditReply = "I don't know how to edit that";
inline constexpr const char* cannotEditStopReply = "I don't know how to edit that.";
inline constexpr const char* cannotAddReply = "I don't know how to add that";
inline constexpr const char* cannotCreateReply = "I don't know how to create that";
inline constexpr const char* cannotDeleteReply = "I don't know how to delete that";
inline constexpr const char* whichObjectToEditReply = "Which object do you want to edit?";
inline constexpr const char* whichObjectToDeleteReply = "Which object do you want to delete?";
inline constexpr const char* whichCreatureToEditReply = "Which creature do you want to edit?";
inline constexpr const char* whichCreatureToDeleteReply = "Which creature do you want to delete?";
inline constexpr const char* whichExitToEditReply = "Which exit do you want to edit?";
inline constexpr const char* whichExitToDeleteReply = "Which exit do you want to delete?";
inline constexpr const char* whichActionToEditReply = "Which action do you want to edit?";
inline constexpr const char* notHereReply = "I don't see that here.";
inline std::string nameForReply(const std::string& kind) { return "Provide name for the " + kind; }
inline constexpr const char* nameToAddReply = "Provide a name to add please.";
inline constexpr const char* nameToDeleteReply = "Provide a name to delete.";
inline constexpr const char* lastNameStaysReply = "You can't.";
inline constexpr const char* removeTopsFirstReply = "Remove all objects first";
inline constexpr const char* actionNameNeededReply = "Provide a string to name the action.";
inline constexpr const char* actionNameToDeleteReply = "Provide an alias to delete.";
inline constexpr const char* noSuchActionReply = "That doesn't seem to exit.";
inline constexpr const char* noDestinationChosenReply = "something has gone wrong.";
inline constexpr const char* noObjectPickedReply = "ERROR GOT BAD INFO BACK FROM THE OBJECT LIST";

// Where an object lies, after its name in the object list: in a room or a
// container, on a surface, held by a creature, carried by the player.
inline std::string lyingInText(const std::string& holder) { return "(in " + holder + ")"; }
inline std::string lyingOnText(const std::string& holder) { return "(on " + holder + ")"; }
inline std::string heldByText(const std::string& holder) { return "(held by " + holder + ")"; }
inline constexpr const char* carriedText = "(carried)";

// The pickers' and the check screen's replies.
inline constexpr const char* idNotFoundReply = "Id not found";
inline constexpr const char* objectNameNeededReply = "Provide an object name";
inline constexpr const char* roomNameNeededReply = "Provide a room name";

// Saving and loading from a screen: the questions, the notices shown while
// a large world is written or read, and a save to the world's own file.
inline constexpr const char* noStartRoomReply = "Must make a room first";
inline constexpr const char* saveWhereReply = "Save to what filename?";
inline constexpr const char* loadOneFileReply = "Requires single filename to load";
inline std::string savingNotice(const std::string& file) { return "Saving " + file + " ..."; }
inline std::string loadingNotice(const std::string& file) { return "Loading " + file + " ..."; }
inline std::string savedToReply(const std::string& file) { return "File written: " + file; }

// A deletion that would destroy what an editor further out is showing.
inline constexpr const char* openElsewhereReply = "That is open in another editor.";

// An exit without a destination.
inline constexpr const char* leadsNowhereReply = "That way leads nowhere.";

// "exit" at the main menu while the world holds unsaved work.
inline constexpr const char* unsavedWorkReply = "Unsaved changes: save them, or exit again to leave without saving.";

// A name given in place of a uid that more than one of the entities offered
// carries.
inline constexpr const char* severalNamedReply = "More than one has that name; type the uid of the one you mean.";
// The condition editor: the line that reads the condition out, a comparison
// that is none of =, < and >, a thing chosen for a test that asks about none,
// and a condition number that numbers none.
inline constexpr const char* holdsWhenLabel = "Holds when: ";
inline constexpr const char* needsComparisonReply = "That needs =, < or >.";
inline constexpr const char* asksAboutNothingReply = "This test asks about nothing.";
// The effect editor: a thing chosen for a type that acts on none.
inline constexpr const char* actsOnNothingReply = "This type of effect acts on nothing of that kind.";
inline constexpr const char* whichConditionReply = "Which condition? Give its number in the list.";
// Variants: the third crumb of their editor, what a list says of one with
// no conditions, and a variant number that numbers none.
inline constexpr const char* variantCrumb = "Variant";
inline constexpr const char* alwaysShownText = "always";
inline constexpr const char* whichVariantReply = "Which variant? Give its number in the list.";
// The world editor: its heading, what a score counter's line adds, the
// heading of what the player starts with, and its replies.
inline constexpr const char* worldEditorHeading = "Counters, words, start";
inline std::string scoreCounterNote(int maximum) { return " (the score, out of " + std::to_string(maximum) + ")"; }
inline constexpr const char* startLabel = "Carried at start (set start in an object's editor):";
inline constexpr const char* whichCounterReply = "Which counter? Give its name or uid.";
inline constexpr const char* wordNeedsVerbReply = "Give the word, then the verb it stands for: add word hang put.";
inline constexpr const char* wordTakenReply = "That word has a meaning in play already.";

// "set start" in the object editor given a word other than carried, worn or no.
inline constexpr const char* startWordsReply = "That needs carried, worn or no.";
// A name or uid given for a reference that nothing of the right kind has.
inline constexpr const char* nothingNamedReply = "Nothing of that kind has that name or uid.";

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
inline std::string wayBackNameTakenReply(const std::string& there, const std::string& name) {
    return there + " already has an exit called " + name + ".";
}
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
inline constexpr const char* liesNowhereFinding = " lies nowhere";
// What the check screen adds to a finding of something that lies nowhere;
// the command line's check ends it with a full stop instead.
inline constexpr const char* deleteHint = "; del and its uid delete it.";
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
inline constexpr const char* neverHeldFinding =
    " needs its object held, but the object cannot be taken, so it can never be used.";
inline constexpr const char* lockedWithoutKeyFinding = " is locked, has no key, and no effect unlocks it.";
inline std::string keyLiesNowhereFinding(const std::string& key) {
    return " is locked, and its key " + key + " lies nowhere.";
}
inline std::string keyBehindItsLockFinding(const std::string& key) {
    return " is locked, and its key " + key + " can only be reached through that same lock.";
}
inline std::string keyOutOfReachFinding(const std::string& key) {
    return " is locked, and its key " + key + " cannot be reached from the start room.";
}
inline constexpr const char* namesNothingFinding = " names nothing: what it named was deleted, or none was chosen.";
inline constexpr const char* neverChangedFinding = " is never changed: no Add or Set effect names it.";
inline constexpr const char* winOutOfReachFinding =
    " wins the game, but no action or trigger the player can reach holds it.";
inline constexpr const char* nothingToFixLine = "Nothing to fix.";
inline constexpr const char* whatToDeleteReply = "Delete what? Type del and the uid of something that lies nowhere.";
inline constexpr const char* onlyNowhereDeletedReply = "Only what lies nowhere can be deleted here.";

// The menu's message once a file named on the command line has loaded.
inline std::string loadedReply(const std::string& file) { return "Loaded " + file + "."; }

// Undo and redo in the editors, naming the command taken back or made
// again; a command that ends a sentence of its own gets no second full stop.
inline std::string commandAsSentence(const std::string& command) {
    const char last = command.empty() ? ' ' : command.back();
    return last == '.' || last == '!' || last == '?' ? command : command + ".";
}
inline std::string undoneReply(const std::string& command) { return "Undone: " + commandAsSentence(command); }
inline std::string redoneReply(const std::string& command) { return "Redone: " + commandAsSentence(command); }
inline constexpr const char* nothingToUndoReply = "Nothing to undo.";
inline constexpr const char* nothingToRedoReply = "Nothing to redo.";
// Undo or redo would take away what an open editor shows.
inline constexpr const char* undoWouldCloseReply = "That would remove what an open editor shows; leave it first.";

// In the text editor's header, how to leave it.
inline constexpr const char* textEditorLeaveNote = "Esc keeps text";

// Play: how a visit ends, after what ended it; the next key ends the visit.
inline constexpr const char* fallenReply = "*** You have died ***";
inline constexpr const char* wonBanner = "*** You have won ***";
inline constexpr const char* lostBanner = "*** You have lost ***";
// Where a command would be typed, once the visit has ended.
inline constexpr const char* visitOverHint = "Press any key to leave.";

// Play: an action not done: nothing at hand has it, or its conditions do not
// hold and it has no refusal of its own.
inline constexpr const char* attemptFailsReply = "Your attempt amounts to nothing.";
// Play: in a dark room, touching what is not carried.
inline constexpr const char* tooDarkReply = "It is too dark to see that.";
// Play: an exit whose conditions do not hold and that has no refusal of its own.
inline constexpr const char* wayBarredReply = "You can't go that way.";

// Play: locks. A locked thing without a locked text of its own says this.
inline constexpr const char* lockedReply = "It is locked.";
inline constexpr const char* notLockedReply = "It isn't locked.";
inline constexpr const char* alreadyLockedReply = "It is locked already.";
inline constexpr const char* closeFirstReply = "You need to close it first.";
inline constexpr const char* wrongKeyReply = "That doesn't fit the lock.";
inline std::string noLockReply(const std::string& verb) { return "You can't " + verb + " that."; }
inline std::string nothingToTurnKeyReply(const std::string& verb) {
    return "You have nothing to " + verb + " it with.";
}
inline std::string unlockedSentence(const std::string& name) { return "You unlock the " + name + "."; }
inline std::string lockedSentence(const std::string& name) { return "You lock the " + name + "."; }

// Play: wearing.
inline constexpr const char* wornMark = " (worn)";
inline constexpr const char* cannotWearReply = "You can't wear that.";
inline constexpr const char* alreadyWornReply = "You are already wearing that.";
inline constexpr const char* notWornReply = "You aren't wearing that.";
inline std::string wearSentence(const std::string& name) { return "You put on the " + name + "."; }
inline std::string takeOffSentence(const std::string& name) { return "You take off the " + name + "."; }

// Play: "give X to Y".
inline constexpr const char* giveToWhomReply = "Give it to whom?";
inline constexpr const char* giveOnlyToCreaturesReply = "You can only give things to someone.";
inline std::string giveSentence(const std::string& item, const std::string& creature) {
    return "You give the " + item + " to the " + creature + ".";
}

// Play: "score".
inline std::string scoreSentence(int score, int maximum, int turns) {
    return "You have scored " + std::to_string(score) + " out of " + std::to_string(maximum) + " points in " +
           std::to_string(turns) + (turns == 1 ? " turn." : " turns.");
}
inline constexpr const char* noScoreReply = "There is no score in this game.";

// Play, when the visit is the whole program (--play): leaving a game that
// has moved on since a saved game last kept it.
inline constexpr const char* unkeptProgressQuestion =
    "Leaving ends this game, and nothing keeps it: leave again to go, or play on.";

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

// Play: "take all" and "drop all", a line for each thing, or nothing to do.
inline std::string thingTakenLine(const std::string& name) { return name + ": taken."; }
inline std::string thingDroppedLine(const std::string& name) { return name + ": dropped."; }
inline constexpr const char* nothingToTakeReply = "There is nothing here to take.";
inline constexpr const char* nothingToDropReply = "You have nothing to drop.";

// Play: a name that fits several things at hand, each named by a name that
// tells it from the others.
inline std::string whichDoYouMeanQuestion(const std::vector<std::string>& names) {
    std::string question = "Which do you mean";
    for (size_t i = 0; i < names.size(); ++i) {
        question += i == 0 ? ", the " : i + 1 == names.size() ? " or the " : ", the ";
        question += names[i];
    }
    return question + "?";
}

// Play: "wait", a compass word without an exit that way, "again" before any
// command, and "quit" with its question and a no for an answer.
inline constexpr const char* timePassesReply = "Time passes.";
inline constexpr const char* cannotGoThatWayReply = "You can't go that way.";
inline constexpr const char* nothingToRepeatReply = "There is nothing to repeat.";
inline constexpr const char* leaveQuestion = "Do you want to leave the dungeon? Type yes or no.";
inline constexpr const char* stayReply = "You stay.";

// Play: undo with nothing left to take back ("Undone: ..." otherwise, as in
// the editors).
inline constexpr const char* cannotUndoFurtherReply = "You can't undo any further.";

// Play: saved games and the transcript.
inline constexpr const char* noGameFilesReply = "Nothing can be kept in files here.";
inline constexpr const char* saveGameWhereReply = "Save the game as what? Type save and a name.";
inline constexpr const char* restoreWhatReply = "Restore which game? Type restore and its name.";
inline std::string gameSavedReply(const std::string& file) { return "Game saved in " + file + "."; }
inline std::string notAGameQuestion(const std::string& file) {
    return file + " holds no saved game: save again to replace it.";
}
inline std::string noGameInFileReply(const std::string& file) { return file + " holds no saved game."; }
inline std::string otherDungeonReply(const std::string& file) { return file + " is a game of another dungeon."; }
inline std::string restoredReply(const std::string& file) { return "Restored " + file + "."; }
inline constexpr const char* transcriptWhereReply = "Write the transcript where? Type transcript and a name, or transcript off.";
inline std::string transcriptStartedReply(const std::string& file) { return "Writing a transcript to " + file + "."; }
inline constexpr const char* transcriptEndedReply = "The transcript ends here.";
inline constexpr const char* noTranscriptReply = "No transcript is being written.";

// The main menu after a visit that changed the world.
inline constexpr const char* visitChangedReply = "The visit changed the world; undo takes it back.";

// The main menu's load into a world that is not empty, and a load done.
inline std::string loadIntoWorldQuestion(const std::string& file) {
    return "The world is not empty: load again to add " + file + " to it, or new to start afresh.";
}
inline std::string countOf(size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}
inline std::string loadedCountsReply(const std::string& file, size_t rooms, size_t objects) {
    return "Loaded " + file + ": " + countOf(rooms, "room", "rooms") + ", " + countOf(objects, "object", "objects") +
           ".";
}

// Play: the "help" verb, one message a line.
inline constexpr const char* helpLine1 =
    "You can look (l), look at or examine a thing (x), take (get), drop, open or close it, put it in or on another, "
    "take all or drop all, and ask for your inventory (i), your health (hp), the exits, a map of where you have "
    "been and this help.";
inline constexpr const char* helpLine2 =
    "You can also wear a thing and take it off (or remove it), lock or unlock it with a key (unlock door with key), "
    "give it to someone (give bread to troll), and ask for your score.";
inline constexpr const char* helpLines[] = {
    helpLine1,
    helpLine2,
    "Type an exit's name to go through it, or its direction (n, s, e, w, ne, nw, se, sw, u, d, in, out, go north), "
    "and an action's name with a thing at hand to use it, as in rub lamp; it and them mean what you last named.",
    "Wait (z) lets a turn pass, again (g) repeats your last command, undo takes it back, save NAME and restore NAME "
    "keep and bring back a game, transcript NAME writes what follows to NAME.txt (transcript off stops), and quit (q) "
    "leaves.",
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
inline constexpr const char* mapReturnHint = "Arrow and page keys move the map; any other key returns to the log.";

// Why a file that is rewritten in place could not be: no place would take a
// copy of its old bytes, so it was not touched.
inline constexpr const char* noPlaceForCopyReason = "found no place for a copy of the old file";

// Follows the reason a rewrite in place failed once the file had changed.
inline std::string oldBytesKeptNote(const std::string& copy) { return "the old file is kept as " + copy; }

// Why the full screen cannot start: TERM names a type the terminal database
// does not know.
inline std::string unknownTerminalNote(const std::string& type) { return "unknown terminal type '" + type + "'"; }
// Said once on standard error when the line mode is chosen for a reason.
inline std::string lineModeNote(const std::string& reason) {
    return "vorlenth: " + reason + "; running in line mode, as with --plain.";
}

// --play on a file that holds no room.
inline std::string noRoomToPlayNote(const std::string& file) { return file + " has no room to play in."; }

// The line mode's text editor, under the text as it stands.
inline constexpr const char* textLinesHint =
    "Type the new text, then a line holding only a full stop; :escape keeps the text as it was.";

// Said on leaving when a signal ended the program with unsaved changes.
inline std::string rescuedNote(const std::string& path) { return "Unsaved changes were written to " + path + "."; }
inline std::string rescueFailedNote(const std::string& reason) {
    return "vorlenth: unsaved changes were lost: " + reason;
}
// The menu's first message while a rescue file no one has loaded waits in the
// working directory: when it was written ("31 Dec 15:02") and the name to load.
inline std::string rescueWaitingNote(const std::string& when, const std::string& name) {
    return "Work rescued on " + when + ": type load " + name;
}

// A save that would replace a file this world was neither loaded from nor
// saved to; the same save given again replaces it.
inline std::string replaceFileQuestion(const std::string& file) {
    return file + " already exists: save again to replace it.";
}

// "help" on the command screens: one line for each command of a screen,
// beginning with its word, and on the screens that take them, a line for the
// other lines they understand.
namespace commandHelp {
inline constexpr const char* help = "help: this list of commands";
inline constexpr const char* undo = "undo: take back the last change";
inline constexpr const char* redo = "redo: make the change last taken back again";
inline constexpr const char* save =
    "save NAME: save the world as NAME.json; save alone: to the file it came from or was last saved to";
inline constexpr const char* room = "room: leave every editor at once for the room editor, on the room of this one";
inline constexpr const char* roomFromList = "room: leave every editor at once for the room editor";
inline constexpr const char* backExit = "exit: back to the screen this one was opened from";

inline constexpr const char* create = "create: the room editor on the start room, made first when there is none";
inline constexpr const char* enter = "enter: play the dungeon from the start room";
inline constexpr const char* menuSave = "save NAME: save the world as NAME.json";
inline constexpr const char* load = "load NAME: load the world in NAME.json";
inline constexpr const char* newWorld = "new: empty the world, to start another dungeon";
inline constexpr const char* menuUndo = "undo: take back the last change, a visit with enter included";
inline constexpr const char* menuRoom = "room: the room editor on the start room, as create";
inline constexpr const char* cursesResize = "curses_resize: draw the screen again at the terminal's size";
inline constexpr const char* menuExit = "exit: leave Vorlenth";

inline constexpr const char* roomEdit = "edit desc, edit object|creature|exit NAME: the text editor, or that one's editor";
inline constexpr const char* roomSet = "set name|desc TEXT, set light yes|no; set start: the game starts in this room";
inline constexpr const char* roomAdd = "add object|creature|exit NAME: make one in this room and open its editor";
inline constexpr const char* roomDel = "del object|creature|exit NAME: delete it with all it holds; del room NAME";
inline constexpr const char* roomVariants =
    "add variant, edit variant N, del variant N: a description shown in place of this one while its conditions hold";
inline constexpr const char* roomWorld =
    "world: the world's counters, its words for play's verbs, and what the player starts with";
inline constexpr const char* roomGo = "go EXIT|ROOM: carry on in the room an exit or a name gives; go alone: the room list";
inline constexpr const char* play = "play: play-test from this room; the world is put back afterwards";
inline constexpr const char* map = "map: the map of the dungeon around this room";
inline constexpr const char* check = "check: what to fix before anyone plays";
inline constexpr const char* roomHere = "room: from any editor opened from here, straight back to this one";
inline constexpr const char* roomExit = "exit: back to the main menu";

inline constexpr const char* objectSet =
    "set name|desc TEXT, set openable|open|surface|takeable|light yes|no, set durability N";
inline constexpr const char* objectSetMore =
    "set wearable|locked yes|no, set lockedtext TEXT, set key NAME, set start carried|worn|no: how a visit begins";
inline constexpr const char* objectEdit =
    "edit desc, edit contents|ontop|action NAME, edit trigger N, edit variant N: open it";
inline constexpr const char* objectAdd =
    "add name|contents|ontop|action NAME, add trigger, add variant: a new one, in its editor";
inline constexpr const char* objectDel =
    "del name|contents|ontop|action NAME, del trigger N, del variant N: take it away";

inline constexpr const char* creatureSet = "set name|desc TEXT, set hitpoints|alignment N (below 0 is evil)";
inline constexpr const char* descEdit = "edit desc: the description in the text editor";
inline constexpr const char* nameAdd = "add name NAME: another name the player may use";
inline constexpr const char* nameDel = "del name NAME: take a name away";

inline constexpr const char* exitSet =
    "set room ROOM, set name|traveltext|opentext|closedtext|openingtext|closingtext TEXT, set door|open yes|no";
inline constexpr const char* exitSetMore =
    "set refusal|lockedtext TEXT: said when its conditions or lock stop the player; set locked yes|no; set key NAME";
inline constexpr const char* exitEdit =
    "edit room: carry on in the room this exit leads to; edit TEXT: the text editor; edit condition N";
inline constexpr const char* exitAdd =
    "add name NAME: another name; add back [NAME]: the way back from where it leads; add condition TYPE";
inline constexpr const char* exitDel = "del name NAME: take a name away; del condition N";

inline constexpr const char* actionSet = "set name|output TEXT, set held yes|no";
inline constexpr const char* actionSetMore =
    "set refusal TEXT: said in place of the output when its conditions do not hold";
inline constexpr const char* actionEdit =
    "edit output|refusal: the text editor; edit effect N, edit condition N: that one's editor";
inline constexpr const char* actionAdd =
    "add name NAME: another name; add effect TYPE, add condition TYPE: a new one, in its editor";
inline constexpr const char* actionDel = "del name NAME, del effect N, del condition N: take it away";
inline constexpr const char* triggerSet =
    "set type proximity|evil|age|every turn, set output TEXT, set held yes|no, set magnitude N";
inline constexpr const char* triggerEdit =
    "edit output: the text editor; edit effect N, edit condition N: that one's editor";
inline constexpr const char* triggerAdd = "add effect TYPE, add condition TYPE: a new one, in its editor";
inline constexpr const char* triggerDel = "del effect N, del condition N: take it away";

inline constexpr const char* effectSet =
    "set type TYPE (the menu's), magnitude N, output TEXT, counter|place|room|thing NAME; set object: the object list";
inline constexpr const char* effectAdd =
    "add object NAME: a new object the effect brings, in its editor; add condition TYPE: a new condition";
inline constexpr const char* effectEdit =
    "edit object NAME: the editor of an object the effect brings; edit condition N; edit output";
inline constexpr const char* effectDel = "del object NAME: take it off what the effect brings; del condition N";

inline constexpr const char* conditionSet =
    "set type TYPE, not yes|no, object|room|thing|creature|counter NAME, place NAME, compare =|<|>, number N";
inline constexpr const char* conditionsAdd = "add condition TYPE: a new condition, in its editor";
inline constexpr const char* conditionsEdit = "edit condition N: that condition's editor";
inline constexpr const char* conditionsDel = "del condition N: take it away";

inline constexpr const char* variantSet = "set text TEXT: what is shown while the conditions hold";
inline constexpr const char* variantEdit = "edit text: the text editor; edit condition N: that condition's editor";

inline constexpr const char* counterSet = "set name TEXT, set value N, set score yes|no, set maximum N";
inline constexpr const char* worldAdd =
    "add counter NAME: a new counter, in its editor; add word WORD VERB: WORD stands for VERB (hang put)";
inline constexpr const char* worldEdit = "edit counter NAME or UID: that counter's editor";
inline constexpr const char* worldDel = "del counter NAME or UID, del word WORD: take it away";

inline constexpr const char* checkUid = "UID: the editor of what has that uid";
inline constexpr const char* checkDel = "del UID: delete something that lies nowhere";
inline constexpr const char* checkExit = "exit: back to the room editor";

inline constexpr const char* objectChoice = "UID or NAME: choose that object";
inline constexpr const char* roomChoice = "UID or NAME: choose that room";
inline constexpr const char* newObject = "new NAME: make a new object and choose it";
inline constexpr const char* newRoom = "new NAME: make a new room and choose it";
inline constexpr const char* pageUp = "page_up: the objects three back";
inline constexpr const char* pageDown = "page_down: the objects three on";
inline constexpr const char* chooseNothing = "exit: choose nothing";

inline constexpr const char* mapChoice = "UID or NAME: carry on editing that room; the arrow and page keys move the map";
inline constexpr const char* mapGo = "go EXIT: carry on in the room an exit of this room leads to; go alone: the room list";
inline constexpr const char* mapExit = "exit: back to the room editor as it was";
}  // namespace commandHelp

// "room" in the room editor the others lead back to.
inline constexpr const char* inRoomEditorReply = "This is the room editor; exit returns to the main menu.";

// A condition as the editors and the check read it out: "cloak is carried",
// "not: Bar is lit", "disturbances < 2". What it names shows as "(none)"
// while it names nothing.
inline constexpr const char* noneName = "(none)";
inline constexpr const char* negatedPrefix = "not: ";
// `type` is the condition's type, numbered as in world/entity.h.
inline std::string conditionSentenceFor(int type, const std::string& subject, const std::string& place,
                                        const std::string& comparison, int number) {
    const std::string compared = " " + comparison + " " + std::to_string(number);
    switch (type) {
        case 0: return subject + " is carried";
        case 1: return subject + " is worn";
        case 2: return subject + " lies in " + place;
        case 3: return subject + " is within reach";
        case 4: return "the player is in " + subject;
        case 5: return subject + " is lit";
        case 6: return subject + " is open";
        case 7: return subject + " is locked";
        case 8: return subject + " is here";
        case 9: return subject + " is defeated";
        case 10: return subject + compared;
        case 11: return "turns" + compared;
        case 12: return "the target is " + subject;
        default: return "Unknown";
    }
}
