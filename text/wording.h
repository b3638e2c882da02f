// The program's own sentences: those it says where no fixed text is given,
// kept together so that every screen says a thing the same way.
#pragma once

#include <string>

// A command or key whose step failed inside; nothing was lost.
inline constexpr const char* somethingWentWrongReply = "Something went wrong.";

// A number field given a word that does not begin with a whole number that
// fits; the field keeps its value.
inline constexpr const char* badNumberReply = "That needs a whole number from -2147483648 to 2147483647.";

// A deletion that would destroy what an editor further out is showing.
inline constexpr const char* openElsewhereReply = "That is open in another editor.";

// An exit without a destination.
inline constexpr const char* leadsNowhereReply = "That way leads nowhere.";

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
