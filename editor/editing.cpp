#include "editor/editing.h"

#include <curses.h>

#include <algorithm>
#include <vector>

#include "text/text_width.h"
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
    return exit.room ? exit.room->getName() : nowhereName;
}

std::string nameOf(const DungeonEntity* entity) { return entity ? entity->getName() : std::string(); }

std::string joinedNames(const DungeonEntity& entity) { return joinWords(entity.getNames(), 0, ','); }

Outcome addNameFrom(const WordList& words, DungeonEntity& entity) {
    if (words.size() < 3) return Outcome::reply("Provide a name to add please.");
    entity.addName(joinWords(words, 2, ' '));
    return Outcome::changed();
}

Outcome deleteNameFrom(const WordList& words, DungeonEntity& entity) {
    if (words.size() < 3) return Outcome::reply("Provide a name to delete.");
    if (!removeName(entity, joinWords(words, 2, ' '))) return Outcome::reply("You can't.");
    return Outcome::changed();
}

Outcome addOnlyName(const WordList& words, DungeonEntity& entity) {
    if (words.size() < 2) return Outcome::reply("What do you want to add?");
    if (toLowerCopy(words[1]) != "name") return Outcome::reply("I don't know how to add that");
    return addNameFrom(words, entity);
}

Outcome deleteOnlyName(const WordList& words, DungeonEntity& entity) {
    if (words.size() < 2) return Outcome::reply("What do you want to delete?");
    // Any other kind has nothing to delete here: a quiet redraw.
    if (toLowerCopy(words[1]) != "name") return Outcome::changed();
    return deleteNameFrom(words, entity);
}

std::string shortenedDescription(const std::string& description, unsigned limit) {
    if (cellWidth(description) <= limit) return description;
    size_t end = 0;
    size_t cells = 0;
    while (end < description.size()) {
        const size_t next = nextCharacter(description, end);
        const size_t width = cellWidth(description.substr(end, next - end));
        if (cells + width > limit) break;
        cells += width;
        end = next;
    }
    return description.substr(0, end) + "...";
}

std::string descriptionLine(const char* label, const std::string& description) {
    // Room for the label in front of the shortened description; on a
    // terminal narrower than this the unsigned limit lets the whole text show.
    constexpr int labelMargin = 20;
    return label + shortenedDescription(description, static_cast<unsigned>(COLS - labelMargin));
}
