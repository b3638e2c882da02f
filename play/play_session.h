// A visit's command handling without the terminal: the three command maps,
// matching a line against them, movement through exits and the turns that
// commands use.
#pragma once

#include <map>
#include <string>

#include "play/play_state.h"
#include "ui/input.h"

class PlaySession {
public:
    using VerbHandler = int (PlaySession::*)(const std::string& phrase);
    using ActionHandler = int (PlaySession::*)(const std::string& key, const std::string& phrase);

    explicit PlaySession(World& world) : state_(world) {}
    virtual ~PlaySession() = default;

    // Starts a visit in the room: the log opens with its description.
    void begin(DungeonRoom* start, DungeonPlayer* player);
    // One input as read; false when it ends the visit. A line sent brings
    // the log back to its newest message; the page keys scroll it. Once the
    // player has fallen, any input ends the visit.
    bool handle(const Input& input);
    // A line as typed: a line that is exactly a key word acts as the key.
    bool handleLine(const std::string& line);
    // Ends the visit: what the player carries is put down in the room the
    // visit ended in, after what lies there, so nothing leaves the world with
    // the player. Does nothing once the player's hands are empty.
    void end() noexcept;
    // Refills the maps from the room the player is in and what is carried.
    void rebuildCommandMaps();
    // Moves the player through an exit of the current room. A move that
    // succeeds adds one turn to the turn count itself, without the world
    // taking a turn. True when the attempt took time (a move that succeeds or
    // a closed door, not a way to nowhere); the caller then passes one turn
    // more, so a move counts two turns and a closed door one.
    bool moveThrough(DungeonExit& exit);

    // The player has fallen: the log says so, and the visit goes no further.
    bool fallen() const;

    PlayState& state() { return state_; }
    const PlayState& state() const { return state_; }

protected:
    // The terminal changed size; a screen makes its windows again.
    virtual void resize() {}
    // The player asked for the map of where they have been.
    virtual void showMap() {}

    std::map<std::string, ActionHandler> actionMap;
    std::map<std::string, VerbHandler> verbMap;
    std::map<std::string, DungeonExit*> exitMap;
    // Verbs tried only when a line matched nothing else, so they never hide
    // a verb, an exit or an action of the same name.
    std::map<std::string, VerbHandler> yieldingVerbMap;

private:
    void fillVerbMap();
    void fillExitMap();
    void fillActionMap();
    // The actions of everything within reach under the list.
    void addActionsOf(std::vector<DungeonObject*>& objects);
    // Counts the turns and lets the world take its turn when any were used.
    void passTurns(int turns);

    bool matchVerb(std::string line);
    bool matchExit(std::string line);
    bool matchAction(std::string line);
    bool matchYieldingVerb(std::string line);
    // A typed line: echoed, then matched against verbs, exits and actions.
    void handleText(const std::string& line);

    int look(const std::string& phrase);
    int examine(const std::string& phrase);
    int take(const std::string& phrase);
    int drop(const std::string& phrase);
    int open(const std::string& phrase);
    int close(const std::string& phrase);
    int put(const std::string& phrase);
    int inventory(const std::string& phrase);
    int health(const std::string& phrase);
    int help(const std::string& phrase);
    int exits(const std::string& phrase);
    int askForMap(const std::string& phrase);
    int action(const std::string& key, const std::string& phrase);

    PlayState state_;
};
