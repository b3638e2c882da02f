#include "persist/save.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

#include "persist/entity_json.h"
#include "persist/file_write.h"
#include "persist/world_files.h"
#include "world/changes.h"
#include "world/registry.h"

namespace {

template <class T>
void writeArray(JsonText& out, std::string_view key, const std::vector<T*>& list) {
    out.raw("\"");
    out.raw(key);
    out.raw("\":[\n");
    for (const T* entity : list) {
        if (!entity) continue;
        out.raw("{");
        writeEntityJson(out, *entity);
        out.raw("},\n");
    }
    out.raw("],\n");
}

std::string failure(const std::string& path, int error) {
    return "Could not write " + path + ": " + std::strerror(error);
}

}  // namespace

namespace {

// Loading makes the first room the start room, so it is written first; the
// others keep their order.
std::vector<DungeonRoom*> roomsStartFirst() {
    if (!startRoom || rooms.empty() || rooms.front() == startRoom ||
        std::find(rooms.begin(), rooms.end(), startRoom) == rooms.end())
        return rooms;
    std::vector<DungeonRoom*> ordered{startRoom};
    ordered.reserve(rooms.size());
    for (DungeonRoom* room : rooms)
        if (room != startRoom) ordered.push_back(room);
    return ordered;
}

}  // namespace

// About what one entity takes in the file; reserving it up front spares the
// copies of a text that grows to hundreds of megabytes.
constexpr size_t typicalEntityBytes = 256;

namespace {

void writeDocument(JsonText& out) {
    out.raw("{\n");
    writeArray(out, "rooms", roomsStartFirst());
    writeArray(out, "objects", objects);
    writeArray(out, "creatures", creatures);
    writeArray(out, "exits", exits);
    writeArray(out, "effects", effects);
    writeArray(out, "triggers", triggers);
    writeArray(out, "actions", actions);
    out.raw("}");
}

}  // namespace

std::string saveText() {
    JsonText out(entities.size() * typicalEntityBytes + 128);
    writeDocument(out);
    return out.take();
}

void writeSaveText(const TextSink& sink) {
    JsonText out(sink);
    writeDocument(out);
    out.flush();
}

PersistOutcome saveWorld(const std::string& name) {
    if (!startRoom) return {false, "Must make a room first"};
    const std::string path = name + ".json";
    try {
        // Written as it is made, so the disk is busy while the rest is made.
        PersistOutcome written = writeFileSafely(path, writeSaveText);
        if (written.ok) {
            noteWorldKept();
            noteWorldFile(path, false);
        }
        return written;
    } catch (const std::bad_alloc&) {
        return {false, failure(path, ENOMEM)};
    }
}
