/*
 * Holds the lock through one open descriptor, with -1 for none: closing it gives the lock up, so
 * each descriptor must have one owner.
 */
#include "platform/engine/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

DataDirectoryLock::~DataDirectoryLock() {
    if (fd >= 0) ::close(fd);
}

DataDirectoryLock::DataDirectoryLock(DataDirectoryLock&& other) noexcept : fd(other.fd) {
    other.fd = -1;
}

DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    if (this != &other) {
        if (fd >= 0) ::close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

DataDirectoryLock::Result DataDirectoryLock::Take(const std::filesystem::path& directory, std::string& error) {
    const auto file = directory / "rollout.lock";
    int handle = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // flock needs no write access, so a read-only descriptor will do when the file cannot be
    // created or written.
    if (handle < 0) handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) handle = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Result::Unsupported;
    }
    int rc;
    do {
        rc = ::flock(handle, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first, as close may change errno.
        const int why = errno;
        ::close(handle);
        if (why == EWOULDBLOCK) {
            error = "another running game uses the data directory " + directory.string();
            return Result::HeldElsewhere;
        }
        error = "cannot lock " + file.string() + ": " + std::strerror(why);
        return Result::Unsupported;
    }
    // The earlier lock goes only once the new one is held, so a failed Take keeps it. Taking the
    // same file twice gives HeldElsewhere, since flock counts each open separately.
    if (fd >= 0) ::close(fd);
    fd = handle;
    error.clear();
    return Result::Taken;
}

}  // namespace platform
