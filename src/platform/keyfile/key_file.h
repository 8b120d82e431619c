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
// with its owner's write permission is ever replaced. Temporary files that a killed save
// left behind are removed by the next save into their folder.
#pragma once
#include <string>

#include "core/window/platform.h"

namespace keyfile {

// Shown when a file cannot be opened as a store of ours with this password.
extern const char* const unreadableMessage;

Platform::ReadResult readProtectedFile(const std::string& path, const std::string& password);
// Returns an error text for the player, empty on success.
std::string writeProtectedFile(const std::string& path, const std::string& password,
                               const std::string& text);

} // namespace keyfile
