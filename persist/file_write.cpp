#include "persist/file_write.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <condition_variable>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "persist/signals_held.h"
#include "text/wording.h"

namespace {

// The file a write has made and not finished, for a signal handler to
// remove: plain bytes and a flag that it can read at any moment.
char unfinishedPath[PATH_MAX];
volatile sig_atomic_t unfinishedKnown = 0;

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

std::string baseNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string inDirectory(const std::string& directory, const std::string& name) {
    if (directory == ".") return name;
    return directory.back() == '/' ? directory + name : directory + "/" + name;
}

size_t longestNameIn(const std::string& directory) {
    const long limit = pathconf(directory.c_str(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<size_t>(limit) : NAME_MAX;
}

struct MadeFile {
    int fd = -1;
    std::string path;
    int error = 0;
};

// Makes a new file in the directory, named after `base` with the suffix and
// six random characters; the base is shortened as far as the directory's
// limit on names needs, so that any name the directory takes can be saved.
// The file counts as unfinished until forgetUnfinished.
MadeFile makeUnfinishedFile(const std::string& directory, const std::string& base, const std::string& suffix) {
    const std::string tail = suffix + "XXXXXX";
    const size_t longest = longestNameIn(directory);
    const size_t kept = base.size() + tail.size() > longest && longest > tail.size() ? longest - tail.size()
                                                                                   : base.size();
    const std::string pattern = inDirectory(directory, base.substr(0, kept) + tail);
    if (pattern.size() >= sizeof unfinishedPath) return {-1, "", ENAMETOOLONG};
    // The name's room is had before the file is made, so that nothing can
    // fail once it exists.
    MadeFile made{-1, pattern, 0};
    // Held, so that a handler never sees the name half made.
    SignalsHeld held;
    std::memcpy(unfinishedPath, pattern.c_str(), pattern.size() + 1);
    made.fd = mkstemp(unfinishedPath);
    if (made.fd < 0) return {-1, "", errno};
    unfinishedKnown = 1;
    std::memcpy(made.path.data(), unfinishedPath, made.path.size());
    return made;
}

void forgetUnfinished() { unfinishedKnown = 0; }

bool writeAll(int fd, std::string_view text) {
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

// Root may give the file any owner; another user only a group of their own.
// Where neither is allowed the file is the user's, as any new file would be.
bool keepOwner(int fd, const struct stat& old) {
    return fchown(fd, old.st_uid, old.st_gid) == 0 || fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

// A replaced file keeps its owner and permissions (set after the owner, which
// clears the set-id bits); a new one gets the permissions a plain create
// would have given it.
bool takeOverFrom(int fd, const struct stat* old) {
    if (old == nullptr) {
        const mode_t mask = umask(0);
        umask(mask);
        return fchmod(fd, 0666 & ~mask) == 0;
    }
    keepOwner(fd, *old);
    return fchmod(fd, old->st_mode & 07777) == 0;
}

bool copyBytes(int from, off_t size, int to) {
    char buffer[65536];
    for (off_t offset = 0; offset < size;) {
        const ssize_t n = pread(from, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!writeAll(to, std::string_view(buffer, static_cast<size_t>(n)))) return false;
        offset += n;
    }
    return true;
}

std::vector<std::string> placesForACopy() {
    std::vector<std::string> places{"."};
    for (const char* variable : {"HOME", "TMPDIR"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') places.emplace_back(value);
    }
    places.emplace_back("/tmp");
    return places;
}

// Copies the file's bytes, synced, into the first place that takes them;
// the copy's name, or "" when no place did.
std::string keepCopy(int fd, off_t size, const std::string& base) {
    for (const std::string& place : placesForACopy()) {
        const MadeFile copy = makeUnfinishedFile(place, base, ".old-");
        if (copy.fd < 0) continue;
        const bool copied = copyBytes(fd, size, copy.fd) && fsync(copy.fd) == 0;
        if (close(copy.fd) == 0 && copied) {
            forgetUnfinished();
            syncDirectory(place);
            return copy.path;
        }
        unlink(copy.path.c_str());
        forgetUnfinished();
    }
    return "";
}

// Without a temporary file beside it the file is rewritten in place, as
// safely as that can be: its old bytes are copied first, the whole new size
// is reserved before a byte changes (a full disk refuses there, with the file
// as it was), and only SIGKILL can stop the rewrite half way. The copy goes
// once the new bytes are on disk; a failure after the file changed names it.
PersistOutcome writeInPlace(const std::string& path, const std::string& shownPath, const std::string& text) {
    const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {false, failure(shownPath, errno)};
    struct stat opened {};
    if (fstat(fd, &opened) == 0 && !S_ISREG(opened.st_mode)) {
        close(fd);
        return notRegularFile(shownPath);
    }
    const std::string copy = keepCopy(fd, opened.st_size, baseNameOf(path));
    if (copy.empty()) {
        close(fd);
        return {false, "Could not write " + shownPath + ": " + noPlaceForCopyReason};
    }
    const off_t newSize = static_cast<off_t>(text.size());
    int error = 0;
    bool changed = false;
    {
        SignalsHeld held;
        if (newSize > opened.st_size) error = posix_fallocate(fd, 0, newSize);
        if (error != 0) {
            // What the reservation added goes again; the old bytes were never touched.
            changed = ftruncate(fd, opened.st_size) != 0;
        } else {
            changed = true;
            if (!writeAll(fd, text) || ftruncate(fd, newSize) != 0 || fsync(fd) != 0) error = errno;
        }
        if (close(fd) != 0 && error == 0) error = errno;
    }
    if (error != 0 && changed) return {false, failure(shownPath, error) + "; " + oldBytesKeptNote(copy)};
    unlink(copy.c_str());
    if (error != 0) return {false, failure(shownPath, error)};
    return {true, "File written"};
}

// Puts the finished temporary file in the target's place: over it, or only
// where there is none yet. 0 or the reason it failed.
int publish(const std::string& temporary, const std::string& path, bool mayReplace) {
    if (mayReplace) return rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
    return link(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
}

}  // namespace

// Syncs a file on a thread of its own whenever asked, so that the bytes
// written so far reach the disk while the rest of the text is made, and the
// last sync has little left to wait for. The thread starts at the first
// request (a small file never needs one); where no thread can be had, for
// whatever reason, the last sync simply does all the work.
class SafeFile::EarlySync {
public:
    explicit EarlySync(int fd) : fd_(fd) {}
    ~EarlySync() { finish(); }
    EarlySync(const EarlySync&) = delete;
    EarlySync& operator=(const EarlySync&) = delete;

    void request() {
        if (!thread_.joinable() && !unstartable_) start();
        {
            std::lock_guard lock(mutex_);
            wanted_ = true;
        }
        wake_.notify_one();
    }

    // Stops the thread; 0 or why one of its syncs failed, which a later sync
    // of the same file might no longer report.
    int finish() {
        if (thread_.joinable()) {
            {
                std::lock_guard lock(mutex_);
                finishing_ = true;
            }
            wake_.notify_one();
            thread_.join();
        }
        return error_;
    }

private:
    void start() {
        const SignalsHeld held;
        try {
            thread_ = std::thread([this] { run(); });
        } catch (...) {
            unstartable_ = true;
        }
    }

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return wanted_ || finishing_; });
            if (!wanted_) return;
            wanted_ = false;
            lock.unlock();
            const int error = fdatasync(fd_) == 0 ? 0 : errno;
            lock.lock();
            if (error_ == 0) error_ = error;
        }
    }

    int fd_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
    bool finishing_ = false;
    bool unstartable_ = false;
    int error_ = 0;
    std::thread thread_;
};

SafeFile::SafeFile(const std::string& path, Replacing replacing)
    : shownPath_(path), path_(followLink(path)), mayReplace_(replacing == Replacing::Allowed) {
    struct stat target {};
    const bool exists = stat(path_.c_str(), &target) == 0;
    if (exists && !mayReplace_) {
        refuse(failure(shownPath_, EEXIST));
    } else if (exists && S_ISDIR(target.st_mode)) {
        refuse(failure(shownPath_, EISDIR));
    } else if (exists && !S_ISREG(target.st_mode)) {
        // A FIFO, a device or a socket is left as it is, never replaced by a file.
        refuse(notRegularFile(shownPath_).message);
    } else if (exists && !openableForWriting(path_)) {
        // The rename would replace a file the user may not write; refuse it
        // as opening it for writing would.
        refuse(failure(shownPath_, errno));
    }
    if (refused_) return;
    directory_ = directoryOf(path_);
    MadeFile temporary = makeUnfinishedFile(directory_, baseNameOf(path_), ".");
    if (temporary.fd < 0) {
        // A directory that takes no new file may still let its files be written.
        if (exists && (temporary.error == EACCES || temporary.error == EPERM))
            inPlace_ = true;
        else
            refuse(failure(shownPath_, temporary.error));
        return;
    }
    fd_ = temporary.fd;
    temporaryPath_ = std::move(temporary.path);
    if (!takeOverFrom(fd_, exists ? &target : nullptr)) error_ = errno;
    try {
        early_ = std::make_unique<EarlySync>(fd_);
    } catch (...) {
        abandon();
        throw;
    }
}

SafeFile::~SafeFile() { abandon(); }

void SafeFile::refuse(std::string message) {
    refused_ = true;
    refusal_ = {false, std::move(message)};
}

// Nothing is left behind of a write that never reached commit().
void SafeFile::abandon() noexcept {
    if (fd_ < 0) return;
    early_.reset();
    close(fd_);
    fd_ = -1;
    unlink(temporaryPath_.c_str());
    forgetUnfinished();
}

// Once a piece is in, its pages are sent to the disk at once and synced
// while the next piece is made.
void SafeFile::write(std::string_view piece) {
    if (inPlace_) {
        gathered_.append(piece);
        return;
    }
    if (error_ != 0 || fd_ < 0) return;
    if (!writeAll(fd_, piece)) {
        error_ = errno;
        return;
    }
    sync_file_range(fd_, written_, static_cast<off_t>(piece.size()), SYNC_FILE_RANGE_WRITE);
    // A text of one piece is left to the last sync alone.
    if (written_ > 0) early_->request();
    written_ += static_cast<off_t>(piece.size());
}

PersistOutcome SafeFile::commit() {
    if (refused_) return refusal_;
    if (inPlace_) return writeInPlace(path_, shownPath_, gathered_);
    const int syncError = early_->finish();
    int error = error_ != 0 ? error_ : syncError;
    if (error == 0 && fsync(fd_) != 0) error = errno;
    if (close(fd_) != 0 && error == 0) error = errno;
    fd_ = -1;
    if (error == 0) error = publish(temporaryPath_, path_, mayReplace_);
    // A new file is linked in, so its temporary name goes in any case.
    if (error != 0 || !mayReplace_) unlink(temporaryPath_.c_str());
    forgetUnfinished();
    if (error != 0) return {false, failure(shownPath_, error)};
    syncDirectory(directory_);
    return {true, "File written"};
}

namespace {

PersistOutcome writeWhole(const std::string& path, const std::string& text, SafeFile::Replacing replacing) {
    SafeFile file(path, replacing);
    if (file.refused()) return file.refusal();
    file.write(text);
    return file.commit();
}

}  // namespace

PersistOutcome writeFileSafely(const std::string& path, const std::string& text) {
    return writeWhole(path, text, SafeFile::Replacing::Allowed);
}

PersistOutcome writeNewFile(const std::string& path, const std::string& text) {
    return writeWhole(path, text, SafeFile::Replacing::Refused);
}

void removeUnfinishedFile() noexcept {
    if (unfinishedKnown) unlink(unfinishedPath);
}
