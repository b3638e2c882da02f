// Saved games and the transcript in files beside the dungeons: NAME.json for
// a saved game (".json" added as save adds it), NAME.txt for a transcript.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/game_files.h"

class DiskGameFiles : public GameFiles {
public:
    DiskGameFiles() = default;
    ~DiskGameFiles() override;
    DiskGameFiles(const DiskGameFiles&) = delete;
    DiskGameFiles& operator=(const DiskGameFiles&) = delete;

    // A file that holds no saved game (a dungeon, the world's own file among
    // them) is replaced only when `replacing`.
    Saving saveGame(const std::string& name, const PlayState& state, bool replacing) override;
    Reading readGame(const std::string& name) override;
    // A transcript is added to the end of its file, so nothing written
    // before is lost; it takes the log from the command that started it on,
    // as plain lines (their markup left out, control characters shown).
    std::string startTranscript(const std::string& name) override;
    std::string stopTranscript() override;
    std::string logged(const std::vector<std::string>& log, size_t commandBegan) override;

private:
    void closeTranscript();

    std::FILE* transcript_ = nullptr;
    std::string transcriptFile_;
    // The log's messages from this one on are not written yet; none are
    // known while the transcript has just started.
    size_t written_ = 0;
    bool justStarted_ = false;
    bool ending_ = false;
};
