// The password-protected store on real files: what it keeps, what it refuses, and that
// a failed write leaves the old file as it was.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/keyfile/key_file.h"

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
}

} // namespace
