// Writing a whole file so that no failure, full disk or signal leaves half of
// it behind: what "save" and the rescue of unsaved work write through.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <string_view>

#include "persist/outcome.h"

// Writes the text to a temporary file beside the target, syncs it and renames
// it over the target, so a failed write never touches the file it replaces.
// The new file keeps the old one's permissions, and its owner and group where
// the user may give them. A target that is not a regular file (once links are
// followed) or that the user may not write is refused and left alone. Where
// the directory takes no temporary file but the target may be written, the
// target is rewritten in place, its old bytes copied first to the working
// directory, $HOME, $TMPDIR or /tmp (the first that takes them) and its new
// size reserved before a byte of it changes. On failure the temporary file is
// removed and the result names the file and the reason (and the copy, when
// the target had already changed).
PersistOutcome writeFileSafely(const std::string& path, const std::string& text);

// A file written safely a piece at a time, for a text too large to be held
// whole: each piece goes into the temporary file as it comes and is sent on
// its way to the disk while the next one is made; commit() syncs it and puts
// it in place. Where the file is to be rewritten in place, the pieces are
// gathered and written at commit(). A file never committed is removed.
class SafeFile {
public:
    enum class Replacing { Allowed, Refused };
    SafeFile(const std::string& path, Replacing replacing);
    ~SafeFile();
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Whether the write could not even begin; the refusal says why.
    bool refused() const { return refused_; }
    const PersistOutcome& refusal() const { return refusal_; }

    // A failed write is kept for commit() to report.
    void write(std::string_view piece);
    PersistOutcome commit();

private:
    class EarlySync;

    void refuse(std::string message);
    void abandon() noexcept;

    std::string shownPath_;
    std::string path_;
    bool mayReplace_;
    bool refused_ = false;
    PersistOutcome refusal_;
    int fd_ = -1;
    std::string temporaryPath_;
    std::string directory_;
    int error_ = 0;
    off_t written_ = 0;
    std::unique_ptr<EarlySync> early_;
    // Only for a rewrite in place: the whole text.
    bool inPlace_ = false;
    std::string gathered_;
};

// The same for a file that must not exist yet: an existing one, even one
// made meanwhile, is left alone and the write refused ("File exists").
PersistOutcome writeNewFile(const std::string& path, const std::string& text);

// Removes the file that a write under way has made and not finished (its
// temporary file, or a copy being made), if there is one. Async-signal-safe:
// for a program that ends at once from a signal handler.
void removeUnfinishedFile() noexcept;
