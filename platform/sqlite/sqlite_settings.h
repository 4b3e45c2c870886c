// The settings store on the player's database (platform/sqlite/player_db.h) in the data folder.
#pragma once

#include <memory>
#include <string>

#include "platform/settings.h"

namespace gw {

class Log;

// The database's file name in the data folder.
inline constexpr const char* kSettingsDatabase = "grimwheel.db";

// Opens the player's database in `data_dir`, creating the folder and the file when missing, and
// reads its settings. Nothing that stands there is ever written over or deleted:
// - a file that cannot be opened or read as our database (damaged, cut off, a link, a FIFO, a
//   device, a folder) is moved aside as "grimwheel.db.broken-N" with its companion files, and a
//   new database starts with the rows that could still be read, with one warning naming the
//   kept file;
// - without a database, the text file of earlier versions ("settings.txt") is imported once and
//   left in place;
// - when the folder cannot hold a database the values stay in memory for this run, every save
//   fails with an error, and one warning says so.
// Always returns a store.
std::unique_ptr<SettingsStore> open_sqlite_settings(const std::string& data_dir, Log& log);

}  // namespace gw
