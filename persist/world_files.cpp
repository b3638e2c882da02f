#include "persist/world_files.h"

#include <sys/stat.h>

#include <new>
#include <set>
#include <utility>

namespace {

// Files are told apart by what they are, not by how they were named: the
// same file may be reached as "castle" or "./castle" or through a link.
using FileIdentity = std::pair<dev_t, ino_t>;

std::set<FileIdentity> worldFiles;

bool identify(const std::string& path, struct stat& info) { return stat(path.c_str(), &info) == 0; }

}  // namespace

bool replacesAnotherFile(const std::string& path) {
    struct stat info {};
    if (!identify(path, info) || !S_ISREG(info.st_mode)) return false;
    return worldFiles.count({info.st_dev, info.st_ino}) == 0;
}

void forgetWorldFiles() { worldFiles.clear(); }

// The save or load is done by now: a file that memory cannot be found to
// remember only means that the next save over it asks first.
void noteWorldFile(const std::string& path, bool onlyOne) noexcept {
    if (onlyOne) worldFiles.clear();
    struct stat info {};
    if (!identify(path, info)) return;
    try {
        worldFiles.insert({info.st_dev, info.st_ino});
    } catch (const std::bad_alloc&) {
    }
}
