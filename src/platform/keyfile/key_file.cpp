#include "platform/keyfile/key_file.h"

#include <sodium.h>

#include <algorithm>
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
#include <utility>
#include <vector>

#include "save/save_store.h"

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

TestHooks testHooks;

// False when the key cannot be made: Argon2id's memory cannot be had.
bool deriveKey(Key& key, const std::string& password, const unsigned char* salt) {
    if (testHooks.keyDerivation && !testHooks.keyDerivation()) return false;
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
    int release() { return std::exchange(fd_, -1); }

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

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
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

// Whether `name` in the folder may take a save: nothing is there yet, or a plain file
// with its owner's write permission (judged by the mode, so that a file the player made
// read-only stays as it is, whoever runs the game). `mode` is the file's, which the new
// one keeps, or 0 for a new file.
bool mayReplace(int dir, const char* name, mode_t& mode) {
    struct stat st;
    mode = 0;
    if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return true;
    if (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR)) return false;
    mode = st.st_mode & 07777;
    return true;
}

bool isTempName(const char* name) {
    if (std::strncmp(name, tempPrefix, tempPrefixSize) != 0) return false;
    const char* rest = name + tempPrefixSize;
    if (std::strlen(rest) != 6) return false;
    for (const char* c = rest; *c; ++c)
        if (!std::isalnum(static_cast<unsigned char>(*c))) return false;
    return true;
}

std::string newTempName() {
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = tempPrefix;
    for (int i = 0; i < 6; ++i)
        name += letters[randombytes_uniform(sizeof letters - 1)];
    return name;
}

// Removes what saves killed while writing left in the folder: temporary files of ours
// that no save holds locked any more. A save that is still writing (in another run of
// the game, say) holds the lock, and its file stays; so does anything that is not a
// plain file of this user's. Where the file system has no locks nothing is removed.
void removeStaleTempFiles(int dir) {
    const int listed = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return;
    DIR* listing = ::fdopendir(listed);
    if (!listing) {
        ::close(listed);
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

// A temporary file made without a name and locked, then given its name: no other save,
// in this run or another, ever finds it unlocked. -1 where the file system makes no
// nameless files (or the name cannot be given this way).
int makeNamelessTempFile(int dir, std::string& name) {
    if (!testHooks.namelessFiles) return -1;
    Descriptor file(::openat(dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
    if (file.get() < 0 || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0) return -1;
    // Named through /proc, which needs no privilege (naming the descriptor itself does).
    const std::string self = "/proc/self/fd/" + std::to_string(file.get());
    for (int attempt = 0; attempt < 10; ++attempt) {
        name = newTempName();
        if (::linkat(AT_FDCWD, self.c_str(), dir, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            if (testHooks.tempFileNamed) testHooks.tempFileNamed();
            return file.release();
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// A temporary file made by its name and then locked, where no nameless file can be made.
// Between the making and the locking another run's save may find it unlocked and remove
// it: then another is made.
int makeNamedTempFile(int dir, std::string& name) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        name = newTempName();
        Descriptor file(::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (file.get() < 0 && errno == EEXIST) continue;
        if (file.get() < 0) return -1;
        if (testHooks.tempFileNamed) testHooks.tempFileNamed();
        struct stat opened, named;
        const bool untaken = ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (untaken && ::fstat(file.get(), &opened) == 0 &&
            ::fstatat(dir, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(opened, named))
            return file.release();
    }
    return -1;
}

// A new temporary file in the folder, with the permissions the user's umask gives an
// ordinary file, and locked for as long as it stays open so that no other save takes it
// for a stale one; -1 when none can be made.
int makeTempFile(int dir, std::string& name) {
    const int fd = makeNamelessTempFile(dir, name);
    return fd >= 0 ? fd : makeNamedTempFile(dir, name);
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

// How a load or a save ended; each has its own word for the player.
enum class Outcome { done, cannotOpen, unreadable, noMemory, failed };

Outcome openStore(const std::string& path, const std::string& password, std::string& text) {
    if (sodium_init() < 0) return Outcome::unreadable;
    Bytes file;
    switch (loadFile(path, file)) {
    case Loaded::cannotOpen:
        return Outcome::cannotOpen;
    case Loaded::notOurs:
        return Outcome::unreadable;
    case Loaded::ok:
        break;
    }
    if (file.size() < headerSize + tagSize || std::memcmp(file.data(), magic, sizeof magic) != 0 ||
        file[sizeof magic] != version)
        return Outcome::unreadable;

    const unsigned char* salt = file.data() + sizeof magic + 1;
    const unsigned char* nonce = salt + saltSize;
    Key key;
    if (!deriveKey(key, password, salt)) return Outcome::noMemory;

    const std::size_t sealedSize = file.size() - headerSize;
    text.assign(sealedSize - tagSize, '\0');
    unsigned long long textSize = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(
            reinterpret_cast<unsigned char*>(text.data()), &textSize, nullptr,
            file.data() + headerSize, sealedSize, file.data(), headerSize, nonce, key.bytes) != 0)
        return Outcome::unreadable;
    text.resize(static_cast<std::size_t>(textSize));
    return Outcome::done;
}

Outcome sealStore(const std::string& path, const std::string& password, const std::string& text) {
    if (sodium_init() < 0 || text.size() > largestSaveText) return Outcome::failed;

    // A link is saved through: the file it names is replaced and the link stays.
    const std::string target = finalTarget(path);
    if (target.empty()) return Outcome::failed;
    // The folder is opened once, and every later step is taken in it by the file's name:
    // should its path come to name another folder meanwhile (moved away, replaced by a
    // link), the save still goes where it was checked, or fails there.
    const Descriptor dir(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const std::string name = nameOf(target);
    if (dir.get() < 0 || name.empty()) return Outcome::failed;
    mode_t mode = 0;
    if (!mayReplace(dir.get(), name.c_str(), mode)) return Outcome::failed;

    Bytes file(headerSize + text.size() + tagSize);
    std::memcpy(file.data(), magic, sizeof magic);
    file[sizeof magic] = version;
    unsigned char* salt = file.data() + sizeof magic + 1;
    unsigned char* nonce = salt + saltSize;
    randombytes_buf(salt, saltSize);
    randombytes_buf(nonce, nonceSize);
    Key key;
    if (!deriveKey(key, password, salt)) return Outcome::noMemory;
    unsigned long long sealedSize = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        file.data() + headerSize, &sealedSize, reinterpret_cast<const unsigned char*>(text.data()),
        text.size(), file.data(), headerSize, nullptr, nonce, key.bytes);
    file.resize(headerSize + static_cast<std::size_t>(sealedSize));

    // One save at a time in this run: where temporary files are made by name, none clears
    // away another's in the moment between its making and its locking.
    static std::mutex oneAtATime;
    const std::lock_guard<std::mutex> lock(oneAtATime);
    if (testHooks.cleaningUp) testHooks.cleaningUp();
    removeStaleTempFiles(dir.get());
    std::string temp;
    const Descriptor out(makeTempFile(dir.get(), temp));
    if (out.get() < 0) return Outcome::failed;
    // The temporary file stays open, and so locked, until it has its final name. The
    // target is looked at again: it may have been made read-only while the key was made.
    if (!writeAll(out.get(), file.data(), file.size()) ||
        !mayReplace(dir.get(), name.c_str(), mode) ||
        (mode != 0 && ::fchmod(out.get(), mode) != 0) || ::fsync(out.get()) != 0 ||
        ::renameat(dir.get(), temp.c_str(), dir.get(), name.c_str()) != 0) {
        ::unlinkat(dir.get(), temp.c_str(), 0);
        return Outcome::failed;
    }
    // Make the rename itself durable.
    ::fsync(dir.get());
    return Outcome::done;
}

// The player's messages are put into room made before the work begins, so that telling
// what went wrong needs no memory that may no longer be there.
constexpr char cannotOpenPrefix[] = "无法打开存档文件：";
constexpr char cannotWritePrefix[] = "无法写入存档文件：";
constexpr char noMemoryToRead[] = "内存不足，无法读取存档文件。";
constexpr char noMemoryToSave[] = "内存不足，无法保存游戏。";
// Said when not even that room can be had: 15 bytes, which a string keeps inside itself
// without asking for memory (libstdc++ keeps up to 15, libc++ up to 22).
constexpr char noMemoryAtAll[] = "内存不足。";
static_assert(sizeof noMemoryAtAll - 1 <= 15);

bool makeRoom(std::string& message, const std::string& path) noexcept {
    try {
        message.reserve(std::max({std::strlen(unreadableMessage), sizeof noMemoryToRead,
                                  sizeof noMemoryToSave}) +
                        sizeof cannotOpenPrefix + path.size());
        return true;
    } catch (...) {
        return false;
    }
}

// `words` followed by `path`, in the room made for them.
void say(std::string& message, const char* words, const std::string* path = nullptr) noexcept {
    message.assign(words);
    if (path) message.append(*path);
}

} // namespace

Platform::ReadResult readProtectedFile(const std::string& path,
                                       const std::string& password) noexcept {
    Platform::ReadResult result;
    if (!makeRoom(result.error, path)) {
        result.error = noMemoryAtAll;
        return result;
    }
    Outcome outcome;
    try {
        outcome = openStore(path, password, result.text);
    } catch (const std::bad_alloc&) {
        outcome = Outcome::noMemory;
    } catch (...) {
        outcome = Outcome::failed;
    }
    if (outcome != Outcome::done) result.text.clear();
    switch (outcome) {
    case Outcome::done:
        result.ok = true;
        break;
    case Outcome::unreadable:
        say(result.error, unreadableMessage);
        break;
    case Outcome::noMemory:
        say(result.error, noMemoryToRead);
        break;
    case Outcome::cannotOpen:
    case Outcome::failed:
        say(result.error, cannotOpenPrefix, &path);
        break;
    }
    return result;
}

std::string writeProtectedFile(const std::string& path, const std::string& password,
                               const std::string& text) noexcept {
    std::string error;
    if (!makeRoom(error, path)) {
        error = noMemoryAtAll;
        return error;
    }
    Outcome outcome;
    try {
        outcome = sealStore(path, password, text);
    } catch (const std::bad_alloc&) {
        outcome = Outcome::noMemory;
    } catch (...) {
        outcome = Outcome::failed;
    }
    if (outcome == Outcome::done) return {};
    say(error, outcome == Outcome::noMemory ? noMemoryToSave : cannotWritePrefix,
        outcome == Outcome::noMemory ? nullptr : &path);
    return error;
}

void setTestHooks(TestHooks hooks) {
    testHooks = std::move(hooks);
}

} // namespace keyfile
