#include "platform/keyfile/key_file.h"

#include <sodium.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace keyfile {

const char* const unreadableMessage = "存档文件已损坏或密码不符，无法读取。";

namespace {

constexpr unsigned char magic[4] = {'Y', 'F', 'K', 'F'};
constexpr unsigned char version = 1;
// Argon2id, two passes over 32 MiB: a little under libsodium's interactive setting, so
// that loading a game stays quick and light while guessing stays slow. Written down
// here, not taken from the library's defaults, so that files stay readable if those move.
constexpr unsigned long long opsLimit = 2;
constexpr std::size_t memLimit = 32u * 1024u * 1024u;
static_assert(opsLimit >= crypto_pwhash_OPSLIMIT_MIN && memLimit >= crypto_pwhash_MEMLIMIT_MIN);

constexpr std::size_t saltSize = crypto_pwhash_SALTBYTES;
constexpr std::size_t nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t keySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr std::size_t headerSize = sizeof magic + 1 + saltSize + nonceSize;

using Bytes = std::vector<unsigned char>;

struct Key {
    unsigned char bytes[keySize];
    ~Key() { sodium_memzero(bytes, sizeof bytes); }
};

bool deriveKey(Key& key, const std::string& password, const unsigned char* salt) {
    return crypto_pwhash(key.bytes, sizeof key.bytes, password.data(), password.size(), salt,
                         opsLimit, memLimit, crypto_pwhash_ALG_ARGON2ID13) == 0;
}

bool readWholeFile(const std::string& path, Bytes& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.insert(out.end(), buf, buf + n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The mode a new file of ours gets: the target's own when it exists, else what the
// user's umask allows for an ordinary file.
mode_t modeFor(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

Platform::ReadResult readProtectedFile(const std::string& path, const std::string& password) {
    if (sodium_init() < 0) return {false, "", unreadableMessage};
    Bytes file;
    if (!readWholeFile(path, file)) return {false, "", "无法打开存档文件：" + path};
    if (file.size() < headerSize + tagSize || std::memcmp(file.data(), magic, sizeof magic) != 0 ||
        file[sizeof magic] != version)
        return {false, "", unreadableMessage};

    const unsigned char* salt = file.data() + sizeof magic + 1;
    const unsigned char* nonce = salt + saltSize;
    Key key;
    if (!deriveKey(key, password, salt)) return {false, "", unreadableMessage};

    const std::size_t sealedSize = file.size() - headerSize;
    std::string text(sealedSize - tagSize, '\0');
    unsigned long long textSize = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(text.data()), &textSize, nullptr,
            file.data() + headerSize, sealedSize, file.data(), headerSize, nonce, key.bytes) != 0)
        return {false, "", unreadableMessage};
    text.resize(static_cast<std::size_t>(textSize));
    return {true, std::move(text), ""};
}

std::string writeProtectedFile(const std::string& path, const std::string& password,
                               const std::string& text) {
    const std::string failed = "无法写入存档文件：" + path;
    if (sodium_init() < 0) return failed;

    Bytes file(headerSize + text.size() + tagSize);
    std::memcpy(file.data(), magic, sizeof magic);
    file[sizeof magic] = version;
    unsigned char* salt = file.data() + sizeof magic + 1;
    unsigned char* nonce = salt + saltSize;
    randombytes_buf(salt, saltSize);
    randombytes_buf(nonce, nonceSize);
    Key key;
    if (!deriveKey(key, password, salt)) return failed;
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        file.data() + headerSize, &sealedSize, reinterpret_cast<const unsigned char*>(text.data()),
        text.size(), file.data(), headerSize, nullptr, nonce, key.bytes);
    file.resize(headerSize + static_cast<std::size_t>(sealedSize));

    std::string temp = folderOf(path) + "/.yunfeng-save-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return failed;
    const bool written = writeAll(fd, file.data(), file.size()) &&
                         ::fchmod(fd, modeFor(path)) == 0 && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return failed;
    }
    // Make the rename itself durable.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return "";
}

} // namespace keyfile
