#include "persist/world_files.h"

#include <sys/stat.h>

#include <set>
#include <utility>

namespace {

// Files are told apart by what they are, not by how they were named: the
// same file may be reached as "castle" or "./castle" or through a link.
using FileIdentity = std::pair<dev_t, ino_t>;

std::set<FileIdentity> worldFiles;
std::string lastFile;

const std::string jsonSuffix = ".json";

bool identify(const std::string& path, struct stat& info) { return stat(path.c_str(), &info) == 0; }

}  // namespace

std::string jsonFileName(const std::string& name) {
    const bool hasSuffix =
        name.size() >= jsonSuffix.size() && name.compare(name.size() - jsonSuffix.size(), jsonSuffix.size(), jsonSuffix) == 0;
    return hasSuffix ? name : name + jsonSuffix;
}

const std::string& lastWorldFile() { return lastFile; }

bool replacesAnotherFile(const std::string& path) {
    struct stat info {};
    if (!identify(path, info) || !S_ISREG(info.st_mode)) return false;
    return worldFiles.count({info.st_dev, info.st_ino}) == 0;
}

void forgetWorldFiles() {
    worldFiles.clear();
    lastFile.clear();
}

void noteWorldFile(const std::string& path, bool onlyOne) {
    if (onlyOne) worldFiles.clear();
    lastFile = path;
    struct stat info {};
    if (identify(path, info)) worldFiles.insert({info.st_dev, info.st_ino});
}
