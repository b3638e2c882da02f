#include "editor/editing.h"

#include <algorithm>
#include <vector>

#include "text/words.h"
#include "world/lookup.h"
#include "world/registry.h"

namespace {

std::vector<const DungeonEntity*>& openEntities() {
    static std::vector<const DungeonEntity*> open;
    return open;
}

}  // namespace

EditingScope::EditingScope(const DungeonEntity& entity) : entity_(&entity) {
    openEntities().push_back(entity_);
}

EditingScope::~EditingScope() {
    auto& open = openEntities();
    open.erase(std::find(open.begin(), open.end(), entity_));
}

bool destroyUnlessOpen(DungeonEntity* entity) {
    const auto doomed = destroyedWith(entity);
    for (const DungeonEntity* open : openEntities())
        if (doomed.count(open)) return false;
    destroyEntity(entity);
    return true;
}

std::string destinationName(const DungeonExit& exit) {
    return exit.room ? exit.room->getName() : "(nowhere)";
}

std::string nameOf(const DungeonEntity* entity) { return entity ? entity->getName() : std::string(); }

std::string joinedNames(const DungeonEntity& entity) { return joinWords(entity.getNames(), 0, ','); }

std::string addNameFrom(const WordList& words, DungeonEntity& entity) {
    if (words.size() < 3) return "Provide a name to add please.";
    entity.addName(joinWords(words, 2, ' '));
    return "";
}

std::string deleteNameFrom(const WordList& words, DungeonEntity& entity) {
    if (words.size() < 3) return "Provide a name to delete.";
    if (!removeName(entity, joinWords(words, 2, ' '))) return "You can't.";
    return "";
}
