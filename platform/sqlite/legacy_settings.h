// The settings text file of earlier versions, read once to bring its values into the database:
//   grimwheel-settings 1
//   <key> TAB <i|s> TAB <value>        one line per key, tabs, newlines and backslashes escaped
//   end TAB <entry count> TAB <checksum of every line above, FNV-1a 64, hex>
#pragma once

#include <map>
#include <string>

#include "platform/settings.h"

namespace gw::sqlite {

inline constexpr const char* kLegacySettingsFile = "settings.txt";

struct LegacySettings {
  std::map<std::string, SettingsStore::Value> values;
  // False when the file is not whole (checksum, count or end line wrong): `values` then holds
  // the entry lines that still read as entries.
  bool whole = false;
};

LegacySettings parse_legacy_settings(const std::string& text);

}  // namespace gw::sqlite
