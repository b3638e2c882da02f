#include "persist/load.h"

#include <fcntl.h>
#include <json.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "persist/entity_links.h"
#include "persist/entity_read.h"
#include "persist/in_parallel.h"
#include "persist/json_reader.h"
#include "persist/load_arena.h"
#include "persist/saved_game.h"
#include "persist/world_files.h"
#include "world/changes.h"
#include "world/journal.h"
#include "world/registry.h"

namespace {

struct StagedEntity {
    std::unique_ptr<DungeonEntity> entity;
    const json_value* source;
    EntityKind kind;
};

// Everything a file holds, built apart from the world.
struct Staging {
    explicit Staging(std::pmr::memory_resource* memory) : entities(memory) {}
    std::pmr::vector<StagedEntity> entities;
    DungeonRoom* startRoom = nullptr;
    size_t startRoomAt = SIZE_MAX;
};

const std::array<std::pair<std::string_view, EntityKind>, 11> arrayKinds = {{
    {"rooms", KindRoom},
    {"exits", KindExit},
    {"creatures", KindCreature},
    {"objects", KindObject},
    {"effects", KindEffect},
    {"actions", KindAction},
    {"triggers", KindTrigger},
    {"counters", KindCounter},
    {"conditions", KindCondition},
    {"descriptions", KindDescription},
    {"verbs", KindVerb},
}};

const EntityKind* kindOfArray(std::string_view key) {
    for (const auto& [name, kind] : arrayKinds)
        if (name == key) return &kind;
    return nullptr;
}

Registry registryOf(int32_t kind) {
    switch (kind) {
        case KindRoom: return Registry::Rooms;
        case KindObject: return Registry::Objects;
        case KindCreature: return Registry::Creatures;
        case KindExit: return Registry::Exits;
        case KindAction: return Registry::Actions;
        case KindTrigger: return Registry::Triggers;
        case KindCounter: return Registry::Counters;
        case KindCondition: return Registry::Conditions;
        case KindDescription: return Registry::Descriptions;
        case KindVerb: return Registry::Verbs;
        default: return Registry::Effects;
    }
}

// File uid to the first entity of the file with that uid, per registry, so
// that every reference resolves in constant time and only within the file.
// A saved file numbers its entities closely, so the first entity of each uid
// is kept in a table indexed by the uid; only uids that the file gives more
// than one entity (by hand) go into a map, per registry, as does every uid of
// a file whose uids lie too far apart for a table.
class FileIndex {
public:
    FileIndex(const std::pmr::vector<StagedEntity>& staged, std::pmr::memory_resource* memory)
        : table(memory), byRegistry(memory) {
        if (staged.empty()) return;
        const auto [low, high] = std::minmax_element(staged.begin(), staged.end(), [](const auto& a, const auto& b) {
            return a.entity->uid < b.entity->uid;
        });
        lowest = low->entity->uid;
        const int64_t span = int64_t{high->entity->uid} - lowest + 1;
        if (span <= static_cast<int64_t>(2 * staged.size() + 1024)) table.assign(static_cast<size_t>(span), nullptr);
        for (const StagedEntity& s : staged) add(s.entity.get());
    }

    DungeonEntity* find(Registry where, int32_t uid) const {
        DungeonEntity* first = firstWith(uid);
        if (!first) return nullptr;
        if (where == Registry::Entities || registryOf(first->kind) == where) return first;
        auto it = byRegistry.find(keyOf(where, uid));
        return it == byRegistry.end() ? nullptr : it->second;
    }

private:
    bool tabled(int32_t uid) const {
        const int64_t at = int64_t{uid} - lowest;
        return !table.empty() && at >= 0 && at < static_cast<int64_t>(table.size());
    }

    DungeonEntity* firstWith(int32_t uid) const {
        if (tabled(uid)) return table[static_cast<size_t>(int64_t{uid} - lowest)];
        auto it = byRegistry.find(keyOf(Registry::Entities, uid));
        return it == byRegistry.end() ? nullptr : it->second;
    }

    void add(DungeonEntity* entity) {
        const int32_t uid = entity->uid;
        DungeonEntity* first = firstWith(uid);
        if (!first) {
            if (tabled(uid))
                table[static_cast<size_t>(int64_t{uid} - lowest)] = entity;
            else
                byRegistry.emplace(keyOf(Registry::Entities, uid), entity);
            return;
        }
        // A uid met again: from now on its registries are told apart.
        byRegistry.emplace(keyOf(registryOf(first->kind), uid), first);
        byRegistry.emplace(keyOf(registryOf(entity->kind), uid), entity);
    }

    static uint64_t keyOf(Registry where, int32_t uid) {
        return (static_cast<uint64_t>(where) << 32) | static_cast<uint32_t>(uid);
    }

    int32_t lowest = 0;
    std::pmr::vector<DungeonEntity*> table;
    std::pmr::unordered_map<uint64_t, DungeonEntity*> byRegistry;
};

class FileLinks : public LinkSource {
public:
    FileLinks(const json_value& object, const FileIndex& index, std::vector<DungeonEntity*>& found)
        : object(object), index(index), found(found) {}

    DungeonEntity* link(std::string_view key, Registry where) const override {
        const int32_t uid = readLink(object, key);
        return uid == -1 ? nullptr : index.find(where, uid);
    }

    std::span<DungeonEntity* const> linkList(std::string_view key, Registry where) const override {
        size_t count = 0;
        const json_value* list = linkListArray(object, key, count);
        found.clear();
        for (size_t i = 0; i < count; ++i) found.push_back(index.find(where, low32(list->u.array.values[i]->u.integer)));
        return found;
    }

private:
    const json_value& object;
    const FileIndex& index;
    // One buffer for every list a thread links, so that resolving allocates
    // nothing but the lists the entities keep.
    std::vector<DungeonEntity*>& found;
};

// Every element that stands for an entity, in the file's order, with the
// kind of its array. The first entity of a rooms array becomes the start
// room (of the last such array, should a file hold several).
void listArray(const json_value& array, EntityKind kind, Staging& staging) {
    const size_t before = staging.entities.size();
    for (const json_value* element : array.u.array)
        if (element->type == json_object) staging.entities.push_back({nullptr, element, kind});
    if (kind == KindRoom && staging.entities.size() > before) staging.startRoomAt = before;
}

void listDocument(const json_value& root, Staging& staging) {
    for (const json_object_entry& member : root.u.object) {
        const EntityKind* kind = kindOfArray(std::string_view(member.name, member.name_length));
        if (kind && member.value->type == json_array) listArray(*member.value, *kind, staging);
    }
}

// Each entity is built from its element alone, so the elements are shared
// out among threads.
void buildStaged(Staging& staging, unsigned builders) {
    std::pmr::vector<StagedEntity>& staged = staging.entities;
    inParallel(staged.size(), builders, [&staged](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) staged[i].entity = readEntity(staged[i].kind, *staged[i].source);
    });
    if (staging.startRoomAt < staged.size())
        staging.startRoom = static_cast<DungeonRoom*>(staged[staging.startRoomAt].entity.get());
}

// Linking reads the index and changes only the entity linked, so the
// entities are shared out among threads as for building them.
void resolveStaged(const Staging& staging, unsigned builders, std::pmr::memory_resource* memory) {
    const FileIndex index(staging.entities, memory);
    const std::pmr::vector<StagedEntity>& staged = staging.entities;
    inParallel(staged.size(), builders, [&staged, &index](size_t begin, size_t end) {
        std::vector<DungeonEntity*> found;
        for (size_t i = begin; i < end; ++i)
            resolveLinks(*staged[i].entity, FileLinks(*staged[i].source, index, found));
    });
}

void buildAndLink(Staging& staging, unsigned builders, std::pmr::memory_resource* memory) {
    buildStaged(staging, builders);
    resolveStaged(staging, builders, memory);
}

// What threads ran out of memory for, one thread may still manage: each
// thread's share of the heap is memory the others cannot use.
void buildAndLinkAsMemoryAllows(Staging& staging, unsigned builders, std::pmr::memory_resource* memory) {
    try {
        buildAndLink(staging, builders, memory);
    } catch (const std::bad_alloc&) {
        if (builders == 1) throw;
        for (StagedEntity& s : staging.entities) s.entity.reset();
        staging.startRoom = nullptr;
        buildAndLink(staging, 1, memory);
    }
}

// The start of the longest run of uids that nothing holds; used only when a
// file holds the largest uid there is, so that counting on cannot clash soon.
int32_t startOfLongestFreeRun(std::pmr::vector<int64_t> held) {
    std::sort(held.begin(), held.end());
    int64_t bestStart = 0, bestLength = -1, previous = INT32_MIN - int64_t{1};
    for (int64_t uid : held) {
        if (uid - previous - 1 > bestLength) {
            bestLength = uid - previous - 1;
            bestStart = previous + 1;
        }
        previous = uid;
    }
    return static_cast<int32_t>(bestStart);
}

// The uids in use while a load plans its own: one bit each over the range
// the world's and the file's uids span when that range is small enough, as
// for any saved file, and a set for the rest.
class UidsInUse {
public:
    UidsInUse(int64_t lowest, int64_t highest, size_t count, std::pmr::memory_resource* memory)
        : lowest_(lowest), bits_(memory), others_(memory) {
        const int64_t span = highest - lowest + 1;
        if (span <= static_cast<int64_t>(4 * count + 1024)) bits_.assign(static_cast<size_t>(span), false);
    }

    // False when the uid was in use already.
    bool insert(int32_t uid) {
        if (inRange(uid)) {
            auto bit = bits_[static_cast<size_t>(uid - lowest_)];
            if (bit) return false;
            bit = true;
            return true;
        }
        return others_.insert(uid).second;
    }

    bool contains(int32_t uid) const {
        return inRange(uid) ? bits_[static_cast<size_t>(uid - lowest_)] : others_.count(uid) > 0;
    }

private:
    bool inRange(int32_t uid) const { return uid >= lowest_ && uid - lowest_ < static_cast<int64_t>(bits_.size()); }

    int64_t lowest_;
    std::pmr::vector<bool> bits_;
    std::pmr::unordered_set<int32_t> others_;
};

struct UidPlan {
    explicit UidPlan(std::pmr::memory_resource* memory) : uids(memory) {}
    std::pmr::vector<int32_t> uids;  // per staged entity, in staging order
    int32_t nextUid = 0;
};

// The file keeps its uids where they are free; an entity whose uid the world
// or an earlier entity of the file already holds gets a fresh one, and the
// counter ends past every uid in use. The uid meaning "none" counts as held,
// so a file's entity with that uid is renumbered and no other gets it: a link
// to it would be written as no link at all.
UidPlan planUids(const World& world, const std::pmr::vector<StagedEntity>& staged,
                 std::pmr::memory_resource* memory) {
    std::pmr::vector<int64_t> held(memory);
    held.reserve(world.entities.size() + staged.size() + 2);
    held.push_back(noUid);
    for (const DungeonEntity* e : world.entities)
        if (e) held.push_back(e->uid);
    if (world.currentPlayer) held.push_back(world.currentPlayer->uid);
    const size_t heldByWorld = held.size();
    for (const StagedEntity& s : staged) held.push_back(s.entity->uid);
    const auto [lowest, highest] = std::minmax_element(held.begin(), held.end());

    UidsInUse used(*lowest, *highest, held.size(), memory);
    for (size_t i = 0; i < heldByWorld; ++i) used.insert(static_cast<int32_t>(held[i]));
    UidPlan plan(memory);
    plan.uids.reserve(staged.size());
    std::pmr::vector<size_t> clashing(memory);
    for (const StagedEntity& s : staged) {
        if (!used.insert(s.entity->uid)) clashing.push_back(plan.uids.size());
        plan.uids.push_back(s.entity->uid);
    }

    const int64_t last = std::max<int64_t>(static_cast<int64_t>(world.nextUid) - 1, *highest);
    int32_t next = last < INT32_MAX ? static_cast<int32_t>(last + 1) : startOfLongestFreeRun(std::move(held));
    for (size_t position : clashing) {
        while (used.contains(next)) next = followingUid(next);
        used.insert(next);
        plan.uids[position] = next;
        next = followingUid(next);
    }
    plan.nextUid = next;
    return plan;
}

template <class T>
void reserveMore(std::vector<T*>& list, size_t more) {
    list.reserve(list.size() + more);
}

// Room for every new reference is made first, so that registering, which
// follows, cannot fail half way.
void reserveRegistries(World& world, const std::pmr::vector<StagedEntity>& staged) {
    std::array<size_t, arrayKinds.size()> perKind{};
    for (const StagedEntity& s : staged) ++perKind[static_cast<size_t>(s.entity->kind)];
    forEachRegistry([&](auto registry, EntityKind kind) {
        reserveMore(world.*registry, perKind[static_cast<size_t>(kind)]);
    });
    reserveMore(world.entities, staged.size());
}

// The world takes the entities built apart, once the whole file is read.
void commit(World& world, Staging& staging, const UidPlan& plan) noexcept {
    for (size_t i = 0; i < staging.entities.size(); ++i) {
        DungeonEntity* entity = staging.entities[i].entity.release();
        entity->uid = plan.uids[i];
        registerEntity(world, entity);
    }
    if (staging.startRoom) world.startRoom = staging.startRoom;
    world.nextUid = plan.nextUid;
}

// json-parser's wording quotes the offending byte raw (a NUL, a control byte)
// and its column is always 0, so only the line it names is worth showing. It
// puts the position first ("3:0: ...") or last ("... (at 3:0)").
std::string errorLine(const char* error) {
    unsigned line = 0;
    const char* at = std::strstr(error, "(at ");
    if (std::sscanf(at ? at + 4 : error, "%u:", &line) != 1) return "";
    return " (line " + std::to_string(line) + ")";
}

PersistOutcome refusal(const std::string& fileName, const std::string& reason) {
    return {false, "Could not load " + fileName + ": " + reason};
}

// With no reader asked for, a saved game's member is taken in.
MemberReader readerOr(const MemberReader* asked, World& world) {
    if (asked) return *asked;
    return {"game", [&world](const json_value& game, const FileEntityOf& entityOf) {
                takeInGameMember(game, entityOf, world);
            }};
}

PersistOutcome loadDocument(World& world, const json_value& root, unsigned builders,
                            std::pmr::memory_resource* memory, const MemberReader& reader) {
    const bool intoEmptyWorld = world.entities.empty();
    Staging staging(memory);
    listDocument(root, staging);
    if (builders == 0) builders = loadThreads(staging.entities.size());
    buildAndLinkAsMemoryAllows(staging, builders, memory);
    const UidPlan plan = planUids(world, staging.entities, memory);
    reserveRegistries(world, staging.entities);
    // The member's uids are the file's: the index of them is made while the
    // entities are still the file's own.
    const json_value* member = findMember(root, reader.key);
    std::optional<FileIndex> index;
    if (member) index.emplace(staging.entities, memory);
    commit(world, staging, plan);
    // The world holds the file by now, and keeps it should the member be
    // too much to read.
    if (member) try {
            reader.read(*member, [&index](int32_t uid, Registry where) { return index->find(where, uid); });
        } catch (const std::bad_alloc&) {
        }
    // A load into an empty world is the file as it stands; added to a world,
    // it makes one that no file holds.
    if (intoEmptyWorld)
        noteWorldKept(world);
    else
        noteWorldChanged(world);
    return {true, ""};
}

// Opened without blocking, so that a name that turns out to be a FIFO or a
// device cannot stall the program; only regular files are read.
PersistOutcome readWholeFile(const std::string& path, std::string& text) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {false, "Could not open " + path + ": " + std::strerror(errno)};
    struct stat info {};
    int error = 0;
    if (fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR;
    else if (!S_ISREG(info.st_mode))
        error = EINVAL;
    if (error == 0) {
        text.reserve(static_cast<size_t>(info.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR) continue;
                error = errno;
                break;
            }
            text.append(buffer, static_cast<size_t>(n));
        }
    }
    close(fd);
    if (error == EINVAL) return {false, "Could not read " + path + ": not a regular file"};
    if (error != 0) return {false, "Could not read " + path + ": " + std::strerror(error)};
    return {true, ""};
}

}  // namespace

// Threads for building and linking the entities of a large file; the work
// of a small one is done before threads could start. Under a limit on the
// address space threads can be what refuses a file that one thread loads.
unsigned loadThreads(size_t entities) {
    constexpr size_t smallestShared = 8192;
    constexpr unsigned mostBuilders = 4;
    if (entities < smallestShared || addressSpaceLimited()) return 1;
    return std::min(usableCores(), mostBuilders);
}

namespace {

PersistOutcome loadTextReading(World& world, const std::string& text, const std::string& fileName, unsigned builders,
                               const MemberReader* reader) {
    try {
        // The tree takes several times the text; the arena starts at its size
        // and doubles from there.
        LoadArena arena(text.size());
        json_settings settings = arena.parserSettings();
        char error[json_error_max] = "";
        const json_value* root = json_parse_ex(&settings, text.data(), text.size(), error);
        // The parser says no more than that it failed when memory ran out.
        if (!root && arena.ranOut()) return refusal(fileName, "out of memory");
        if (!root) return refusal(fileName, "not valid JSON" + errorLine(error));
        if (root->type != json_object) return refusal(fileName, "no JSON object at its root");
        return loadDocument(world, *root, builders, &arena, readerOr(reader, world));
    } catch (const std::bad_alloc&) {
        return refusal(fileName, "out of memory");
    }
}

PersistOutcome loadWorldReading(World& world, const std::string& name, const MemberReader* reader) {
    const std::string path = jsonFileName(name);
    const bool intoEmptyWorld = world.entities.empty();
    std::string text;
    try {
        PersistOutcome read = readWholeFile(path, text);
        if (!read.ok) return read;
    } catch (const std::bad_alloc&) {
        return refusal(path, "out of memory");
    }
    PersistOutcome loaded = loadTextReading(world, text, path, 0, reader);
    if (loaded.ok) {
        noteWorldFile(world, path, intoEmptyWorld);
        // What the editors recorded was done to the world before the load.
        forgetHistory(world);
    }
    return loaded;
}

}  // namespace

PersistOutcome loadText(World& world, const std::string& text, const std::string& fileName) {
    return loadText(world, text, fileName, 0);
}

PersistOutcome loadText(World& world, const std::string& text, const std::string& fileName, unsigned builders) {
    return loadTextReading(world, text, fileName, builders, nullptr);
}

PersistOutcome loadWorld(World& world, const std::string& name) { return loadWorldReading(world, name, nullptr); }

PersistOutcome loadWorld(World& world, const std::string& name, const MemberReader& reader) {
    return loadWorldReading(world, name, &reader);
}
