#include "persist/save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "persist/entity_json.h"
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

PersistOutcome notRegularFile(const std::string& path) {
    return {false, "Could not write " + path + ": not a regular file"};
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A replaced file keeps its permissions; a new one gets those a plain create
// would have given it.
mode_t modeFor(const std::string& path) {
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename itself is durable only once the directory entry is on disk.
void syncDirectory(const std::string& directory) {
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A save through a symbolic link replaces the file it points at, as writing
// through it would, rather than the link itself.
std::string followLink(const std::string& path) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string target(resolved);
    free(resolved);
    return target;
}

// Opens the file as a plain open for writing would, without changing it;
// errno tells why when it cannot be.
bool openableForWriting(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    close(fd);
    return true;
}

// Without a temporary file the old text cannot be kept: the whole new text,
// ready in memory, replaces it in place.
PersistOutcome writeInPlace(const std::string& path, const std::string& shownPath, const std::string& text) {
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {false, failure(shownPath, errno)};
    struct stat opened {};
    if (fstat(fd, &opened) == 0 && !S_ISREG(opened.st_mode)) {
        close(fd);
        return notRegularFile(shownPath);
    }
    int error = 0;
    if (ftruncate(fd, 0) != 0 || !writeAll(fd, text) || fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return {false, failure(shownPath, error)};
    return {true, "File written"};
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

PersistOutcome writeFileSafely(const std::string& shownPath, const std::string& text) {
    const std::string path = followLink(shownPath);
    const std::string directory = directoryOf(path);
    struct stat target {};
    const bool exists = stat(path.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) return {false, failure(shownPath, EISDIR)};
    // A FIFO, a device or a socket is left as it is, never replaced by a file.
    if (exists && !S_ISREG(target.st_mode)) return notRegularFile(shownPath);
    // The rename would replace a file the user may not write; refuse it as
    // opening it for writing would.
    if (exists && !openableForWriting(path)) return {false, failure(shownPath, errno)};

    std::string temporary = path + ".XXXXXX";
    std::vector<char> pattern(temporary.begin(), temporary.end());
    pattern.push_back('\0');
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        // A directory that takes no new file may still let its files be written.
        if (exists && (errno == EACCES || errno == EPERM)) return writeInPlace(path, shownPath, text);
        return {false, failure(shownPath, errno)};
    }
    temporary.assign(pattern.data());

    int error = 0;
    if (fchmod(fd, modeFor(path)) != 0 || !writeAll(fd, text) || fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return {false, failure(shownPath, error)};
    }
    syncDirectory(directory);
    return {true, "File written"};
}

PersistOutcome saveWorld(const std::string& name) {
    if (!startRoom) return {false, "Must make a room first"};
    const std::string path = name + ".json";
    try {
        PersistOutcome written = writeFileSafely(path, saveText());
        if (written.ok) noteWorldKept();
        return written;
    } catch (const std::bad_alloc&) {
        return {false, failure(path, ENOMEM)};
    }
}
