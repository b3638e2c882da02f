// A fresh working directory for one test: entered on construction, left and
// removed with everything in it on destruction.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// Switches the whole process into the new directory, so code that uses relative file names writes
// there and fileNames() can list the result.
class TempDir {
public:
    TempDir() {
        namespace fs = std::filesystem;
        // mkdtemp overwrites the six X's in place, so the pattern needs a writable buffer.
        std::string pattern = (fs::temp_directory_path() / "vorlenth-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        previous_ = fs::current_path();
        fs::current_path(path_);
    }
    ~TempDir() {
        // Leaving comes first, so that the process does not stand in the directory being deleted.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::vector<std::string> fileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename());
        // directory_iterator gives entries in no fixed order.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
