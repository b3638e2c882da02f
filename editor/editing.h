// What the editor screens share beyond the command-screen loop.
#pragma once

#include <string>

#include "text/words.h"
#include "world/entity.h"

// Marks an entity as open in an editor for as long as the editor runs. A
// deletion in a nested screen that would destroy it (possible only where a
// file made containers hold each other) is refused instead, so no outer
// screen is left working on a freed entity.
class EditingScope {
public:
    explicit EditingScope(const DungeonEntity& entity);
    ~EditingScope();
    EditingScope(const EditingScope&) = delete;
    EditingScope& operator=(const EditingScope&) = delete;

private:
    const DungeonEntity* entity_;
};

// Destroys the entity with everything it holds unless one of them is open in
// an editor; false, and nothing changed, in that case.
bool destroyUnlessOpen(DungeonEntity* entity);

// The reply when a number field is given a word that does not begin with a
// whole number that fits; the field keeps its value.
inline constexpr const char* badNumberReply = "That needs a whole number from -2147483648 to 2147483647.";

inline constexpr const char* openElsewhereReply = "That is open in another editor.";

// The name shown for where an exit leads; an exit may lead nowhere yet.
std::string destinationName(const DungeonExit& exit);

// The name of an entity that may be absent ("" then).
std::string nameOf(const DungeonEntity* entity);

// "add name NAME" and "del name NAME" of every editor of named things: the
// reply when the line holds no name or the name cannot go, "" once the name
// was added or removed.
std::string addNameFrom(const WordList& words, DungeonEntity& entity);
std::string deleteNameFrom(const WordList& words, DungeonEntity& entity);

// The names joined with commas, as the name lines show them.
std::string joinedNames(const DungeonEntity& entity);
