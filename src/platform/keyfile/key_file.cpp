#include "platform/keyfile/key_file.h"

#include <sodium.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "save/saved_games.h"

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
// The largest file of ours: the header, the largest text of a saved game, the tag.
constexpr std::size_t largestFile = headerSize + largestSaveText + tagSize;

// Temporary files are this prefix and six letters or digits, in the target's folder.
constexpr char tempPrefix[] = ".yunfeng-save-";
constexpr std::size_t tempPrefixSize = sizeof tempPrefix - 1;

using Bytes = std::vector<unsigned char>;

struct Key {
    unsigned char bytes[keySize];
    ~Key() { sodium_memzero(bytes, sizeof bytes); }
};

bool deriveKey(Key& key, const std::string& password, const unsigned char* salt) {
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // The fuzz targets' build only (fuzz/CMakeLists.txt): a keyed hash of the password
    // stands in for Argon2id, so that the fuzzer tries thousands of files a second. The
    // game and its tests are never built this way.
    static_assert(saltSize >= crypto_generichash_KEYBYTES_MIN);
    return crypto_generichash(key.bytes, sizeof key.bytes,
                              reinterpret_cast<const unsigned char*>(password.data()),
                              password.size(), salt, saltSize) == 0;
#else
    return crypto_pwhash(key.bytes, sizeof key.bytes, password.data(), password.size(), salt,
                         opsLimit, memLimit, crypto_pwhash_ALG_ARGON2ID13) == 0;
#endif
}

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class Loaded { ok, cannotOpen, notOurs };

// The file's bytes, when it is a plain file no larger than the largest file of ours.
// It is judged by the descriptor it is read from, so nothing can swap it in between;
// opening does not wait for a writer (a named pipe) and reading stops one byte past the
// limit (a file that grew meanwhile, a device without end).
Loaded loadFile(const std::string& path, Bytes& out) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return Loaded::cannotOpen;
    struct stat st;
    if (::fstat(file.get(), &st) != 0) return Loaded::cannotOpen;
    if (S_ISDIR(st.st_mode)) return Loaded::cannotOpen;
    if (!S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<unsigned long long>(st.st_size) > largestFile)
        return Loaded::notOurs;
    out.resize(largestFile + 1);
    std::size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(file.get(), out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Loaded::cannotOpen;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > largestFile) return Loaded::notOurs;
    out.resize(got);
    return Loaded::ok;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Where a save to `path` lands: `path` itself, or, when it is a symbolic link, the name
// at the end of its chain of links (which need not exist yet: a dangling link's save
// makes the file it names). Empty when the chain does not end.
std::string finalTarget(const std::string& path) {
    std::string at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        std::string named(4096, '\0');
        const ssize_t n = ::readlink(at.c_str(), named.data(), named.size());
        if (n <= 0 || static_cast<std::size_t>(n) == named.size()) return "";
        named.resize(static_cast<std::size_t>(n));
        at = named.front() == '/' ? named : folderOf(at) + "/" + named;
    }
    return "";
}

bool isTempName(const char* name) {
    if (std::strncmp(name, tempPrefix, tempPrefixSize) != 0) return false;
    const char* rest = name + tempPrefixSize;
    if (std::strlen(rest) != 6) return false;
    for (const char* c = rest; *c; ++c)
        if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
    return true;
}

// Removes what saves killed while writing left in the folder: temporary files of ours
// that no save holds locked any more. A save that is still writing (in another run of
// the game, say) holds the lock, and its file stays; so does anything that is not a
// plain file of this user's. Where the file system has no locks nothing is removed.
void removeStaleTempFiles(const std::string& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    DIR* listing = ::fdopendir(dir);
    if (!listing) {
        ::close(dir);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (!isTempName(entry->d_name)) continue;
        // Only a plain file is opened at all (a device may act on being opened), and it is
        // removed only while its name still holds the file that was found unlocked.
        struct stat named, opened;
        if (::fstatat(dir, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(named.st_mode) || named.st_uid != ::geteuid())
            continue;
        Descriptor temp(
            ::openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (temp.get() < 0) continue;
        if (::fstat(temp.get(), &opened) == 0 && sameFile(opened, named) &&
            ::flock(temp.get(), LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dir, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(opened, named))
            ::unlinkat(dir, entry->d_name, 0);
    }
    ::closedir(listing);
}

// A new temporary file in the folder, with the permissions the user's umask gives an
// ordinary file, and locked for as long as it stays open so that no other save takes it
// for a stale one; -1 when none can be made.
int makeTempFile(const std::string& folder, std::string& name) {
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 10; ++attempt) {
        name = folder + "/" + tempPrefix;
        for (int i = 0; i < 6; ++i)
            name += letters[randombytes_uniform(sizeof letters - 1)];
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        // Between making and locking, another run's save may have taken it for stale and
        // be removing it: then make another.
        struct stat opened, named;
        const bool untaken = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (untaken && ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 &&
            sameFile(opened, named))
            return fd;
        ::close(fd);
    }
    return -1;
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

Platform::ReadResult openStore(const std::string& path, const std::string& password) {
    if (sodium_init() < 0) return {false, "", unreadableMessage};
    Bytes file;
    switch (loadFile(path, file)) {
    case Loaded::cannotOpen:
        return {false, "", "无法打开存档文件：" + path};
    case Loaded::notOurs:
        return {false, "", unreadableMessage};
    case Loaded::ok:
        break;
    }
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

bool sealStore(const std::string& path, const std::string& password, const std::string& text) {
    if (sodium_init() < 0 || text.size() > largestSaveText) return false;

    // A link is saved through: the file it names is replaced and the link stays.
    const std::string target = finalTarget(path);
    if (target.empty()) return false;
    // A file the player made read-only stays as it is, whoever runs the game; only a
    // plain file is ever replaced, and the new one keeps its permissions.
    struct stat st;
    const bool replacing = ::lstat(target.c_str(), &st) == 0;
    if (replacing && (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR))) return false;

    Bytes file(headerSize + text.size() + tagSize);
    std::memcpy(file.data(), magic, sizeof magic);
    file[sizeof magic] = version;
    unsigned char* salt = file.data() + sizeof magic + 1;
    unsigned char* nonce = salt + saltSize;
    randombytes_buf(salt, saltSize);
    randombytes_buf(nonce, nonceSize);
    Key key;
    if (!deriveKey(key, password, salt)) return false;
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        file.data() + headerSize, &sealedSize, reinterpret_cast<const unsigned char*>(text.data()),
        text.size(), file.data(), headerSize, nullptr, nonce, key.bytes);
    file.resize(headerSize + static_cast<std::size_t>(sealedSize));

    const std::string folder = folderOf(target);
    // One save at a time in this run, so that none clears away another's temporary file
    // in the moment between its making and its locking.
    static std::mutex oneAtATime;
    const std::lock_guard<std::mutex> lock(oneAtATime);
    removeStaleTempFiles(folder);
    std::string temp;
    Descriptor out(makeTempFile(folder, temp));
    if (out.get() < 0) return false;
    // The temporary file stays open, and so locked, until it has its final name.
    if (!writeAll(out.get(), file.data(), file.size()) ||
        (replacing && ::fchmod(out.get(), st.st_mode & 07777) != 0) || ::fsync(out.get()) != 0 ||
        ::rename(temp.c_str(), target.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

} // namespace

Platform::ReadResult readProtectedFile(const std::string& path, const std::string& password) {
    try {
        return openStore(path, password);
    } catch (const std::bad_alloc&) {
        return {false, "", unreadableMessage};
    }
}

std::string writeProtectedFile(const std::string& path, const std::string& password,
                               const std::string& text) {
    try {
        if (sealStore(path, password, text)) return "";
    } catch (const std::bad_alloc&) {
    }
    return "无法写入存档文件：" + path;
}

} // namespace keyfile
