/*
 * Keeps saved games and a running transcript on disk, and answers with the reply to show the
 * player. Saving and reading finish within one call. A transcript spans several: startTranscript()
 * opens the file, logged() then copies the messages not yet written, and stopTranscript() marks
 * the end, which the next logged() carries out by closing the file.
 */
#include "play/disk_game_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "engine/markup.h"
#include "persist/saved_game.h"
#include "persist/world_files.h"
#include "play/message_log.h"
#include "text/text_width.h"
#include "text/wording.h"

namespace {

// Where the player has been, in the order of uids, so that the same game
// is always written the same.
GameProgress progressOf(const PlayState& state) {
    GameProgress progress;
    progress.room = state.currentRoom;
    progress.turns = state.turnCount;
    progress.visited.assign(state.visitedRooms.begin(), state.visitedRooms.end());
    // Compared by uid, as pointer order can differ from run to run. The entries must not be null.
    std::sort(progress.visited.begin(), progress.visited.end(),
              [](const DungeonRoom* a, const DungeonRoom* b) { return a->uid < b->uid; });
    progress.taken.assign(state.takenExits.begin(), state.takenExits.end());
    std::sort(progress.taken.begin(), progress.taken.end(),
              [](const auto& a, const auto& b) { return a.first->uid < b.first->uid; });
    return progress;
}

// False for a missing file or a directory too, so saveGame() asks no question about those.
bool isRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A file's name in a message of the log, shown as it is, never as markup.
std::string shown(const std::string& file) { return literalText(file); }

// Takes the error as a value, so a caller can save errno before other calls change it.
std::string writeFailure(const std::string& file, int error) {
    return shown("Could not write " + file + ": " + std::strerror(error));
}

}  // namespace

DiskGameFiles::~DiskGameFiles() { closeTranscript(); }

GameFiles::Saving DiskGameFiles::saveGame(const std::string& name, const PlayState& state, bool replacing) {
    const std::string path = jsonFileName(name);
    if (!replacing && isRegularFile(path) && !holdsSavedGame(path)) return {notAGameQuestion(shown(path)), true, false};
    // state.player must be set: it is dereferenced without a test.
    const PersistOutcome saved = saveGameFile(state.world, *state.player, progressOf(state), path);
    if (!saved.ok) return {shown(saved.message), false, false};
    return {gameSavedReply(shown(path)), false, true};
}

GameFiles::Reading DiskGameFiles::readGame(const std::string& name) {
    Reading reading;
    reading.file = jsonFileName(name);
    reading.game = std::make_unique<SavedGame>();
    const PersistOutcome read = readSavedGame(reading.file, *reading.game);
    if (read.ok) return reading;
    // A failed read may have left the game half filled, so it is dropped and the caller gets null
    // with a reply.
    reading.game.reset();
    reading.reply = read.message.empty() ? noGameInFileReply(shown(reading.file)) : shown(read.message);
    return reading;
}

std::string DiskGameFiles::startTranscript(const std::string& name) {
    // An earlier transcript ends here even when the new file then cannot be opened.
    closeTranscript();
    const std::string file = fileNameEndingIn(name, ".txt");
    transcript_ = std::fopen(file.c_str(), "a");
    if (!transcript_) return writeFailure(file, errno);
    transcriptFile_ = file;
    justStarted_ = true;
    ending_ = false;
    return transcriptStartedReply(shown(file));
}

std::string DiskGameFiles::stopTranscript() {
    if (!transcript_) return noTranscriptReply;
    // The file stays open, so that the next logged() can still write the messages that remain.
    ending_ = true;
    return transcriptEndedReply;
}

std::string DiskGameFiles::logged(const std::vector<std::string>& log, size_t commandBegan) {
    if (!transcript_) return {};
    // With commandBegan 10 and 12 messages, the first call writes 10 and 11 and leaves written_ at
    // 12, where the next call resumes. This relies on the log growing only at its end.
    if (justStarted_) written_ = commandBegan;
    justStarted_ = false;
    for (; written_ < log.size(); ++written_)
        for (const std::string& line : plainLines(log[written_])) {
            const std::string visible = visibleText(line);
            std::fwrite(visible.data(), 1, visible.size(), transcript_);
            std::fputc('\n', transcript_);
        }
    const bool failed = std::fflush(transcript_) != 0 || std::ferror(transcript_);
    // Saved before closeTranscript(), since fclose may set errno itself.
    const int error = errno;
    if (!failed && !ending_) return {};
    const std::string file = transcriptFile_;
    // Reached on a failure as well as at the end, so a transcript that could not be written is not
    // tried again.
    closeTranscript();
    return failed ? writeFailure(file, error) : std::string();
}

void DiskGameFiles::closeTranscript() {
    // The test and the null below make a second call harmless, as when the destructor follows a
    // finished transcript.
    if (transcript_) std::fclose(transcript_);
    transcript_ = nullptr;
    ending_ = false;
}
