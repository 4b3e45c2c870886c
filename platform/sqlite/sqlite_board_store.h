// The leaderboards kept on this computer, in the player's database (the settings' file,
// "grimwheel.db" in the data folder): one row per player, one per player and board, each change
// in a transaction of its own. The local player's identity is made at the first call and kept.
#pragma once

#include <memory>
#include <string>

#include "platform/board_store.h"

namespace gw {

// Opens the board tables of the database in `data_dir`, bringing its schema up to date. The
// file must be a regular one or missing (then it is made); anything else that stands under the
// name (a link, a folder) is refused. Null with *error on failure.
std::unique_ptr<BoardStore> open_sqlite_board_store(const std::string& data_dir,
                                                    std::string* error);

}  // namespace gw
