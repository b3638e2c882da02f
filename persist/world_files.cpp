#include "persist/world_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <new>

namespace {

const std::string jsonSuffix = ".json";

bool identify(const std::string& path, struct stat& info) { return stat(path.c_str(), &info) == 0; }

FileIdentity identityOf(const struct stat& info) {
    return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

}  // namespace

std::string fileNameEndingIn(const std::string& name, const std::string& ending) {
    return name.ends_with(ending) ? name : name + ending;
}

std::string jsonFileName(const std::string& name) { return fileNameEndingIn(name, jsonSuffix); }

const std::string& lastWorldFile(const World& world) { return world.lastFile; }

bool isReadableFile(const std::string& path) {
    struct stat info {};
    return identify(path, info) && S_ISREG(info.st_mode) && access(path.c_str(), R_OK) == 0;
}

bool replacesAnotherFile(const World& world, const std::string& path) {
    struct stat info {};
    if (!identify(path, info) || !S_ISREG(info.st_mode)) return false;
    return world.files.count(identityOf(info)) == 0;
}

// The save or load is done by now: a file that memory cannot be found to
// remember only means that the next save over it asks first, and a save
// without a name asks where.
void noteWorldFile(World& world, const std::string& path, bool onlyOne) noexcept {
    if (onlyOne) world.files.clear();
    try {
        world.lastFile = path;
    } catch (const std::bad_alloc&) {
        world.lastFile.clear();
    }
    struct stat info {};
    if (!identify(path, info)) return;
    try {
        world.files.insert(identityOf(info));
    } catch (const std::bad_alloc&) {
    }
}
