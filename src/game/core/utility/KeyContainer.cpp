/*
 * Encrypts and decrypts short byte blocks with one RSA key pair per container name, stored as a
 * PEM file in a key directory under the persistent data path. Encrypt and Decrypt ask KeyPair for
 * the pair, which tries the keys in memory, then the file, and otherwise makes a new pair and
 * stores it. OaepContext then prepares the operation for either direction. The loaded keys are
 * shared by the process behind one mutex.
 */
#include "game/core/utility/KeyContainer.h"

#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/engine/Application.h"

namespace game::Utility {

namespace {

using PKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using PKeyCtx = std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)>;

// Takes the oldest entry of this thread's OpenSSL error queue, then empties the queue so that
// leftovers aren't blamed for a later failure. With an empty queue the message is just what.
std::string OpenSslError(const std::string& what) {
    unsigned long code = ERR_get_error();
    char buffer[256] = {};
    if (code) ERR_error_string_n(code, buffer, sizeof buffer);
    ERR_clear_error();
    return what + (code ? std::string(": ") + buffer : std::string());
}

std::string SystemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// A file name that cannot leave the key directory: plain names as they are, anything else hex-encoded.
std::string FileNameFor(std::string_view name) {
    // Plain means 1 to 64 ASCII letters, digits, "_" or "-". "main" gives main.pem, while ".."
    // gives x2e2e.pem and an empty name x.pem.
    bool plain = !name.empty() && name.size() <= 64;
    for (char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            plain = false;
    if (plain) return std::string(name) + ".pem";
    static const char* digits = "0123456789abcdef";
    std::string hex = "x";
    // unsigned char matters: a byte such as 0xE9 must index the digits as 14 and 9, and a signed
    // char would give a negative index.
    for (unsigned char c : name) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex + ".pem";
}

// mkdir makes only the last folder, so the parent must exist. An existing directory is accepted
// and narrowed to 0700 if its mode differs. lstat doesn't follow links, so a symbolic link in this
// place is refused.
void EnsurePrivateDirectory(const std::string& dir) {
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) throw std::runtime_error(SystemError("cannot create", dir));
    struct stat st {};
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw std::runtime_error("key directory is not a directory: " + dir);
    if ((st.st_mode & 0777) != 0700 && chmod(dir.c_str(), 0700) != 0)
        throw std::runtime_error(SystemError("cannot restrict", dir));
}

// Null means the file could not be opened, which KeyPair takes as "no key yet". A file that opens
// but doesn't parse throws, so a damaged key is never silently replaced.
PKey ReadKey(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return PKey(nullptr, EVP_PKEY_free);
    EVP_PKEY* key = PEM_read_PrivateKey(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    if (!key) throw std::runtime_error(OpenSslError("unreadable key file " + path));
    return PKey(key, EVP_PKEY_free);
}

// Writes the new pair to a private temporary file, then links it into place, so a reader never sees half a key
// and two writers racing keep the first.
void WriteKey(EVP_PKEY* key, const std::string& dir, const std::string& path) {
    std::string temp =
        dir + "/.new-" + std::to_string(getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(key));
    // O_EXCL refuses a name that already exists. The file lies in the key directory because a hard
    // link can't cross file systems.
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error(SystemError("cannot create", temp));
    fchmod(fd, 0600);
    FILE* f = fdopen(fd, "wb");
    if (!f) {
        close(fd);
        unlink(temp.c_str());
        throw std::runtime_error(SystemError("cannot open", temp));
    }
    bool written = PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // fflush must come before fsync, which sees only what has left the stdio buffer. Each call
    // stands left of "&& written", so it runs even after an earlier failure.
    written = std::fflush(f) == 0 && written;
    written = fsync(fileno(f)) == 0 && written;
    std::fclose(f);
    if (!written) {
        unlink(temp.c_str());
        throw std::runtime_error(OpenSslError("cannot write key file " + temp));
    }
    // link fails with EEXIST where rename would overwrite. That case counts as success, and
    // KeyPair then reads the key already there.
    int linked = link(temp.c_str(), path.c_str());
    int linkErrno = errno;
    unlink(temp.c_str());
    if (linked != 0 && linkErrno != EEXIST) {
        // unlink may have changed errno, and SystemError reads it, so the error of link is put
        // back.
        errno = linkErrno;
        throw std::runtime_error(SystemError("cannot store key", path));
    }
}

struct LoadedKeys {
    std::mutex mutex;
    std::map<std::string, PKey> byPath;
};

LoadedKeys& Loaded() {
    static LoadedKeys keys;
    return keys;
}

// The map owns the key; the returned pointer is valid until ForgetLoadedKeys. The lock is held
// through file access and generation, so two threads asking for a new name don't both make a pair.
EVP_PKEY* KeyPair(std::string_view name) {
    std::string path = KeyContainer::KeyFilePath(name);
    LoadedKeys& loaded = Loaded();
    std::lock_guard lock(loaded.mutex);
    if (auto it = loaded.byPath.find(path); it != loaded.byPath.end()) return it->second.get();

    std::string dir = KeyContainer::KeyDirectory();
    EnsurePrivateDirectory(dir);
    PKey key = ReadKey(path);
    if (!key) {
        // The key size is read as a variadic size_t, so the cast is needed.
        PKey fresh(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(2048)), EVP_PKEY_free);
        if (!fresh) throw std::runtime_error(OpenSslError("cannot make an RSA key pair"));
        WriteKey(fresh.get(), dir, path);
        key = ReadKey(path);  // the one that won, if another process made it meanwhile
        if (!key) throw std::runtime_error("key file vanished: " + path);
    }
    EVP_PKEY* raw = key.get();
    loaded.byPath.emplace(path, std::move(key));
    return raw;
}

// Both directions share this setup because padding and digests must match; changing them makes
// existing ciphertext undecryptable. With a 2048-bit key and SHA-1, one block takes at most 256 -
// 2 * 20 - 2 = 214 bytes.
PKeyCtx OaepContext(EVP_PKEY* key, bool encrypt) {
    PKeyCtx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr), EVP_PKEY_CTX_free);
    if (!ctx) throw std::runtime_error(OpenSslError("cannot use the RSA key"));
    int ok = encrypt ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get());
    if (ok <= 0 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_OAEP_PADDING) <= 0 ||
        EVP_PKEY_CTX_set_rsa_oaep_md(ctx.get(), EVP_sha1()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_mgf1_md(ctx.get(), EVP_sha1()) <= 0)
        throw std::runtime_error(OpenSslError("cannot set up RSA-OAEP"));
    return ctx;
}

}  // namespace

std::string KeyContainer::KeyDirectory() {
    return platform::Application::PersistentDataPath() + "/keys";
}

std::string KeyContainer::KeyFilePath(std::string_view containerName) {
    return KeyDirectory() + "/" + FileNameFor(containerName);
}

// Only the memory copies go; the files stay, and the next use reads them again.
void KeyContainer::ForgetLoadedKeys() {
    std::lock_guard lock(Loaded().mutex);
    Loaded().byPath.clear();
}

std::vector<std::uint8_t> KeyContainer::Encrypt(std::string_view containerName, const std::vector<std::uint8_t>& data) {
    PKeyCtx ctx = OaepContext(KeyPair(containerName), true);
    size_t size = 0;
    // With a null output the call only reports the buffer size needed.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &size, data.data(), data.size()) <= 0)
        throw std::runtime_error(OpenSslError("RSA encryption failed"));
    std::vector<std::uint8_t> out(size);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &size, data.data(), data.size()) <= 0)
        throw std::runtime_error(OpenSslError("RSA encryption failed"));
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> KeyContainer::Decrypt(std::string_view containerName, const std::vector<std::uint8_t>& data) {
    PKeyCtx ctx = OaepContext(KeyPair(containerName), false);
    size_t size = 0;
    if (EVP_PKEY_decrypt(ctx.get(), nullptr, &size, data.data(), data.size()) <= 0)
        throw std::runtime_error(OpenSslError("RSA decryption failed"));
    std::vector<std::uint8_t> out(size);
    if (EVP_PKEY_decrypt(ctx.get(), out.data(), &size, data.data(), data.size()) <= 0)
        throw std::runtime_error(OpenSslError("RSA decryption failed"));
    // The first size is an upper bound: for a 5-byte message the buffer is cut to 5 here.
    out.resize(size);
    return out;
}

}  // namespace game::Utility
