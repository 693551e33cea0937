/*
 * Keeps the progress record in one file, replaced as a whole so that a failed write leaves the
 * previous save in place. Save turns the record into bytes, writes them to a temporary file,
 * flushes it and renames it over the save. Load reverses the encoding and, when that fails,
 * reports a default record and has KeepAside move the file away. Save reuses one buffer and one
 * temporary name, so calls on the same object must not overlap.
 */
#include "game/data/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "game/data/PersistenceDataJson.h"

namespace game {

namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& file) {
    throw std::system_error(errno, std::generic_category(), what + " " + file.string());
}

// write may take fewer bytes than offered, so the loop goes on from where it stopped: if 4096 of
// 10000 are taken, the next call offers the remaining 5904. An interruption by a signal (EINTR)
// just repeats the call.
void WriteAll(int fd, const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", file);
        }
        done += static_cast<std::size_t>(n);
    }
}

// Makes a rename in the directory durable.
void SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is ignored: the new save already stands under its name.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

// path is built from directory and tempPath from path, so the class must declare them in that
// order. The temporary file shares the save's directory, which lets a rename replace the save in
// one step.
SaveFile::SaveFile(std::filesystem::path dir, std::vector<std::uint8_t> scrambleKey, bool scrambleBytes)
    : directory(std::move(dir)),
      path(directory / "save.dat"),
      tempPath(path.string() + ".tmp"),
      key(std::move(scrambleKey)), scramble(scrambleBytes) {
    // An empty key would make Scramble take a remainder by zero.
    if (scramble && key.empty()) throw std::invalid_argument("the save scramble key must hold at least one byte");
    // A record is a few kilobytes; the buffer only grows past this for a very large collection.
    saveBytes.reserve(16 * 1024);
}

// XOR with the repeating key undoes itself, so the same call encodes and decodes: 0x7B with key
// byte 0x15 gives 0x6E, and 0x6E gives 0x7B again.
void SaveFile::Scramble(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> key) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= key[i % key.size()];
}

std::vector<std::uint8_t> SaveFile::Encode(const PersistenceData& data) const {
    std::vector<std::uint8_t> bytes;
    EncodeInto(data, bytes);
    return bytes;
}

void SaveFile::EncodeInto(const PersistenceData& data, std::vector<std::uint8_t>& bytes) const {
    PersistenceDataJson::WriteText(data, bytes);
    if (scramble) Scramble(bytes, key);
}

PersistenceData SaveFile::Decode(std::vector<std::uint8_t> bytes) const {
    if (scramble) Scramble(bytes, key);
    // The parser rejects text that is not UTF-8, and a file scrambled with another key reads as such garbage.
    const auto json = nlohmann::json::parse(bytes.begin(), bytes.end());
    if (json.is_null()) throw SaveFormatError("the save holds no record");
    return PersistenceDataJson::FromJson(json);
}

SaveFile::LoadResult SaveFile::Load() const {
    LoadResult result;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return result;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) ThrowErrno("cannot open", path);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) ThrowErrno("cannot read", path);
        result.data = Decode(std::move(bytes));
        result.status = LoadStatus::Loaded;
    } catch (const std::exception& e) {
        result.data = PersistenceData{};
        result.status = LoadStatus::Unreadable;
        result.error = e.what();
        // Keep the damaged file: the next save would otherwise overwrite the only copy of the progress.
        result.kept = KeepAside(false);
    }
    return result;
}

// Tries BadPath, then the same name with .1 to .9. A regular file already there is replaced; a
// directory or symbolic link is passed over. When no name works, the result carries the reason in
// error.
SaveFile::Kept SaveFile::KeepAside(bool copy) const {
    namespace fs = std::filesystem;
    Kept kept;
    for (int n = 0; n < 10; ++n) {
        const fs::path target = n == 0 ? BadPath() : fs::path(BadPath().string() + "." + std::to_string(n));
        std::error_code ec;
        const auto status = fs::symlink_status(target, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            if (kept.error.empty()) kept.error = target.string() + " is taken by something that is not a file";
            continue;
        }
        if (copy)
            fs::copy_file(path, target, fs::copy_options::overwrite_existing, ec);
        else
            fs::rename(path, target, ec);
        if (!ec) {
            kept.path = target;
            kept.error.clear();
            return kept;
        }
        kept.error =
            "cannot " + std::string(copy ? "copy" : "move") + " it to " + target.string() + ": " + ec.message();
        // The directory refuses every name alike.
        if (ec != std::errc::is_a_directory && ec != std::errc::file_exists) break;
    }
    return kept;
}

void SaveFile::Save(const PersistenceData& data) const {
    EncodeInto(data, saveBytes);
    const auto& bytes = saveBytes;
    std::filesystem::create_directories(directory);
    const std::filesystem::path& temp = tempPath;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) ThrowErrno("cannot create", temp);
    try {
        WriteAll(fd, bytes, temp);
        // The data must reach the disk before the rename; otherwise a power loss could leave the
        // save's name on an incomplete file.
        if (::fsync(fd) != 0) ThrowErrno("cannot flush", temp);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        ThrowErrno("cannot close", temp);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // unlink may overwrite errno, so the rename's own error is put back for the message.
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        ThrowErrno("cannot replace", path);
    }
    SyncDirectory(directory);
}

}  // namespace game
