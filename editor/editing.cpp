/*
 * Holds the working parts the editor screens have in common: tracking which entities are open,
 * changing fields, and fitting texts to the terminal. Commands reach the setters here as word
 * lists, with the command first, the field second and the value from the third word on. A setter
 * checks the value, then writes through setField so the change can be undone, and its outcome
 * tells the screen to reply or redraw. Deletions consult the shared list of open entities before
 * they touch the world.
 */
#include "editor/editing.h"

#include <curses.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "text/text_width.h"
#include "ui/display.h"
#include "ui/text_editor.h"
#include "world/lookup.h"

EditingScope::EditingScope(Authoring& authoring, const DungeonEntity& entity)
    : authoring_(authoring), entity_(&entity) {
    authoring_.open.push_back(entity_);
}

EditingScope::~EditingScope() {
    auto& open = authoring_.open;
    // Searches for the entity instead of dropping the last entry, so scopes need not end in
    // reverse order. An entity open twice is listed twice and loses one entry per scope, so it
    // counts as open until the last one ends. The constructor's entry must still be there, because
    // erasing end() is undefined.
    open.erase(std::find(open.begin(), open.end(), entity_));
}

Outcome closeTowardsRoomEditor(DungeonRoom* room) { return Outcome::close({room, {}, true}); }

Outcome passTowardsRoomEditor(const ScreenResult& result, DungeonRoom* room) {
    ScreenResult onward = result;
    // A room named by an inner screen wins; this screen's room fills in only when none was named.
    // The rest of the result travels on unchanged.
    if (!onward.entity) onward.entity = room;
    return Outcome::close(onward);
}

bool destroyUnlessOpen(Authoring& authoring, DungeonEntity* entity) {
    // Collects the entity and all that would go with it before anything is destroyed, so a refusal
    // leaves the world untouched.
    const auto doomed = destroyedWith(authoring.world, entity);
    for (const DungeonEntity* open : authoring.open)
        if (doomed.count(open)) return false;
    destroyEntity(authoring.world, entity);
    return true;
}

bool anyOpenInEditor(const Authoring& authoring, const std::vector<const DungeonEntity*>& entities) {
    for (const DungeonEntity* open : authoring.open)
        if (std::find(entities.begin(), entities.end(), open) != entities.end()) return true;
    return false;
}

std::string destinationName(const DungeonExit& exit) {
    return exit.room ? exit.room->getName() : nowhereName;
}

std::string nameOf(const DungeonEntity* entity) { return entity ? entity->getName() : std::string(); }

std::string fittedTextLine(const char* label, const std::string& text) {
    constexpr size_t ellipsisCells = 3;
    const size_t taken = cellWidth(label) + ellipsisCells;
    const int width = display().textColumns();
    // A width of zero or below becomes 0, since a negative number cast to size_t would turn into a
    // huge one. The next check then returns the whole text.
    const size_t columns = width > 0 ? static_cast<size_t>(width) : 0;
    if (columns <= taken) return label + text;
    // The dots come on top of the limit, which is why they were set aside above. With 40 columns
    // and a label of 10 cells, 27 remain for the text, and 10 + 27 + 3 fills the line exactly.
    return label + shortenedDescription(text, static_cast<unsigned>(columns - taken));
}

// The result points into the list passed in, so the caller must keep that list alive while using
// it. The comparison is exact, so the word must already be in lower case.
const TextField* textFieldNamed(const std::vector<TextField>& fields, const std::string& word) {
    for (const TextField& field : fields)
        for (const char* name : field.words)
            if (word == name) return &field;
    return nullptr;
}

Outcome setTextField(World& world, const TextField& field, const WordList& words) {
    setField(world, *field.text, joinWords(words, 2, ' '));
    return Outcome::changed();
}

Outcome editTextField(World& world, const TextField& field) {
    std::string& text = *field.text;
    // The callback runs when the text editor closes, long after this function has returned. It
    // refers to the world and to the entity's string, which must both still exist then, but not to
    // the field, whose list may be gone.
    return Outcome::open(std::make_unique<TextEditor>(field.heading, text), [&world, &text](const ScreenResult& edited) {
        setField(world, text, edited.text);
        return Outcome::changed();
    });
}

std::vector<DungeonEntity*> entitiesOfKinds(const World& world, const std::vector<EntityKind>& kinds) {
    std::vector<DungeonEntity*> found;
    // The registries hold pointers of different types, hence the generic lambda; the insertion
    // converts them to the common base.
    const auto add = [&](const auto& registry) { found.insert(found.end(), registry.begin(), registry.end()); };
    for (EntityKind kind : kinds) {
        switch (kind) {
            case KindRoom: add(world.rooms); break;
            case KindObject: add(world.objects); break;
            case KindCreature: add(world.creatures); break;
            case KindExit: add(world.exits); break;
            case KindCounter: add(world.counters); break;
            default: break;
        }
    }
    return found;
}

void addTypeMenuLines(std::vector<std::string>& lines, const std::vector<std::string>& names, size_t begin,
                      size_t end) {
    // Without a terminal (the line mode) nothing wraps.
    const size_t columns = COLS > 0 ? static_cast<size_t>(COLS) : SIZE_MAX;
    std::string line = "| ";
    for (size_t i = begin; i < end && i < names.size(); ++i) {
        const std::string entry = names[i] + " | ";
        // The size test is true once the line holds a name, so a name wider than the terminal gets
        // a line of its own with no bare "| " before it. With 20 columns, "Open" and "Close" bring
        // the line to 17 cells; "Carried" would make it 27 and starts the next line.
        if (line.size() > 2 && cellWidth(line + entry) > columns) {
            lines.push_back(line);
            line = "| ";
        }
        line += entry;
    }
    // Runs even when the range is empty, which then gives a single "| ".
    lines.push_back(line);
}

std::string referenceName(const DungeonEntity* entity) {
    const std::string name = nameOf(entity);
    return name.empty() ? noneName : name;
}

std::string joinedNames(const DungeonEntity& entity) { return joinWords(entity.getNames(), 0, ','); }

void renameEntity(World& world, DungeonEntity& entity, const std::string& name) {
    // Changes a copy and hands over the whole list, so the journal sees one field change. Further
    // names stay: "rat, rodent" renamed to "mouse" becomes "mouse, rodent".
    std::vector<std::string> names = entity.names;
    if (names.empty())
        names.push_back(name);
    else
        names.front() = name;
    setField(world, entity.names, std::move(names));
}

Outcome setNumber(World& world, int32_t& field, const std::string& word) {
    int32_t value = field;
    // The number is read into a local, so a word that fails leaves the field alone and records
    // nothing.
    if (!leadingInteger(word, value)) return Outcome::reply(badNumberReply);
    setField(world, field, value);
    return Outcome::changed();
}

Outcome setFlag(World& world, bool& field, const std::string& word) {
    const std::optional<bool> value = parseBool(word);
    if (!value) return Outcome::reply(needsYesOrNoReply);
    setField(world, field, *value);
    return Outcome::changed();
}

Outcome addNameFrom(World& world, const WordList& words, DungeonEntity& entity) {
    if (words.size() < 3) return Outcome::reply(nameToAddReply);
    std::vector<std::string> names = entity.names;
    names.push_back(joinWords(words, 2, ' '));
    setField(world, entity.names, std::move(names));
    return Outcome::changed();
}

Outcome deleteNameFrom(World& world, const WordList& words, DungeonEntity& entity) {
    if (words.size() < 3) return Outcome::reply(nameToDeleteReply);
    std::vector<std::string> names = entity.names;
    // Works on the copy, so a refused removal leaves the entity's names as they were.
    if (!removeNameFrom(names, joinWords(words, 2, ' '))) return Outcome::reply(lastNameStaysReply);
    setField(world, entity.names, std::move(names));
    return Outcome::changed();
}

Outcome addOnlyName(World& world, const WordList& words, DungeonEntity& entity) {
    if (words.size() < 2) return Outcome::reply(addWhatReply);
    if (toLowerCopy(words[1]) != "name") return Outcome::reply(cannotAddReply);
    return addNameFrom(world, words, entity);
}

Outcome deleteOnlyName(World& world, const WordList& words, DungeonEntity& entity) {
    if (words.size() < 2) return Outcome::reply(deleteWhatReply);
    // Any other kind has nothing to delete here: a quiet redraw.
    if (toLowerCopy(words[1]) != "name") return Outcome::changed();
    return deleteNameFrom(world, words, entity);
}

// Walks only as far as the limit, however long the description.
std::string shortenedDescription(const std::string& description, unsigned limit) {
    size_t end = 0;
    size_t cells = 0;
    while (end < description.size()) {
        // Counts in two units: `end` is a byte offset and `cells` the width on screen. Moving by
        // whole characters keeps a cut from splitting a UTF-8 sequence. With a limit of 4, "Dark
        // cave" passes it at the space and gives "Dark...".
        const size_t next = nextCharacter(description, end);
        cells += cellWidth(description.substr(end, next - end));
        if (cells > limit) return description.substr(0, end) + "...";
        end = next;
    }
    return description;
}

std::string descriptionLine(const char* label, const std::string& description) {
    // Room for the label in front of the shortened description; on a
    // terminal narrower than this the unsigned limit lets the whole text show.
    constexpr int labelMargin = 20;
    // At 80 columns the text gets 60 cells, so with its three dots it leaves 17 for the label.
    return label + shortenedDescription(description, static_cast<unsigned>(display().textColumns() - labelMargin));
}
