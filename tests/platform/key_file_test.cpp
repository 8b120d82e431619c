// The password-protected store on real files: what it keeps, what it refuses, and that
// a failed write leaves the old file as it was; files that are not what they seem (pipes,
// devices, huge files, links, write-protected saves) and what killed saves leave behind.
#include <gtest/gtest.h>
#include <sodium.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <set>
#include <stdexcept>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/keyfile/key_file.h"
#include "save/save_store.h"

namespace {
namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spit(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class KeyFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/yunfeng-keyfile-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        keyfile::setTestHooks({});
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // The files in the folder other than `keep`: leftovers of a write.
    std::vector<std::string> strayFiles(const fs::path& keep) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path() != keep) out.push_back(e.path().filename().string());
        return out;
    }
    std::string path(const char* name) const { return (dir / name).string(); }
    // Every temporary file of ours under the folder.
    std::vector<std::string> tempFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.path().filename().string().rfind(".yunfeng-save-", 0) == 0)
                out.push_back(e.path().string());
        return out;
    }

    fs::path dir;
    const std::string password = "yunfeng-秘钥";
    const std::string text = "[GAME]\r\n1=唐三藏\r\n2=孙悟空\r\n250=\r\n";
};

TEST_F(KeyFileTest, WhatIsWrittenReadsBackWithTheSamePassword) {
    const std::string file = path("save1.scfg");
    ASSERT_EQ(keyfile::writeProtectedFile(file, password, text), "");
    const auto back = keyfile::readProtectedFile(file, password);
    EXPECT_TRUE(back.ok);
    EXPECT_EQ(back.text, text);
    EXPECT_EQ(back.error, "");
    // Sealed: the text is not in the file in the clear.
    EXPECT_EQ(slurp(file).find("孙悟空"), std::string::npos);
    EXPECT_TRUE(strayFiles(file).empty());

    // Writing again replaces the whole file, and an empty text is kept too.
    ASSERT_EQ(keyfile::writeProtectedFile(file, password, ""), "");
    const auto empty = keyfile::readProtectedFile(file, password);
    EXPECT_TRUE(empty.ok);
    EXPECT_EQ(empty.text, "");
}

TEST_F(KeyFileTest, TheSameTextSealsDifferentlyEachTime) {
    const std::string a = path("a.scfg"), b = path("b.scfg");
    ASSERT_EQ(keyfile::writeProtectedFile(a, password, text), "");
    ASSERT_EQ(keyfile::writeProtectedFile(b, password, text), "");
    EXPECT_NE(slurp(a), slurp(b)); // fresh salt and nonce per write
}

TEST_F(KeyFileTest, WrongPasswordIsRefusedWithTheMessage) {
    const std::string file = path("save.scfg");
    ASSERT_EQ(keyfile::writeProtectedFile(file, password, text), "");
    for (const std::string wrong : {"", "yunfeng-秘", "yunfeng-秘钥 ", "YUNFENG-秘钥"}) {
        const auto r = keyfile::readProtectedFile(file, wrong);
        EXPECT_FALSE(r.ok) << wrong;
        EXPECT_EQ(r.text, "") << wrong;
        EXPECT_EQ(r.error, "存档文件已损坏或密码不符，无法读取。") << wrong;
    }
}

TEST_F(KeyFileTest, AnyAlteredByteIsRefused) {
    const std::string file = path("save.scfg");
    ASSERT_EQ(keyfile::writeProtectedFile(file, password, text), "");
    const std::string good = slurp(file);
    // The magic, the version, both ends of the salt and of the nonce, the sealed text
    // and both ends of the tag.
    const std::size_t n = good.size();
    for (std::size_t i :
         {std::size_t{0}, std::size_t{3}, std::size_t{4}, std::size_t{5}, std::size_t{20},
          std::size_t{21}, std::size_t{44}, std::size_t{45}, n / 2 + 10, n - 16, n - 1}) {
        std::string bad = good;
        bad[i] = static_cast<char>(bad[i] ^ 0x01);
        spit(file, bad);
        const auto r = keyfile::readProtectedFile(file, password);
        EXPECT_FALSE(r.ok) << "byte " << i;
        EXPECT_EQ(r.error, keyfile::unreadableMessage) << "byte " << i;
    }
}

TEST_F(KeyFileTest, TruncatedOrLengthenedFilesAreRefused) {
    const std::string file = path("save.scfg");
    ASSERT_EQ(keyfile::writeProtectedFile(file, password, text), "");
    const std::string good = slurp(file);
    for (std::size_t keep : {std::size_t{0}, std::size_t{3}, std::size_t{5}, std::size_t{45},
                             std::size_t{60}, good.size() - 16, good.size() - 1}) {
        spit(file, good.substr(0, keep));
        const auto r = keyfile::readProtectedFile(file, password);
        EXPECT_FALSE(r.ok) << keep;
        EXPECT_EQ(r.error, keyfile::unreadableMessage) << keep;
    }
    spit(file, good + "x");
    EXPECT_FALSE(keyfile::readProtectedFile(file, password).ok);
}

TEST_F(KeyFileTest, ForeignAndMissingFilesAreRefused) {
    const std::string plain = path("plain.scfg");
    spit(plain, text); // an unsealed saved game, as another program might write it
    auto r = keyfile::readProtectedFile(plain, password);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, keyfile::unreadableMessage);

    const std::string big = path("big.bin");
    spit(big, std::string(4096, '\x5a'));
    EXPECT_FALSE(keyfile::readProtectedFile(big, password).ok);

    r = keyfile::readProtectedFile(path("nowhere.scfg"), password);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error, "");
    EXPECT_NE(r.error.find("nowhere.scfg"), std::string::npos);
}

TEST_F(KeyFileTest, WriteCutOffHalfwayLeavesTheOldFileWhole) {
    const std::string file = path("save.scfg");
    ASSERT_EQ(keyfile::writeProtectedFile(file, password, text), "");
    const std::string before = slurp(file);

    // The process may write no more than 64 bytes per file: the new, larger file cannot
    // be finished, as if the disk filled up or the program died while writing.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string error = keyfile::writeProtectedFile(file, password, std::string(4000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_NE(error, "");
    EXPECT_EQ(slurp(file), before);
    EXPECT_TRUE(strayFiles(file).empty());
    EXPECT_EQ(keyfile::readProtectedFile(file, password).text, text);
}

TEST_F(KeyFileTest, WriteIntoAFolderThatCannotBeWrittenLeavesTheTargetAlone) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const std::string file = path("save.scfg");
    ASSERT_EQ(keyfile::writeProtectedFile(file, password, text), "");
    const std::string before = slurp(file);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_NE(keyfile::writeProtectedFile(file, password, "新的文字"), "");
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(slurp(file), before);
    EXPECT_TRUE(strayFiles(file).empty());
}

TEST_F(KeyFileTest, ReplacingAFolderFailsAndLeavesNothingBehind) {
    const fs::path target = dir / "taken";
    fs::create_directory(target);
    spit(target / "inside.txt", "keep");
    EXPECT_NE(keyfile::writeProtectedFile(target.string(), password, text), "");
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(slurp(target / "inside.txt"), "keep");
    EXPECT_TRUE(strayFiles(target).empty());
}

TEST_F(KeyFileTest, ANewFileGetsOrdinaryPermissionsAndAnOldOneKeepsItsOwn) {
    const std::string fresh = path("fresh.scfg");
    const mode_t mask = ::umask(022);
    ASSERT_EQ(keyfile::writeProtectedFile(fresh, password, text), "");
    ::umask(mask);
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);

    fs::permissions(fresh, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(keyfile::writeProtectedFile(fresh, password, text), "");
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // A stricter umask, for a file made through a link as for any other.
    const std::string link = path("link.scfg");
    fs::create_symlink("private.scfg", link);
    ::umask(077);
    ASSERT_EQ(keyfile::writeProtectedFile(link, password, text), "");
    ::umask(mask);
    EXPECT_EQ(fs::status(path("private.scfg")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

// The file's layout, as any later version of the game must still open it: magic "YFKF",
// version 1, the salt and the nonce, then the text sealed with XChaCha20-Poly1305 under
// an Argon2id key (two passes over 32 MiB), the header authenticated with it.
TEST_F(KeyFileTest, AFileOpensByItsHeaderWithTheWrittenDownKeyDerivation) {
    const std::string file = path("save.scfg");
    ASSERT_EQ(keyfile::writeProtectedFile(file, password, text), "");
    const std::string bytes = slurp(file);
    constexpr std::size_t header =
        4 + 1 + crypto_pwhash_SALTBYTES + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    ASSERT_EQ(bytes.size(), header + text.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES);
    EXPECT_EQ(bytes.substr(0, 5), std::string("YFKF\x01"));
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* salt = data + 5;
    const unsigned char* nonce = salt + crypto_pwhash_SALTBYTES;

    ASSERT_GE(sodium_init(), 0);
    unsigned char key[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    ASSERT_EQ(crypto_pwhash(key, sizeof key, password.data(), password.size(), salt, 2,
                            32u * 1024u * 1024u, crypto_pwhash_ALG_ARGON2ID13),
              0);
    std::string opened(text.size(), '\0');
    unsigned long long openedSize = 0;
    ASSERT_EQ(crypto_aead_xchacha20poly1305_ietf_decrypt(
                  reinterpret_cast<unsigned char*>(opened.data()), &openedSize, nullptr,
                  data + header, bytes.size() - header, data, header, nonce, key),
              0);
    EXPECT_EQ(opened, text);
}

// The process's largest resident size so far, in KiB.
long peakMemoryKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Files that cannot hold a saved game of ours, refused before they are read: opening
// does not wait for a writer, and reading never goes past the size of the largest save.
struct NotASave {
    const char* name;
    std::function<std::string(const fs::path& dir)> make; // gives the file's path
};
void PrintTo(const NotASave& c, std::ostream* os) {
    *os << c.name;
}

class NotASaveTest : public KeyFileTest, public ::testing::WithParamInterface<NotASave> {};

TEST_P(NotASaveTest, IsRefusedAsUnreadableWithoutReadingIt) {
    const std::string file = GetParam().make(dir);
    ASSERT_FALSE(file.empty());
    const long before = peakMemoryKiB();
    const auto r = keyfile::readProtectedFile(file, password);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.text, "");
    EXPECT_EQ(r.error, keyfile::unreadableMessage);
    // Reading the file whole would take hundreds of MB (or all there is, for a device).
    EXPECT_LT(peakMemoryKiB() - before, 64 * 1024);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, NotASaveTest, ::testing::Values(
    NotASave{"SparseFileOf400MBWithOurHeader", [](const fs::path& dir) {
        const fs::path huge = dir / "huge.scfg";
        spit(huge, std::string("YFKF\x01", 5) + std::string(40, '\x33'));
        fs::resize_file(huge, 400ull * 1024 * 1024);
        return huge.string();
    }},
    NotASave{"NamedPipe", [](const fs::path& dir) {
        const fs::path pipe = dir / "pipe.scfg";
        return ::mkfifo(pipe.c_str(), 0600) == 0 ? pipe.string() : std::string();
    }},
    NotASave{"DeviceWithoutEnd", [](const fs::path&) { return std::string("/dev/zero"); }}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(KeyFileTest, TheLargestSaveReadsBackAndNothingLargerIsWrittenOrRead) {
    const std::string file = path("save.scfg");
    const std::string largest(largestSaveText, 'x');
    ASSERT_EQ(keyfile::writeProtectedFile(file, password, largest), "");
    EXPECT_EQ(keyfile::readProtectedFile(file, password).text, largest);

    const std::string before = slurp(file);
    EXPECT_EQ(keyfile::writeProtectedFile(file, password, largest + "x"),
              "无法写入存档文件：" + file);
    EXPECT_EQ(slurp(file), before);
    EXPECT_TRUE(strayFiles(file).empty());

    // One byte more than the largest save's file is refused before its sealed text is
    // opened, as any larger file is.
    spit(file, before + "x");
    const auto r = keyfile::readProtectedFile(file, password);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, keyfile::unreadableMessage);
}

// Saves through symbolic links: the file at the end of the links gets the save (made if
// it does not exist yet), every link stays the link it was, and the game loads through
// the link again.
struct LinkCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links; // link, what it holds ("@": dir)
    std::string file; // the file at the end of the links, under dir
    bool fileExists;
};
void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveThroughLinkTest : public KeyFileTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SaveThroughLinkTest, WritesTheLinkedFileAndKeepsTheLinks) {
    const LinkCase& c = GetParam();
    fs::create_directories(dir / "games");
    fs::create_directories(dir / "links");
    const fs::path file = dir / c.file;
    if (c.fileExists) {
        ASSERT_EQ(keyfile::writeProtectedFile(file.string(), password, "旧的"), "");
    }
    for (const auto& [link, holds] : c.links) {
        const std::string target = holds[0] == '@' ? dir.string() + holds.substr(1) : holds;
        fs::create_symlink(target, dir / link);
    }
    const std::string through = (dir / c.links.front().first).string();

    ASSERT_EQ(keyfile::writeProtectedFile(through, password, text), "");
    for (const auto& [link, holds] : c.links) {
        ASSERT_TRUE(fs::is_symlink(dir / link)) << link;
        EXPECT_EQ(fs::read_symlink(dir / link).string(),
                  holds[0] == '@' ? dir.string() + holds.substr(1) : holds);
    }
    EXPECT_EQ(keyfile::readProtectedFile(file.string(), password).text, text);
    EXPECT_EQ(keyfile::readProtectedFile(through, password).text, text);
    EXPECT_TRUE(tempFiles().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Links, SaveThroughLinkTest, ::testing::Values(
    LinkCase{"BesideItsFile", {{"save.scfg", "real.scfg"}}, "real.scfg", true},
    LinkCase{"IntoAnotherFolder", {{"save.scfg", "games/real.scfg"}}, "games/real.scfg", true},
    LinkCase{"ByAFullPath", {{"save.scfg", "@/games/real.scfg"}}, "games/real.scfg", true},
    LinkCase{"RelativeToItsOwnFolder", {{"links/save.scfg", "../games/real.scfg"}},
             "games/real.scfg", true},
    LinkCase{"ToAnotherLink", {{"save.scfg", "links/middle.scfg"},
                               {"links/middle.scfg", "../games/real.scfg"}},
             "games/real.scfg", true},
    LinkCase{"Dangling", {{"save.scfg", "games/new.scfg"}}, "games/new.scfg", false},
    LinkCase{"DanglingAtTheEndOfTwo", {{"save.scfg", "links/middle.scfg"},
                                       {"links/middle.scfg", "@/games/new.scfg"}},
             "games/new.scfg", false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(KeyFileTest, ALinkThatNamesItselfIsNotSavedThrough) {
    const fs::path loop = dir / "loop.scfg";
    fs::create_symlink("loop.scfg", loop);
    EXPECT_EQ(keyfile::writeProtectedFile(loop.string(), password, text),
              "无法写入存档文件：" + loop.string());
    EXPECT_TRUE(fs::is_symlink(loop));
    EXPECT_TRUE(strayFiles(loop).empty());
}

// Judged by the file's mode, so a game run by root keeps it too.
TEST_F(KeyFileTest, AWriteProtectedSaveIsKeptWithTheWriteFailure) {
    const std::string file = path("save.scfg");
    ASSERT_EQ(keyfile::writeProtectedFile(file, password, text), "");
    const std::string before = slurp(file);
    const fs::perms readOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(file, readOnly);
    const std::string link = path("link.scfg");
    fs::create_symlink("save.scfg", link);

    for (const std::string& through : {file, link}) {
        EXPECT_EQ(keyfile::writeProtectedFile(through, password, "新的文字"),
                  "无法写入存档文件：" + through);
        EXPECT_EQ(slurp(file), before);
        EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, readOnly);
        EXPECT_TRUE(fs::is_symlink(link));
    }
    EXPECT_EQ(strayFiles(file), std::vector<std::string>{"link.scfg"});
    EXPECT_EQ(keyfile::readProtectedFile(file, password).text, text);
}

TEST_F(KeyFileTest, ANamedPipeIsNeverReplacedByASave) {
    const fs::path pipe = dir / "pipe.scfg";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(keyfile::writeProtectedFile(pipe.string(), password, text),
              "无法写入存档文件：" + pipe.string());
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(strayFiles(pipe).empty());
}

// A save killed while writing (here by the file size limit's signal, in a child process)
// leaves its temporary file; the next save into the folder removes it.
TEST_F(KeyFileTest, TheTemporaryFileOfAKilledSaveIsGoneAfterTheNextSave) {
    const std::string file = path("save.scfg");
    ASSERT_EQ(keyfile::writeProtectedFile(file, password, text), "");
    const std::string before = slurp(file);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit none{0, 0}, small{64, 64};
        ::setrlimit(RLIMIT_CORE, &none);
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        keyfile::writeProtectedFile(file, password, std::string(4000, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    const std::vector<std::string> left = strayFiles(file);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind(".yunfeng-save-", 0), 0u) << left[0];
    EXPECT_EQ(slurp(file), before);

    ASSERT_EQ(keyfile::writeProtectedFile(file, password, "新的文字"), "");
    EXPECT_TRUE(strayFiles(file).empty());
    EXPECT_EQ(keyfile::readProtectedFile(file, password).text, "新的文字");
}

// Only what a killed save of ours leaves is removed: not the file of a save still writing
// (in another run of the game, holding its file locked), nor anything else.
TEST_F(KeyFileTest, ASaveRemovesOnlyStaleTemporaryFilesOfOurs) {
    const std::string file = path("save.scfg");
    spit(dir / ".yunfeng-save-AbC123", "half a save");
    spit(dir / ".yunfeng-save-Writes", "a save being written");
    const int writing = ::open((dir / ".yunfeng-save-Writes").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);
    spit(dir / ".yunfeng-save-notes.txt", "the player's");
    spit(dir / ".yunfeng-save-ABCDEFG", "the player's");
    spit(dir / "yunfeng-save-AbC123", "the player's");
    fs::create_directory(dir / ".yunfeng-save-Folder");
    spit(dir / "outside.txt", "the player's");
    fs::create_symlink("outside.txt", dir / ".yunfeng-save-Link12");
    ASSERT_EQ(::mkfifo((dir / ".yunfeng-save-Pipe12").c_str(), 0600), 0);

    ASSERT_EQ(keyfile::writeProtectedFile(file, password, text), "");
    ::close(writing);
    const std::vector<std::string> left = strayFiles(file);
    EXPECT_EQ(std::set<std::string>(left.begin(), left.end()),
              (std::set<std::string>{".yunfeng-save-Writes", ".yunfeng-save-notes.txt",
                                     ".yunfeng-save-ABCDEFG", "yunfeng-save-AbC123",
                                     ".yunfeng-save-Folder", "outside.txt", ".yunfeng-save-Link12",
                                     ".yunfeng-save-Pipe12"}));
    EXPECT_EQ(slurp(dir / "outside.txt"), "the player's");
}

// The store's work meeting a machine in trouble: the key derivation without the memory it
// needs, an allocation failing, anything else thrown inside. Nothing leaves the call; the
// player is told which, a good save is never called damaged, and no file is changed.
struct Trouble {
    const char* name;
    std::function<bool()> atKeyDerivation;
    std::string readSays; // "@" stands for the file's path
    std::string writeSays;
};
void PrintTo(const Trouble& c, std::ostream* os) {
    *os << c.name;
}

class StoreTroubleTest : public KeyFileTest, public ::testing::WithParamInterface<Trouble> {
  protected:
    static std::string withPath(const std::string& said, const std::string& file) {
        return said.back() == '@' ? said.substr(0, said.size() - 1) + file : said;
    }
};

TEST_P(StoreTroubleTest, IsToldInItsOwnWordsAndChangesNoFile) {
    const std::string file = path("save.scfg");
    ASSERT_EQ(keyfile::writeProtectedFile(file, password, text), "");
    const std::string before = slurp(file);

    keyfile::TestHooks hooks;
    hooks.keyDerivation = GetParam().atKeyDerivation;
    keyfile::setTestHooks(hooks);
    const auto read = keyfile::readProtectedFile(file, password);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.text, "");
    EXPECT_EQ(read.error, withPath(GetParam().readSays, file));
    EXPECT_EQ(keyfile::writeProtectedFile(file, password, "新的文字"),
              withPath(GetParam().writeSays, file));
    keyfile::setTestHooks({});

    EXPECT_EQ(slurp(file), before);
    EXPECT_TRUE(strayFiles(file).empty());
    EXPECT_EQ(keyfile::readProtectedFile(file, password).text, text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Machine, StoreTroubleTest, ::testing::Values(
    Trouble{"KeyDerivationWithoutMemory", [] { return false; },
            "内存不足，无法读取存档文件。", "内存不足，无法保存游戏。"},
    Trouble{"AllocationFails", []() -> bool { throw std::bad_alloc(); },
            "内存不足，无法读取存档文件。", "内存不足，无法保存游戏。"},
    Trouble{"SomethingElseThrows", []() -> bool { throw std::runtime_error("lost"); },
            "无法打开存档文件：@", "无法写入存档文件：@"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The save's folder is moved away and a link to another folder put in its place while
// the save is under way (as another program, or another user sharing the folder, could):
// the save goes on in the folder it opened and checked, and the other folder, with a
// read-only file of the same name, is left exactly as it was.
class SwappedFolderTest : public KeyFileTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SwappedFolderTest, TheSaveStaysInTheFolderItOpened) {
    fs::create_directories(dir / "games");
    fs::create_directories(dir / "other");
    const fs::path file = dir / "games" / "save.scfg";
    ASSERT_EQ(keyfile::writeProtectedFile(file.string(), password, "旧的"), "");
    const fs::path others = dir / "other" / "save.scfg";
    spit(others, "someone else's");
    fs::permissions(others, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    int swaps = 0;
    const auto swap = [&] {
        if (swaps++ > 0) return;
        fs::rename(dir / "games", dir / "moved");
        fs::create_directory_symlink(dir / "other", dir / "games");
    };
    keyfile::TestHooks hooks;
    if (std::string(GetParam()) == "WhileTheKeyIsMade")
        hooks.keyDerivation = [&] { return swap(), true; };
    else
        hooks.cleaningUp = swap;
    keyfile::setTestHooks(hooks);
    const std::string error = keyfile::writeProtectedFile(file.string(), password, text);
    keyfile::setTestHooks({});

    ASSERT_EQ(swaps, 1);
    EXPECT_EQ(error, "");
    EXPECT_EQ(keyfile::readProtectedFile((dir / "moved" / "save.scfg").string(), password).text,
              text);
    EXPECT_EQ(slurp(others), "someone else's");
    EXPECT_EQ(fs::status(others).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "other"), {}), 1);
    EXPECT_TRUE(tempFiles().empty());
}

INSTANTIATE_TEST_SUITE_P(Moments, SwappedFolderTest,
                         ::testing::Values("WhileTheKeyIsMade", "AtTheCleanUp"),
                         [](const auto& info) { return std::string(info.param); });

// What another running game's save does to a folder before its own temporary file is
// made: every temporary file of ours that it can lock is taken for the leftover of a killed
// save and removed. Gives how many it removed.
int cleanUpAsAnotherGame(const fs::path& folder) {
    int removed = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename().string().rfind(".yunfeng-save-", 0) != 0) continue;
        const int fd = ::open(e.path().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(e.path().c_str()) == 0) ++removed;
        ::close(fd);
    }
    return removed;
}

// Two running games save into one folder, and one's clean-up comes in the moment its
// temporary file has just been named (a loaded machine may pause a thread anywhere): the
// file is locked already, is left alone, and the save goes through.
TEST_F(KeyFileTest, AnotherGamesCleanUpNeverTakesASavesFreshTemporaryFile) {
    const std::string file = path("save.scfg");
    int named = 0, takenAway = 0;
    keyfile::TestHooks hooks;
    hooks.tempFileNamed = [&] {
        ++named;
        takenAway += cleanUpAsAnotherGame(dir);
    };
    keyfile::setTestHooks(hooks);
    for (int save = 0; save < 3; ++save)
        EXPECT_EQ(keyfile::writeProtectedFile(file, password, text), "") << save;
    keyfile::setTestHooks({});

    EXPECT_EQ(named, 3);
    EXPECT_EQ(takenAway, 0);
    EXPECT_EQ(keyfile::readProtectedFile(file, password).text, text);
    EXPECT_TRUE(strayFiles(file).empty());
}

// On a file system that makes no nameless files the temporary file is made by its name,
// as before: a save still replaces the file whole, takes its permissions from the umask
// and leaves nothing behind, and a write-protected file is still kept.
TEST_F(KeyFileTest, WithoutNamelessFilesTheTemporaryFileIsMadeByName) {
    keyfile::TestHooks hooks;
    hooks.namelessFiles = false;
    int named = 0;
    hooks.tempFileNamed = [&] { ++named; };
    keyfile::setTestHooks(hooks);
    const std::string file = path("save.scfg");
    const mode_t mask = ::umask(022);
    EXPECT_EQ(keyfile::writeProtectedFile(file, password, "旧的"), "");
    ::umask(mask);
    EXPECT_EQ(keyfile::writeProtectedFile(file, password, text), "");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(keyfile::writeProtectedFile(file, password, "新的文字"), "无法写入存档文件：" + file);
    keyfile::setTestHooks({});

    EXPECT_EQ(named, 2);
    EXPECT_EQ(keyfile::readProtectedFile(file, password).text, text);
    EXPECT_TRUE(strayFiles(file).empty());
}

} // namespace
