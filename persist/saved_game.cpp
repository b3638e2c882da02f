/*
 * Turns a game being played into a "game" member at the head of the world's document, and back
 * again. For saving, writeGameMember is wrapped as the leading part that the world's own save code
 * writes before its arrays. For loading, readGameMember rebuilds the player and the progress,
 * either for readSavedGame, which keeps both, or for takeInGameMember, which keeps only what was
 * carried. Links are stored as uids, so reading works only once the file's entities can be found
 * through entityOf. Writer and reader share their keys and must change together.
 */
#include "persist/saved_game.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

#include "persist/entity_json.h"
#include "persist/json_reader.h"
#include "persist/load.h"
#include "persist/save.h"

namespace {

// How a saved game begins: its member comes first, so that a glance tells a
// saved game from a dungeon.
constexpr std::string_view gameOpening = "{\n\"game\":{";

// Play's own fields of a kind: those it changes that no dungeon file holds.
template <class F>
constexpr bool keptOnlyByGames(const F& field) {
    return field.playChanges && field.written == Written::Never;
}

// A field written whatever its table says of dungeon files.
template <class F>
void writeAlways(JsonMembers& out, const F& field, const typename F::Type& value) {
    // A copy is changed, because the field belongs to a table that other code reads too.
    F always = field;
    always.written = Written::Always;
    writeField(out, always, value);
}

template <class T>
bool holdsPlayOnlyValues(const T& entity) {
    // The test is the same as the one writePlayedValues makes for each field, so an object is
    // opened there only when at least one value will follow its uid. Change both together.
    bool holds = false;
    forEachField<T>([&](const auto& field) {
        if (keptOnlyByGames(field) && !holdsFreshValue(field, field.of(entity))) holds = true;
    });
    return holds;
}

// {"uid":N, then each play-only value that is not a new entity's}, for each
// entity that holds one.
void writePlayedValues(JsonMembers& out, const World& world) {
    out.raw("\"played\":[");
    for (const DungeonEntity* e : world.entities)
        asItsKind(*e, [&]<class T>(const T& typed) {
            if (!holdsPlayOnlyValues(typed)) return;
            out.raw("{");
            out.intMember("uid", typed.uid);
            forEachField<T>([&](const auto& field) {
                if (keptOnlyByGames(field) && !holdsFreshValue(field, field.of(typed)))
                    writeAlways(out, field, field.of(typed));
            });
            out.raw("},");
        });
    out.raw("],");
}

// The player's fields go straight into the game object, beside "room", "turns", "visited", "taken"
// and "played", so no player field may use one of those keys. The opening text, after the "{\n"
// that starts the document, has to stay equal to gameOpening, or holdsSavedGame no longer knows
// the file.
void writeGameMember(JsonText& text, const World& world, const DungeonPlayer& player, const GameProgress& progress) {
    JsonMembers out(text);
    out.raw("\"game\":{");
    out.linkMember("room", progress.room);
    out.intMember("turns", progress.turns);
    forEachField<DungeonPlayer>([&](const auto& field) { writeAlways(out, field, field.of(player)); });
    out.linkListMember("visited", progress.visited);
    out.raw("\"taken\":[");
    for (const auto& [exit, from] : progress.taken) {
        if (!exit) continue;
        out.raw("{");
        out.linkMember("exit", exit);
        out.linkMember("from", from);
        out.raw("},");
    }
    out.raw("],");
    writePlayedValues(out, world);
    out.raw("},\n");
}

TextPart gamePart(const World& world, const DungeonPlayer& player, const GameProgress& progress) {
    // Holds references only, so the world, the player and the progress must outlive the part. Both
    // callers use it up within a single call.
    return [&world, &player, &progress](JsonText& out) { writeGameMember(out, world, player, progress); };
}

template <class Target>
Target* entityAs(const FileEntityOf& entityOf, int32_t uid, Registry where) {
    // The cast is unchecked: `where` must name a registry whose entities are all of the Target
    // kind. The uid -1 stands for no link and is never looked up.
    return uid == -1 ? nullptr : static_cast<Target*>(entityOf(uid, where));
}

template <class Target>
std::vector<Target*> linksAs(const json_value& object, std::string_view key, Registry where,
                             const FileEntityOf& entityOf) {
    size_t count = 0;
    const json_value* list = linkListArray(object, key, count);
    std::vector<Target*> out;
    // Order and repeats are kept, while uids that lead to no entity are dropped. With 9 unknown,
    // the list [4, 9, 4] gives two pointers to entity 4. The list is touched only when the count
    // is above zero.
    for (size_t i = 0; i < count; ++i)
        if (Target* e = entityAs<Target>(entityOf, low32(list->u.array.values[i]->u.integer), where)) out.push_back(e);
    return out;
}

// Reads the fields of the table that `wanted` chooses into the entity.
template <class T, class Wanted>
void readFieldsInto(T& entity, const json_value& object, const FileEntityOf& entityOf, Wanted&& wanted) {
    forEachField<T>([&](const auto& field) {
        using F = std::remove_cvref_t<decltype(field)>;
        if (!wanted(field)) return;
        auto& value = field.of(entity);
        // A missing key gives the field's fresh value. This is what lets writePlayedValues leave
        // fresh values out: they come back as fresh when another value of the same entity is read.
        if constexpr (F::type == FieldType::Int) value = readInt(object, field.key, field.fresh);
        if constexpr (F::type == FieldType::Bool) value = readBool(object, field.key, field.fresh);
        if constexpr (F::type == FieldType::String) value = readString(object, field.key, field.fresh);
        if constexpr (F::type == FieldType::StringList) value = readStringList(object, field.key);
        if constexpr (F::type == FieldType::Link)
            value = entityAs<typename FieldValue<typename F::Type>::Target>(entityOf, readLink(object, field.key),
                                                                            field.in);
        if constexpr (F::type == FieldType::LinkList)
            value = linksAs<typename FieldValue<typename F::Type>::Target>(object, field.key, field.in, entityOf);
    });
}

// The play-only values of "played", each given to the entity of its uid.
void readPlayedValues(const json_value& game, const FileEntityOf& entityOf) {
    const json_value* played = findMember(game, "played");
    if (!played || played->type != json_array) return;
    for (const json_value* values : played->u.array) {
        if (values->type != json_object) continue;
        DungeonEntity* entity = entityOf(readInt(*values, "uid", -1), Registry::Entities);
        if (!entity) continue;
        // The entity's real kind decides which field table is walked, so the file need not say
        // what kind a uid belongs to.
        asItsKind(*entity, [&](auto& typed) {
            readFieldsInto(typed, *values, entityOf, [](const auto& field) { return keptOnlyByGames(field); });
        });
    }
}

struct GameMember {
    GameProgress progress;
    // The room of the progress, to be changed.
    DungeonRoom* room = nullptr;
    // Owned here until readSavedGame releases it to the world; otherwise the player is deleted
    // along with this struct.
    std::unique_ptr<DungeonPlayer> player = std::make_unique<DungeonPlayer>();
};

GameMember readGameMember(const json_value& game, const FileEntityOf& entityOf) {
    GameMember read;
    // A member that is not an object yields no room, empty progress and a newly made player,
    // rather than a failure.
    if (game.type != json_object) return read;
    GameProgress& progress = read.progress;
    read.room = entityAs<DungeonRoom>(entityOf, readLink(game, "room"), Registry::Rooms);
    progress.room = read.room;
    progress.turns = readInt(game, "turns");
    setFreshValues(*read.player);
    readFieldsInto(*read.player, game, entityOf, [](const auto&) { return true; });
    for (const DungeonRoom* room : linksAs<DungeonRoom>(game, "visited", Registry::Rooms, entityOf))
        progress.visited.push_back(room);
    const json_value* taken = findMember(game, "taken");
    if (taken && taken->type == json_array)
        for (const json_value* way : taken->u.array) {
            if (way->type != json_object) continue;
            // A way whose exit is unknown is dropped, but one whose "from" room is unknown stays,
            // with a null room.
            if (auto* exit = entityAs<DungeonExit>(entityOf, readLink(*way, "exit"), Registry::Exits))
                progress.taken.emplace_back(exit, entityAs<DungeonRoom>(entityOf, readLink(*way, "from"), Registry::Rooms));
        }
    readPlayedValues(game, entityOf);
    return read;
}

}  // namespace

bool holdsSavedGame(const std::string& path) {
    // O_NONBLOCK keeps the open from hanging on a named pipe that has no writer.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    char start[gameOpening.size()];
    size_t got = 0;
    // One read may return fewer bytes than asked for, so it repeats until all 10 bytes of the
    // opening are there. A shorter file ends the loop early and fails the length test below. The
    // match is byte for byte, so the same JSON with other spacing does not count.
    while (got < sizeof start) {
        const ssize_t n = read(fd, start + got, sizeof start - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    return got == sizeof start && std::memcmp(start, gameOpening.data(), sizeof start) == 0;
}

std::string savedGameText(const World& world, const DungeonPlayer& player, const GameProgress& progress) {
    return saveTextLedBy(world, gamePart(world, player, progress));
}

PersistOutcome saveGameFile(const World& world, const DungeonPlayer& player, const GameProgress& progress,
                            const std::string& path) {
    return saveDocumentLedBy(world, path, gamePart(world, player, progress));
}

PersistOutcome readSavedGame(const std::string& path, SavedGame& game) {
    bool found = false;
    bool ranOut = false;
    const MemberReader reader{"game", [&](const json_value& member, const FileEntityOf& entityOf) {
                                  found = true;
                                  // Running out of memory is noted here and reported after the
                                  // load returns, so the exception never passes through the
                                  // loader. The progress and the player are handed over only after
                                  // the whole member has been read.
                                  try {
                                      GameMember read = readGameMember(member, entityOf);
                                      game.progress = std::move(read.progress);
                                      game.world.currentPlayer = read.player.release();
                                  } catch (const std::bad_alloc&) {
                                      ranOut = true;
                                  }
                              }};
    PersistOutcome loaded = loadWorld(game.world, path, reader);
    if (!loaded.ok) return loaded;
    if (ranOut) return {false, "Could not load " + path + ": out of memory"};
    if (!found) return {false, ""};
    return loaded;
}

void takeInGameMember(const json_value& game, const FileEntityOf& entityOf, World& world) {
    GameMember read = readGameMember(game, entityOf);
    // readGameMember has already put the play-only values in place. Without a known room the
    // carried objects go to the start room, and with neither they are not laid down.
    DungeonRoom* room = read.room ? read.room : world.startRoom;
    if (!room) return;
    for (DungeonObject* o : read.player->inventory) room->objects.push_back(o);
}
