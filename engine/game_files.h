// What play keeps in files at the player's asking: saved games and the
// transcript. The engine knows no files; the layer of a front end gives a
// visit this.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/play_state.h"
#include "world/saved_game.h"

class GameFiles {
public:
    virtual ~GameFiles() = default;

    struct Saving {
        // What to tell the player.
        std::string reply;
        // The file holds no saved game and was left alone: the same save
        // given again right after replaces it.
        bool asked = false;
        bool saved = false;
    };
    // Saves the game as the visit stands to the file the name gives, unless
    // that file holds no saved game and `replacing` is false.
    virtual Saving saveGame(const std::string& name, const PlayState& state, bool replacing) = 0;

    struct Reading {
        // Null when the file could not be read as a saved game; the reply
        // then says why.
        std::unique_ptr<SavedGame> game;
        std::string reply;
        // The file the name gave.
        std::string file;
    };
    virtual Reading readGame(const std::string& name) = 0;

    // Starts writing the log to the transcript file the name gives, from the
    // command that asked on, or stops once that command is written; the
    // reply to tell the player.
    virtual std::string startTranscript(const std::string& name) = 0;
    virtual std::string stopTranscript() = 0;
    // The log as it stands after a command, whose messages begin at
    // `commandBegan`: a transcript being written takes the messages it has
    // not taken yet. What to tell the player should that fail, else "".
    virtual std::string logged(const std::vector<std::string>& log, size_t commandBegan) = 0;
};
