#include "persist/save.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

#include "persist/entity_json.h"
#include "persist/file_write.h"
#include "persist/world_files.h"
#include "world/changes.h"
#include "world/registry.h"

namespace {

template <class T>
void appendArray(std::string& out, const char* key, const std::vector<T*>& list) {
    out += '"';
    out += key;
    out += "\":[\n";
    for (const T* entity : list) {
        if (!entity) continue;
        out += '{';
        out += entityJson(*entity);
        out += "},\n";
    }
    out += "],\n";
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

std::string saveText() {
    std::string out;
    out.reserve(entities.size() * typicalEntityBytes + 128);
    out += "{\n";
    appendArray(out, "rooms", roomsStartFirst());
    appendArray(out, "objects", objects);
    appendArray(out, "creatures", creatures);
    appendArray(out, "exits", exits);
    appendArray(out, "effects", effects);
    appendArray(out, "triggers", triggers);
    appendArray(out, "actions", actions);
    out += '}';
    return out;
}

PersistOutcome saveWorld(const std::string& name) {
    if (!startRoom) return {false, "Must make a room first"};
    const std::string path = name + ".json";
    try {
        PersistOutcome written = writeFileSafely(path, saveText());
        if (written.ok) {
            noteWorldKept();
            noteWorldFile(path, false);
        }
        return written;
    } catch (const std::bad_alloc&) {
        return {false, failure(path, ENOMEM)};
    }
}
