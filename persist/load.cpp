#include "persist/load.h"

#include <fcntl.h>
#include <json.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "persist/entity_links.h"
#include "persist/entity_read.h"
#include "persist/json_reader.h"
#include "persist/world_files.h"
#include "world/changes.h"
#include "world/registry.h"

namespace {

struct StagedEntity {
    std::unique_ptr<DungeonEntity> entity;
    const json_value* source;
};

// Everything a file holds, built apart from the world.
struct Staging {
    std::vector<StagedEntity> entities;
    DungeonRoom* startRoom = nullptr;
};

struct ParsedDocument {
    json_value* root = nullptr;
    ParsedDocument() = default;
    ParsedDocument(const ParsedDocument&) = delete;
    ParsedDocument& operator=(const ParsedDocument&) = delete;
    ~ParsedDocument() { json_value_free(root); }
};

const std::array<std::pair<std::string_view, EntityKind>, 7> arrayKinds = {{
    {"rooms", KindRoom},
    {"exits", KindExit},
    {"creatures", KindCreature},
    {"objects", KindObject},
    {"effects", KindEffect},
    {"actions", KindAction},
    {"triggers", KindTrigger},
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
        default: return Registry::Effects;
    }
}

// File uid to the first entity of the file with that uid, per registry, so
// that every reference resolves in constant time and only within the file.
class FileIndex {
public:
    explicit FileIndex(const std::vector<StagedEntity>& staged) {
        byUid.reserve(staged.size() * 2);
        for (const StagedEntity& s : staged) {
            byUid.emplace(keyOf(Registry::Entities, s.entity->uid), s.entity.get());
            byUid.emplace(keyOf(registryOf(s.entity->kind), s.entity->uid), s.entity.get());
        }
    }

    DungeonEntity* find(Registry where, int32_t uid) const {
        auto it = byUid.find(keyOf(where, uid));
        return it == byUid.end() ? nullptr : it->second;
    }

private:
    static uint64_t keyOf(Registry where, int32_t uid) {
        return (static_cast<uint64_t>(where) << 32) | static_cast<uint32_t>(uid);
    }
    std::unordered_map<uint64_t, DungeonEntity*> byUid;
};

class FileLinks : public LinkSource {
public:
    FileLinks(const json_value& object, const FileIndex& index) : object(object), index(index) {}

    DungeonEntity* link(const char* key, Registry where) const override {
        const int32_t uid = readLink(object, key);
        return uid == -1 ? nullptr : index.find(where, uid);
    }

    std::vector<DungeonEntity*> linkList(const char* key, Registry where) const override {
        size_t count = 0;
        const json_value* list = linkListArray(object, key, count);
        std::vector<DungeonEntity*> out;
        out.reserve(count);
        for (size_t i = 0; i < count; ++i) out.push_back(index.find(where, low32(list->u.array.values[i]->u.integer)));
        return out;
    }

private:
    const json_value& object;
    const FileIndex& index;
};

void stageArray(const json_value& array, EntityKind kind, Staging& staging) {
    bool firstRoom = kind == KindRoom;
    for (const json_value* element : array.u.array) {
        if (element->type != json_object) continue;
        std::unique_ptr<DungeonEntity> entity = readEntity(kind, *element);
        if (firstRoom) {
            staging.startRoom = static_cast<DungeonRoom*>(entity.get());
            firstRoom = false;
        }
        staging.entities.push_back({std::move(entity), element});
    }
}

void stageDocument(const json_value& root, Staging& staging) {
    for (const json_object_entry& member : root.u.object) {
        const EntityKind* kind = kindOfArray(std::string_view(member.name, member.name_length));
        if (kind && member.value->type == json_array) stageArray(*member.value, *kind, staging);
    }
}

void resolveStaged(const Staging& staging) {
    const FileIndex index(staging.entities);
    for (const StagedEntity& s : staging.entities) resolveLinks(*s.entity, FileLinks(*s.source, index));
}

// The start of the longest run of uids that nothing holds; used only when a
// file holds the largest uid there is, so that counting on cannot clash soon.
int32_t startOfLongestFreeRun(const std::unordered_set<int32_t>& used) {
    std::vector<int64_t> sorted(used.begin(), used.end());
    std::sort(sorted.begin(), sorted.end());
    int64_t bestStart = 0, bestLength = -1, previous = INT32_MIN - int64_t{1};
    for (int64_t uid : sorted) {
        if (uid - previous - 1 > bestLength) {
            bestLength = uid - previous - 1;
            bestStart = previous + 1;
        }
        previous = uid;
    }
    return static_cast<int32_t>(bestStart);
}

struct UidPlan {
    std::vector<int32_t> uids;  // per staged entity, in staging order
    int32_t nextUid = 0;
};

// The file keeps its uids where they are free; an entity whose uid the world
// or an earlier entity of the file already holds gets a fresh one, and the
// counter ends past every uid in use. The uid meaning "none" counts as held,
// so a file's entity with that uid is renumbered and no other gets it: a link
// to it would be written as no link at all.
UidPlan planUids(const std::vector<StagedEntity>& staged) {
    std::unordered_set<int32_t> used;
    used.reserve(entities.size() + staged.size() + 2);
    used.insert(noUid);
    for (const DungeonEntity* e : entities)
        if (e) used.insert(e->uid);
    if (currentPlayer) used.insert(currentPlayer->uid);

    UidPlan plan;
    plan.uids.reserve(staged.size());
    std::vector<size_t> clashing;
    for (const StagedEntity& s : staged) {
        if (!used.insert(s.entity->uid).second) clashing.push_back(plan.uids.size());
        plan.uids.push_back(s.entity->uid);
    }

    int64_t highest = static_cast<int64_t>(nextUid) - 1;
    for (int32_t uid : used) highest = std::max<int64_t>(highest, uid);
    int32_t next = highest < INT32_MAX ? static_cast<int32_t>(highest + 1) : startOfLongestFreeRun(used);
    for (size_t position : clashing) {
        while (used.count(next)) next = followingUid(next);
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
void reserveRegistries(const std::vector<StagedEntity>& staged) {
    std::array<size_t, 7> perKind{};
    for (const StagedEntity& s : staged) ++perKind[static_cast<size_t>(s.entity->kind)];
    reserveMore(objects, perKind[KindObject]);
    reserveMore(creatures, perKind[KindCreature]);
    reserveMore(rooms, perKind[KindRoom]);
    reserveMore(exits, perKind[KindExit]);
    reserveMore(actions, perKind[KindAction]);
    reserveMore(triggers, perKind[KindTrigger]);
    reserveMore(effects, perKind[KindEffect]);
    reserveMore(entities, staged.size());
}

void commit(Staging& staging, const UidPlan& plan) noexcept {
    for (size_t i = 0; i < staging.entities.size(); ++i) {
        DungeonEntity* entity = staging.entities[i].entity.release();
        entity->uid = plan.uids[i];
        registerEntity(entity);
    }
    if (staging.startRoom) startRoom = staging.startRoom;
    nextUid = plan.nextUid;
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

PersistOutcome loadDocument(const json_value& root) {
    const bool intoEmptyWorld = entities.empty();
    Staging staging;
    stageDocument(root, staging);
    resolveStaged(staging);
    const UidPlan plan = planUids(staging.entities);
    reserveRegistries(staging.entities);
    commit(staging, plan);
    // A load into an empty world is the file as it stands; added to a world,
    // it makes one that no file holds.
    if (intoEmptyWorld)
        noteWorldKept();
    else
        noteWorldChanged();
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

PersistOutcome loadText(const std::string& text, const std::string& fileName) {
    try {
        json_settings settings{};
        char error[json_error_max] = "";
        ParsedDocument document;
        document.root = json_parse_ex(&settings, text.data(), text.size(), error);
        if (!document.root) return refusal(fileName, "not valid JSON" + errorLine(error));
        if (document.root->type != json_object) return refusal(fileName, "no JSON object at its root");
        return loadDocument(*document.root);
    } catch (const std::bad_alloc&) {
        return refusal(fileName, "out of memory");
    }
}

PersistOutcome loadWorld(const std::string& name) {
    const std::string path = name + ".json";
    const bool intoEmptyWorld = entities.empty();
    std::string text;
    try {
        PersistOutcome read = readWholeFile(path, text);
        if (!read.ok) return read;
    } catch (const std::bad_alloc&) {
        return refusal(path, "out of memory");
    }
    PersistOutcome loaded = loadText(text, path);
    if (loaded.ok) noteWorldFile(path, intoEmptyWorld);
    return loaded;
}
