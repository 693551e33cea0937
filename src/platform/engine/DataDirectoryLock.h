#pragma once

#include <filesystem>
#include <string>

namespace platform {

// An exclusive lock on a persistent-data directory for as long as the object lives, so that two running games never
// write the same progress: flock on "rollout.lock" in the directory (on the directory itself where that file cannot
// be created, as in a read-only directory). The lock goes with the process, however it ends.
class DataDirectoryLock {
public:
    enum class Result { Taken, HeldElsewhere, Unsupported };

    DataDirectoryLock() = default;
    ~DataDirectoryLock();
    DataDirectoryLock(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock& operator=(DataDirectoryLock&& other) noexcept;
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    // Tries once, without waiting. `error` says why the lock is not held.
    Result Take(const std::filesystem::path& directory, std::string& error);
    bool Held() const { return fd >= 0; }

private:
    int fd = -1;
};

}  // namespace platform
