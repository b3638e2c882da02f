// Writing a whole file so that no failure, full disk or signal leaves half of
// it behind: what "save" and the rescue of unsaved work write through.
#pragma once

#include <functional>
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

// What a text made a piece at a time is handed to, and what makes it.
using TextSink = std::function<void(std::string_view piece)>;
using TextMaker = std::function<void(const TextSink& sink)>;
// The same for a text that `make` hands over in pieces: each piece is
// written, and sent on its way to the disk, while the next one is made.
// Where the file is rewritten in place, the whole text is made first.
PersistOutcome writeFileSafely(const std::string& path, const TextMaker& make);

// The same for a file that must not exist yet: an existing one, even one
// made meanwhile, is left alone and the write refused ("File exists").
PersistOutcome writeNewFile(const std::string& path, const std::string& text);

// Removes the file that a write under way has made and not finished (its
// temporary file, or a copy being made), if there is one. Async-signal-safe:
// for a program that ends at once from a signal handler.
void removeUnfinishedFile() noexcept;
