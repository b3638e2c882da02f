#include "persist/save.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "persist/entity_json.h"
#include "persist/file_write.h"
#include "persist/in_parallel.h"
#include "persist/text_parts.h"
#include "persist/world_files.h"
#include "world/changes.h"

namespace {

// About what one entity takes in the file, for the room a text reserves.
constexpr size_t typicalEntityBytes = 256;
// Entities per part of the document: a part's text is about a megabyte. The
// first parts are smaller, so that the disk has their bytes to write while
// the rest is made.
constexpr size_t entitiesPerPart = 4096;
constexpr size_t entitiesInFirstPart = 256;
// More threads making the text than this would wait for the disk.
constexpr unsigned mostMakers = 3;
// A world of no more entities is made on one thread: its text takes a few
// milliseconds, about what handing its parts from thread to thread costs.
constexpr size_t smallestShared = 8 * entitiesPerPart;

// Each list holds entities of its own kind only, so each is written as that
// kind without asking.
template <class T>
void writeEntities(JsonText& text, const std::vector<T*>& list, size_t begin, size_t end) {
    JsonMembers out(text);
    for (size_t i = begin; i < end; ++i) {
        if (!list[i]) continue;
        out.byte('{');
        writeFields(out, *list[i]);
        out.raw("},\n");
    }
}

// One array of the document, in parts of up to a few thousand entities, each
// part twice as large as the one before it until they are full size; the
// first part opens it and the last closes it.
template <class T>
void addArray(std::vector<TextPart>& parts, size_t& partSize, std::string_view key, const std::vector<T*>& list) {
    size_t begin = 0;
    do {
        const size_t end = std::min(list.size(), begin + partSize);
        partSize = std::min(2 * partSize, entitiesPerPart);
        parts.push_back([key, &list, begin, end](JsonText& out) {
            if (begin == 0) {
                out.raw("\"");
                out.raw(key);
                out.raw("\":[\n");
            }
            writeEntities(out, list, begin, end);
            if (end == list.size()) out.raw("],\n");
        });
        begin = end;
    } while (begin < list.size());
}

template <class T>
void addArrayWhenUsed(std::vector<TextPart>& parts, size_t& partSize, std::string_view key,
                      const std::vector<T*>& list) {
    if (!list.empty()) addArray(parts, partSize, key, list);
}

// Loading makes the first room the start room, so it is written first; the
// others keep their order.
std::vector<DungeonRoom*> roomsStartFirst(const World& world) {
    const std::vector<DungeonRoom*>& rooms = world.rooms;
    DungeonRoom* const startRoom = world.startRoom;
    if (!startRoom || rooms.empty() || rooms.front() == startRoom ||
        std::find(rooms.begin(), rooms.end(), startRoom) == rooms.end())
        return rooms;
    std::vector<DungeonRoom*> ordered{startRoom};
    ordered.reserve(rooms.size());
    for (DungeonRoom* room : rooms)
        if (room != startRoom) ordered.push_back(room);
    return ordered;
}

// The document in parts that can be made at once, with the leading member,
// if any, before the arrays; they read `roomOrder` and the world, which must
// outlive them.
std::vector<TextPart> documentParts(const World& world, const std::vector<DungeonRoom*>& roomOrder,
                                    const TextPart& leading = {}) {
    std::vector<TextPart> parts;
    parts.push_back([](JsonText& out) { out.raw("{\n"); });
    if (leading) parts.push_back(leading);
    size_t partSize = entitiesInFirstPart;
    addArray(parts, partSize, "rooms", roomOrder);
    addArray(parts, partSize, "objects", world.objects);
    addArray(parts, partSize, "creatures", world.creatures);
    addArray(parts, partSize, "exits", world.exits);
    addArray(parts, partSize, "effects", world.effects);
    addArray(parts, partSize, "triggers", world.triggers);
    addArray(parts, partSize, "actions", world.actions);
    // The kinds added since are written only when the world has some, so a
    // file that uses none of them is written as it always was.
    addArrayWhenUsed(parts, partSize, "counters", world.counters);
    addArrayWhenUsed(parts, partSize, "conditions", world.conditions);
    addArrayWhenUsed(parts, partSize, "descriptions", world.descriptions);
    addArrayWhenUsed(parts, partSize, "verbs", world.verbs);
    parts.push_back([](JsonText& out) { out.raw("}"); });
    return parts;
}

std::string failure(const std::string& path, int error) {
    return "Could not write " + path + ": " + std::strerror(error);
}

// Written as it is made, so the disk is busy while the rest is made.
PersistOutcome writeDocument(const World& world, const std::string& path, unsigned makers, const TextPart& leading) {
    SafeFile file(path, SafeFile::Replacing::Allowed);
    if (file.refused()) return file.refusal();
    const std::vector<DungeonRoom*> roomOrder = roomsStartFirst(world);
    const std::vector<TextPart> parts = documentParts(world, roomOrder, leading);
    TextInParts text(parts, makers);
    for (std::string_view piece = text.next(); !piece.empty(); piece = text.next()) file.write(piece);
    return file.commit();
}

}  // namespace

std::string saveText(const World& world) { return saveTextLedBy(world, {}); }

std::string saveTextLedBy(const World& world, const TextPart& leading) {
    const std::vector<DungeonRoom*> roomOrder = roomsStartFirst(world);
    JsonText out(world.entities.size() * typicalEntityBytes + 128);
    for (const TextPart& part : documentParts(world, roomOrder, leading)) part(out);
    return out.take();
}

unsigned saveThreads(const World& world) {
    const unsigned cores = usableCores();
    // On two cores the makers share them with the thread that writes, and
    // only a large world's text gains by them; under a limit on the address
    // space they could be what leaves a save without memory.
    const size_t smallest = cores == 2 ? 8 * smallestShared : smallestShared;
    if (cores < 2 || world.entities.size() <= smallest || addressSpaceLimited()) return 1;
    return std::min(cores, mostMakers);
}

PersistOutcome saveWorld(World& world, const std::string& name) { return saveWorld(world, name, saveThreads(world)); }

PersistOutcome saveWorld(World& world, const std::string& name, unsigned makers) {
    if (!world.startRoom) return {false, "Must make a room first"};
    const std::string path = jsonFileName(name);
    try {
        PersistOutcome written = writeDocument(world, path, makers, {});
        if (written.ok) {
            noteWorldKept(world);
            noteWorldFile(world, path, false);
        }
        return written;
    } catch (const std::bad_alloc&) {
        return {false, failure(path, ENOMEM)};
    }
}

PersistOutcome saveDocumentLedBy(const World& world, const std::string& path, const TextPart& leading) {
    try {
        return writeDocument(world, path, saveThreads(world), leading);
    } catch (const std::bad_alloc&) {
        return {false, failure(path, ENOMEM)};
    }
}
