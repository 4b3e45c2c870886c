/*
 * Turns the settings text into typed values plus a verdict on whether the text is complete. The
 * parser goes through the lines once, collecting entries while it rebuilds the text read so far,
 * and checks the end line's count and checksum against that. Damaged lines are passed over, so
 * readable entries survive a failed check.
 */
#include "platform/sqlite/legacy_settings.h"

#include <charconv>
#include <cstdint>
#include <sstream>
#include <vector>

namespace gw::sqlite {

namespace {

const char kHeader[] = "grimwheel-settings 1";

uint64_t fnv1a(const std::string& s) {
  uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

bool unescape(const std::string& s, std::string* out) {
  out->clear();
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      *out += s[i];
      continue;
    }
    if (++i >= s.size()) return false;
    switch (s[i]) {
      case '\\':
        *out += '\\';
        break;
      case 't':
        *out += '\t';
        break;
      case 'n':
        *out += '\n';
        break;
      case 'r':
        *out += '\r';
        break;
      default:
        return false;
    }
  }
  return true;
}

std::vector<std::string> split_tabs(const std::string& line) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    parts.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
    // Empty fields are kept: "a", tab, tab, "b" gives three parts, the middle one empty.
    if (tab == std::string::npos) return parts;
    start = tab + 1;
  }
}

template <class T>
bool parse_number(const std::string& s, T* v, int base = 10) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), *v, base);
  // The number must fill the string: "12x" fails although from_chars reads 12, as does a value out
  // of T's range.
  return ec == std::errc() && end == s.data() + s.size();
}

// One entry line; false when it is not one.
bool parse_entry(const std::string& line, std::string* key, SettingsStore::Value* value) {
  auto parts = split_tabs(line);
  if (parts.size() != 3 || parts[1].size() != 1) return false;
  std::string text;
  // Unescaping comes after the split, so an escaped tab inside a key or value is not taken for a
  // separator.
  if (!unescape(parts[0], key) || !unescape(parts[2], &text) || key->empty()) return false;
  if (parts[1] == "i") {
    int v = 0;
    if (!parse_number(text, &v)) return false;
    *value = v;
    return true;
  }
  if (parts[1] == "s") {
    *value = text;
    return true;
  }
  return false;
}

}  // namespace

LegacySettings parse_legacy_settings(const std::string& text) {
  LegacySettings out;
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return out;  // not this format at all
  std::string body = line + "\n";
  size_t entries = 0;
  bool ended = false, whole = false;
  while (std::getline(in, line)) {
    if (ended) {
      // Once text follows the end line, the result stays not whole, whatever comes later.
      whole = whole && line.empty();  // only an empty remainder is whole
      continue;
    }
    auto parts = split_tabs(line);
    if (parts.size() == 3 && parts[0] == "end") {
      size_t count = 0;
      uint64_t sum = 0;
      ended = true;
      whole = parse_number(parts[1], &count) && parse_number(parts[2], &sum, 16) &&
              count == entries && sum == fnv1a(body);
      continue;
    }
    std::string key;
    SettingsStore::Value value;
    // A repeated key keeps its last readable value.
    if (parse_entry(line, &key, &value)) out.values[key] = std::move(value);
    // Unreadable lines are hashed and counted too, because the end line covers every line above
    // it, header included in the checksum but not in the count.
    body += line + "\n";
    ++entries;
  }
  out.whole = ended && whole;
  return out;
}

}  // namespace gw::sqlite
