/*
 * Writes unsaved work to a new file with the time in its name, and later finds such files and
 * tells whether they have been loaded. rescueName and rescueStampOf are two sides of one name
 * format and must change together. Whether a file was read is kept only in its own times:
 * noteLoaded moves the access time past the modification time, and rescueWaitingNotice skips files
 * where it is. A load must therefore be noted before the notice is asked for.
 */
#include "app/rescue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "persist/file_write.h"
#include "persist/save.h"
#include "text/text_width.h"
#include "text/wording.h"
#include "world/changes.h"

namespace {

// Names taken in the same second by earlier rescues are stepped over.
constexpr int namesPerPlace = 100;

const std::string rescuePrefix = "vorlenth-rescue-";
const std::string rescueSuffix = ".json";

std::string rescueName(int attempt) {
    // The clock is read at each call, so a later attempt may carry a newer second along with its
    // number.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = rescuePrefix + stamp;
    // Attempt 0 gets no number, attempt 1 gives -2, and the last one, 99, gives -100.
    if (attempt > 0) {
        name += '-';
        name += std::to_string(attempt + 1);
    }
    name += rescueSuffix;
    return name;
}

// What a rescue file's name tells: when it was written, and which of the
// files written in that second it is (1 for the first, then 2, 3 ...).
struct RescueStamp {
    // Fixed in width with the year first, so comparing it as text orders it by time.
    std::string stamp;  // YYYYMMDD-HHMMSS
    // Held as a number so that copy 10 sorts after copy 2.
    int copy = 1;
    bool operator<(const RescueStamp& other) const {
        return std::tie(stamp, copy) < std::tie(other.stamp, other.copy);
    }
};

bool allDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The characters must already be known to be digits, since std::stoi throws when it finds no
// number.
int numberAt(const std::string& text, size_t at, size_t length) { return std::stoi(text.substr(at, length)); }

std::optional<RescueStamp> rescueStampOf(const std::string& name) {
    constexpr size_t stampLength = 15;
    // The length is tested first: it keeps prefix and suffix from overlapping and makes sure the
    // stamp's fifteen characters are there to cut out and index.
    if (name.size() < rescuePrefix.size() + stampLength + rescueSuffix.size() ||
        name.compare(0, rescuePrefix.size(), rescuePrefix) != 0 ||
        name.compare(name.size() - rescueSuffix.size(), rescueSuffix.size(), rescueSuffix) != 0)
        return std::nullopt;
    const std::string middle = name.substr(rescuePrefix.size(), name.size() - rescuePrefix.size() - rescueSuffix.size());
    const std::string stamp = middle.substr(0, stampLength);
    const std::string rest = middle.substr(stampLength);
    if (!allDigits(stamp.substr(0, 8)) || stamp[8] != '-' || !allDigits(stamp.substr(9))) return std::nullopt;
    // For 20240131-150209 these are month 1, day 31, hour 15 and minute 2.
    const int month = numberAt(stamp, 4, 2), day = numberAt(stamp, 6, 2);
    const int hour = numberAt(stamp, 9, 2), minute = numberAt(stamp, 11, 2);
    // whenWritten uses the month as an index, so this range keeps it inside its table.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59) return std::nullopt;
    RescueStamp found{stamp};
    if (rest.empty()) return found;
    // Four characters hold -100, the highest number rescueName gives, and keep the stoi below from
    // overflowing.
    if (rest.size() > 4 || rest[0] != '-' || !allDigits(rest.substr(1))) return std::nullopt;
    found.copy = std::stoi(rest.substr(1));
    return found;
}

// "31 Dec 15:02", in English whatever the locale, as the rest of the program speaks.
std::string whenWritten(const std::string& stamp) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return std::to_string(numberAt(stamp, 6, 2)) + " " + months[numberAt(stamp, 4, 2) - 1] + " " +
           stamp.substr(9, 2) + ":" + stamp.substr(11, 2);
}

// Equal times count as unread, which is why noteLoaded goes strictly past the modification time.
bool readSinceWritten(const struct stat& status) {
    return std::tie(status.st_atim.tv_sec, status.st_atim.tv_nsec) >
           std::tie(status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

std::vector<std::string> rescuePlaces() {
    // The empty prefix leaves the path relative to the working directory, which is tried before
    // HOME.
    std::vector<std::string> places{""};
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') places.push_back(std::string(home) + "/");
    return places;
}

// The path may come from anyone's directory names: its control characters
// are shown, never sent to the terminal.
void say(std::FILE* stream, const std::string& line) {
    std::fputs((visibleText(line) + "\n").c_str(), stream);
    std::fflush(stream);
}

}  // namespace

void rescueUnsavedWork(const World& world) {
    if (!worldChanged(world)) return;
    std::string text;
    // Done once, before a file is created, so running out of memory here leaves no partial file
    // behind.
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
            // If no place works, the reason reported is that of the last attempt.
            lastFailure = written.message;
            // Only a name already taken is worth another try in the same place.
            if (access(path.c_str(), F_OK) != 0) break;
        }
    }
    say(stderr, rescueFailedNote(lastFailure));
}

std::string rescueWaitingNotice() {
    std::optional<RescueStamp> newest;
    std::string newestName;
    std::error_code error;
    // An error while opening or reading the directory ends the loop without an exception, and what
    // was found until then still counts.
    for (std::filesystem::directory_iterator entry(".", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::optional<RescueStamp> stamp = rescueStampOf(name);
        struct stat status{};
        // A file already read never becomes the newest, so an older unread one is still announced.
        // Name and age come before stat, which spares a system call for files that cannot win.
        if (!stamp || (newest && *stamp < *newest) || stat(name.c_str(), &status) != 0 ||
            !S_ISREG(status.st_mode) || readSinceWritten(status))
            continue;
        newest = stamp;
        newestName = name;
    }
    if (!newest) return {};
    // The name is shown without .json, which loading adds.
    return rescueWaitingNote(whenWritten(newest->stamp), newestName.substr(0, newestName.size() - rescueSuffix.size()));
}

void noteLoaded(const std::string& path) {
    if (!rescueStampOf(std::filesystem::path(path).filename().string())) return;
    struct stat status{};
    if (stat(path.c_str(), &status) != 0 || readSinceWritten(status)) return;
    // Read now, and past its writing even within the clock's last tick.
    timespec times[2] = {status.st_mtim, {0, UTIME_OMIT}};
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (std::tie(now.tv_sec, now.tv_nsec) > std::tie(times[0].tv_sec, times[0].tv_nsec)) {
        times[0] = now;
    } else if (++times[0].tv_nsec == 1000000000) {
        // tv_nsec must stay below 1000000000, so one nanosecond past 12.999999999 seconds becomes
        // 13 seconds and 0.
        times[0] = {times[0].tv_sec + 1, 0};
    }
    // UTIME_OMIT leaves the modification time as it was, so the two can still be compared. If the
    // call fails, the file may go on being announced.
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}
