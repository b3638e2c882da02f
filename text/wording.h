// The program's own sentences: those it says where no fixed text is given,
// kept together so that every screen says a thing the same way.
#pragma once

#include <cstddef>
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

// Where an exit without a destination leads, as the editors and maps show it.
inline constexpr const char* nowhereName = "(nowhere)";

// On a player's map, where an exit not yet taken leads.
inline constexpr const char* unknownWayName = "?";

// A map on a terminal too small for one room's box; the exits are listed.
inline constexpr const char* mapTooSmallText = "Too small for the map.";

// The last line of a map's list when more exits are listed than fit.
inline std::string moreListedLine(size_t hidden) { return "and " + std::to_string(hidden) + " more"; }

// Under the player's map.
inline constexpr const char* mapReturnHint = "Any key returns to the log.";
