// A chosen file's bytes through the store's reader: the header, the version, the sizes
// and the sealed text. A file the reader accepts must hold no more than a saved game
// can, and its text must seal again and read back the same. Built with the fuzz build's
// cheap key derivation (see key_file.cpp), so that thousands of files a second are tried.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/keyfile/key_file.h"
#include "save/save_store.h"

namespace {

int file = -1;    // the chosen file: a file in memory, rewritten for each input
std::string path; // its name, as the reader opens it
std::string sealedFolder, sealedAgain; // where an accepted text is written again

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "store broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    file = ::memfd_create("yunfeng-store-fuzz", MFD_CLOEXEC);
    char folder[] = "/tmp/yunfeng-store-fuzz-XXXXXX";
    if (file < 0 || !::mkdtemp(folder)) std::abort();
    path = "/proc/self/fd/" + std::to_string(file);
    sealedFolder = folder;
    sealedAgain = sealedFolder + "/again.scfg";
    std::atexit([] {
        ::unlink(sealedAgain.c_str());
        ::rmdir(sealedFolder.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(file, 0) != 0 || ::pwrite(file, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    const Platform::ReadResult r = keyfile::readProtectedFile(path, savePassword);
    if (!r.ok) {
        require(r.text.empty(), "a refused file gives text");
        require(r.error == keyfile::unreadableMessage, "a refused file gives another message");
        return 0;
    }
    require(r.error.empty(), "an accepted file gives a message");
    require(r.text.size() <= largestSaveText, "an accepted text is larger than a save can be");
    // The header (magic, version, salt, nonce: 45 bytes), the text, the tag (16 bytes).
    require(size == 45 + r.text.size() + 16, "an accepted file has bytes beside its text");
    require(keyfile::writeProtectedFile(sealedAgain, savePassword, r.text).empty(),
            "an accepted text cannot be written again");
    const Platform::ReadResult back = keyfile::readProtectedFile(sealedAgain, savePassword);
    require(back.ok && back.text == r.text, "an accepted text does not read back");
    require(!keyfile::readProtectedFile(sealedAgain, "another password").ok,
            "another password opens the file");
    return 0;
}
