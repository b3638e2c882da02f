// What a visit to the dungeon keeps: the world visited, the log of messages,
// where the player is, how many turns have passed and where the player has
// been. Everything a command does to it needs no terminal.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "world/containers.h"
#include "world/entity.h"
#include "world/world.h"

// How a visit ended, if it has.
enum class VisitEnd {
    None,
    // The player fell; the log says so, and the visit goes no further.
    Fell,
    // An effect won or lost the game.
    Won,
    Lost,
    // The player chose to leave ("quit", answered yes); nothing waits for a
    // key.
    Left,
};

// What one command changed of the visit itself, beside the world (which the
// journal records), so that undo can put it back.
struct VisitChanges {
    DungeonRoom* room = nullptr;
    int turnCount = 0;
    // First reached, or first taken, by the command.
    std::vector<const DungeonRoom*> visited;
    std::vector<const DungeonExit*> taken;
    // No longer placed more than once.
    std::vector<const DungeonObject*> placedOnce;
    // Where the player had been and what lay in more than one place, when
    // the command put something else there as a whole (a restore).
    struct Replaced {
        std::unordered_set<const DungeonRoom*> visitedRooms;
        std::unordered_map<const DungeonExit*, DungeonRoom*> takenExits;
        std::unordered_set<const DungeonObject*> placedTwice;
    };
    std::optional<Replaced> replaced;
};

// A name that fits several things at hand: the question asked, waiting for
// the line that says which.
struct WhichOne {
    std::string name;
    std::vector<const DungeonEntity*> candidates;
};

struct PlayState {
    explicit PlayState(World& visited) : world(visited) {}

    // The world the visit takes place in.
    World& world;
    // Oldest first; entries are only ever appended.
    std::vector<std::string> messageLog;
    DungeonRoom* currentRoom = nullptr;
    DungeonPlayer* player = nullptr;
    int turnCount = 0;
    // Where the player has been in this visit and the exits taken there:
    // all that the player's map may show.
    std::unordered_set<const DungeonRoom*> visitedRooms;
    // Each exit taken, with the room it was taken from.
    std::unordered_map<const DungeonExit*, DungeonRoom*> takenExits;
    // The objects that lay in more than one place when the visit began (a
    // hand-written file can put them so); a move takes such an object out of
    // every place first, so play never doubles it.
    std::unordered_set<const DungeonObject*> placedTwice;
    // The thing the last command named, which "it" stands for.
    const DungeonEntity* named = nullptr;
    // Set by a command that asked which of several things it means.
    std::optional<WhichOne> asked;
    // While a command is carried out, what it changes of the visit, for undo.
    VisitChanges* changes = nullptr;
    // Set by an effect that wins or loses the game; nothing happens after it.
    VisitEnd ending = VisitEnd::None;

    void say(std::string message) { messageLog.push_back(std::move(message)); }

    // The player reached the room, or took the exit from `from`.
    void noteVisited(const DungeonRoom* room);
    void noteTaken(const DungeonExit* exit, DungeonRoom* from);
    // The object lies in one place now.
    void notePlacedOnce(const DungeonObject* object);
};

// Takes the object out of the list that holds it (out of every place, when it
// lay in more than one) and appends it to `to`. A thing that moves is worn no
// more.
void moveObject(PlayState& state, DungeonObject* object, std::vector<DungeonObject*>& from,
                std::vector<DungeonObject*>& to);
// Moves each object from the list beside it to the end of `to`, in order, as
// moveObject moves one, walking each list left once however many leave it.
void moveObjects(PlayState& state, const std::vector<ObjectPlace>& moving, std::vector<DungeonObject*>& to);
// Moves every object of `from` to the end of `to`, in order, as moveObject
// moves one.
void moveEveryObject(PlayState& state, std::vector<DungeonObject*>& from, std::vector<DungeonObject*>& to);
