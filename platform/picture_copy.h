// Copies a picture the game wrote into a folder of the player's, under a name no file there has
// yet. Nothing that exists is overwritten, no link is followed, and a copy that fails part-way
// is removed again (it is the only file this removes: the one it has just created).
#pragma once

#include <cstdint>
#include <string>

namespace gw {

// Larger sources are refused rather than read.
constexpr uint64_t kMaxPictureBytes = 64u << 20;

// The player's pictures folder: XDG_PICTURES_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (or
// ~/.config/user-dirs.dirs) when it is "$HOME/..." or absolute, otherwise ~/Pictures.
std::string user_pictures_dir();

// Copies `source` (a regular file, not a link) into `folder` as PREFIX-N.EXT with the smallest
// N from 1 that is free. The folder is created (one level) when missing; it must not be a link.
// Returns the new file's path, or empty with `error` set.
std::string copy_to_fresh_name(const std::string& source, const std::string& folder,
                               const std::string& prefix, const std::string& ext,
                               std::string* error);

}  // namespace gw
