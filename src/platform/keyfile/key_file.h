// The password-protected store. A file is a small header (magic, format version, the
// salt of the key derivation and the nonce) followed by the text sealed with
// XChaCha20-Poly1305 under a key derived from the password with Argon2id; the header
// is authenticated with the text, so a wrong password and any altered, truncated or
// foreign file are all refused the same way. Only a plain file that could hold a saved
// game is read, and never more of it than that: a named pipe, a device or a huge file is
// refused before anything is read.
// Writing goes through a temporary file in the target's folder that is renamed over the
// target, so the old file stays whole until the new one is complete; a save through a
// symbolic link replaces the file the link names and keeps the link; only a plain file
// with its owner's write permission is ever replaced. The folder is opened once and every
// step taken in it, so a folder moved or replaced meanwhile cannot turn the save elsewhere.
// Temporary files that a killed save left behind are removed by the next save into their
// folder; a save's own is locked before it has a name, so no other save takes it for one.
// Neither call throws: running out of memory, or anything else going wrong, comes back as
// the player's message.
#pragma once
#include <functional>
#include <string>

#include "core/window/platform.h"

namespace keyfile {

// Shown when a file cannot be opened as a store of ours with this password.
extern const char* const unreadableMessage;

Platform::ReadResult readProtectedFile(const std::string& path,
                                       const std::string& password) noexcept;
// Returns an error text for the player, empty on success.
std::string writeProtectedFile(const std::string& path, const std::string& password,
                               const std::string& text) noexcept;

// For tests: moments of the store's work where a test steps in, on the thread doing the
// work, to meet a failing machine or a changing folder at a known point. A hook may throw;
// the store then fails as it does when anything inside it throws. Empty in the game.
struct TestHooks {
    std::function<bool()> keyDerivation; // false: the derivation fails, as without memory
    std::function<void()> cleaningUp;    // a save is about to remove stale temporary files
    std::function<void()> tempFileNamed; // a save's temporary file has just got its name
    bool namelessFiles = true;           // false: as on a file system that makes none
};
void setTestHooks(TestHooks hooks);

} // namespace keyfile
