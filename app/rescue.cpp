#include "app/rescue.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "persist/file_write.h"
#include "persist/save.h"
#include "text/wording.h"
#include "world/changes.h"

namespace {

// Names taken in the same second by earlier rescues are stepped over.
constexpr int namesPerPlace = 100;

std::string rescueName(int attempt) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = std::string("vorlenth-rescue-") + stamp;
    if (attempt > 0) {
        name += '-';
        name += std::to_string(attempt + 1);
    }
    name += ".json";
    return name;
}

std::vector<std::string> rescuePlaces() {
    std::vector<std::string> places{""};
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') places.push_back(std::string(home) + "/");
    return places;
}

void say(std::FILE* stream, const std::string& line) {
    std::fputs((line + "\n").c_str(), stream);
    std::fflush(stream);
}

}  // namespace

void rescueUnsavedWork(const World& world) {
    if (!worldChanged(world)) return;
    std::string text;
    try {
        text = saveText(world);
    } catch (const std::bad_alloc&) {
        say(stderr, rescueFailedNote("out of memory"));
        return;
    }
    std::string lastFailure;
    for (const std::string& place : rescuePlaces()) {
        for (int attempt = 0; attempt < namesPerPlace; ++attempt) {
            const std::string path = place + rescueName(attempt);
            const PersistOutcome written = writeNewFile(path, text);
            if (written.ok) {
                say(stdout, rescuedNote(std::filesystem::absolute(path).string()));
                return;
            }
            lastFailure = written.message;
            // Only a name already taken is worth another try in the same place.
            if (access(path.c_str(), F_OK) != 0) break;
        }
    }
    say(stderr, rescueFailedNote(lastFailure));
}
