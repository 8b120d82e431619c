// The password-protected store. A file is a small header (magic, format version, the
// salt of the key derivation and the nonce) followed by the text sealed with
// XChaCha20-Poly1305 under a key derived from the password with Argon2id; the header
// is authenticated with the text, so a wrong password and any altered, truncated or
// foreign file are all refused the same way. Writing goes through a temporary file in
// the target's folder that is renamed over the target, so the old file stays whole
// until the new one is complete.
#pragma once
#include <string>

#include "shell/base/platform.h"

namespace keyfile {

// Shown when a file cannot be opened as a store of ours with this password.
extern const char* const unreadableMessage;

Platform::ReadResult readProtectedFile(const std::string& path, const std::string& password);
// Returns an error text for the player, empty on success.
std::string writeProtectedFile(const std::string& path, const std::string& password,
                               const std::string& text);

} // namespace keyfile
