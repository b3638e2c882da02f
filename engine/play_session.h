// A visit to the dungeon without a screen: it takes command lines as the
// player types them and tells what happened, keeping the log of messages with
// their markup for a front end to show. Matching a line against the verbs,
// the exits of the room and the actions within reach, movement through exits,
// the turns that commands use, the questions play asks and undo all happen
// here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_files.h"
#include "engine/play_state.h"
#include "world/journal.h"
#include "world/lookup.h"

// What one command, or the start of a visit, did.
struct PlayResult {
    // Where its messages begin in the log: they are the log's entries from
    // this one on.
    size_t firstMessage = 0;
    int turnsUsed = 0;
    VisitEnd end = VisitEnd::None;
    // The player asked for the map of where they have been.
    bool mapAsked = false;
    // The log ends in a question that the next line answers: which of several
    // things is meant, or whether to leave. A line that is no answer is a new
    // command.
    bool asks = false;
};

class PlaySession {
public:
    // Saved games and transcripts go through `files`; without it, play
    // says it cannot keep them.
    explicit PlaySession(World& world, GameFiles* files = nullptr);

    // Starts a visit in the room: what the player starts with is put into
    // their hands from wherever it lies, and the log opens with the room's
    // description.
    PlayResult begin(DungeonRoom* start, DungeonPlayer* player);
    // One command line as typed: echoed into the log, then matched. Once the
    // visit has ended, a line does nothing.
    PlayResult command(const std::string& line);
    // Ends the visit: what the player carries is put down in the room the
    // visit ended in, after what lies there, and worn no more, so nothing
    // leaves the world with the player. Does nothing once the player's hands
    // are empty.
    void end() noexcept;

    // A fall, or an effect that won or lost the game, ends the visit: the
    // log says so after everything the command said.
    VisitEnd ended() const;
    bool fallen() const { return ended() == VisitEnd::Fell; }

    // Whether the game has moved on since it was last saved or restored (or,
    // without either, since the visit began).
    bool progressUnkept() const { return progressUnkept_; }

    // Everything the visit changed in the world so far (what the player was
    // handed at the start and the ending's putting down included), as one
    // change for the world's history; the visit can no longer undo it.
    JournalChange takeChanges(std::string what);

    // Every word of play's own verbs, which the world's words may stand for.
    static std::vector<std::string> verbWords();
    // Whether a word of the world's with this name would hide one of play's
    // own: a verb's word, or a line that stands for itself ("n", "go north",
    // "l", "z", "wait", "g", "again", "q", "quit"), "go" included.
    static bool isPlayWord(const std::string& word);

    PlayState& state() { return state_; }
    const PlayState& state() const { return state_; }

private:
    using VerbHandler = int (PlaySession::*)(const std::string& phrase);

    // Names to find in a command line, each with what it stands for.
    template <class Target>
    struct Keys {
        NameFinder names;
        // The names in the order of the map they came from, which is the
        // order names of equal length are tried in.
        std::vector<std::string> words;
        std::vector<Target> targets;

        void fill(const std::map<std::string, Target>& map);
    };

    // What one command changed, for undo: the world's changes as the journal
    // recorded them, and the visit's own.
    struct Step {
        JournalChange world;
        VisitChanges visit;
    };
    class Recording;

    // The question the last command asked.
    enum class Question { None, Quit, Which };

    // The exits of the room and the actions within reach, made anew when a
    // line comes after a command that changed the world, and after a move;
    // the exits only when the room is another or the world changed other
    // than by this visit's own commands, which move no exit and name none.
    void findKeys();
    void findExitKeys();
    void findActionKeys();
    // Counts the turns and lets the world take its turn when any were used.
    void passTurns(int turns);
    // The line after the echo: an answer to the question asked, or a command.
    void carryOut(const std::string& typed, Recording& recording);
    // Matches the line against verbs, exits and actions, and the player's own
    // verbs and words when nothing else matched.
    void match(const std::string& line);
    // The world's own words for play's verbs join the verbs that lead.
    void addWorldWords();
    // Whether the exit the line names has the verb's word in its name.
    bool exitNameHolds(const FoldedPhrase& phrase, const std::string& verbWord) const;
    // After everything the command said: how the visit ended, if it has.
    void sayHowTheVisitEnded();
    static std::map<std::string, VerbHandler> fixedVerbTable();
    static std::map<std::string, VerbHandler> leadingVerbTable();
    static std::map<std::string, VerbHandler> yieldingVerbTable();
    // What the player starts with comes into their hands.
    void handOverStartingThings();
    // The words that stand for a whole line: compass directions ("n", "go
    // north"), "l", "z" and "wait", "g" and "again", "q" and "quit". False
    // when the line is none of them.
    bool matchWholeLine(const std::string& line);
    // "it" and "them" stand for what the last command named, when nothing at
    // hand is called so.
    std::string withPronounsMeant(const std::string& line);
    // The line the question asked about, with the thing the answer names in
    // place of the name that fitted several; "" when the answer names none.
    std::string answeredLine(const std::string& answer) const;
    // Moves the player through an exit of the current room. A move that
    // succeeds adds one turn to the turn count itself, without the world
    // taking a turn. True when the attempt took time (a move that succeeds, a
    // closed door, a lock or conditions that bar the way, not a way to
    // nowhere); the caller then passes one turn more, so a move counts two
    // turns and a barred way one.
    bool moveThrough(DungeonExit& exit);
    // The room's exit that a compass word's direction names, in its long or
    // short form.
    void goTowards(const std::string& directionWord);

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
    int wear(const std::string& phrase);
    int takeOff(const std::string& phrase);
    int unlock(const std::string& phrase);
    int lock(const std::string& phrase);
    int give(const std::string& phrase);
    int score(const std::string& phrase);
    int undo(const std::string& phrase);
    // The game a save or a restore means: the phrase's first word, or, for
    // the command alone, the game last saved or restored. "" when there is
    // none, or no files to keep games in, and the player is told so.
    std::string gameNamed(const std::string& phrase, const char* whichGameReply);
    int save(const std::string& phrase);
    int restore(const std::string& phrase);
    int transcript(const std::string& phrase);

    PlayState state_;
    GameFiles* files_;
    Keys<VerbHandler> verbs_;
    // Verbs tried after the fixed ones and before exits, so that they can
    // act on exits (lock door), but that give way to the names of actions
    // and exits; the world's own words for verbs are among them.
    Keys<VerbHandler> leadingVerbs_;
    // Verbs tried only when a line matched nothing else, so they never hide
    // a verb, an exit or an action of the same name.
    Keys<VerbHandler> yieldingVerbs_;
    Keys<DungeonExit*> exits_;
    // The room the exits' keys were made for, and the world's change count
    // they hold for.
    const DungeonRoom* exitKeysRoom_ = nullptr;
    uint64_t exitKeysAt_ = 0;
    // Each action's name, as the action is looked up by.
    Keys<std::string> actions_;
    bool keysStale_ = true;
    bool mapAsked_ = false;
    // What the visit's start changed (the player handed what they start
    // with), which undo does not take back.
    JournalChange opening_;
    // Every command that changed something, oldest first, back to the start
    // of the visit.
    std::vector<Step> history_;
    // Set by undo, whose own command leaves no step.
    bool undoing_ = false;
    bool left_ = false;
    bool progressUnkept_ = false;
    Question question_ = Question::None;
    // The line a "which do you mean" question asked about, and what it
    // offered.
    std::string askedLine_;
    WhichOne which_;
    // The line being matched, once "it" and an answer are read into it; the
    // last command carried out, which "again" repeats; and whether the line
    // being matched repeats it.
    std::string matchedLine_;
    std::string lastLine_;
    bool repeating_ = false;
    // The name of a save that asked before replacing a file, for the next
    // command, and as the command being carried out found it.
    std::string askedToReplace_;
    std::string askedBefore_;
    // The command saved or restored the game, so what it changed is kept.
    bool keptByCommand_ = false;
    // The game last saved or restored, which save and restore alone mean.
    std::string gameName_;
};
