/*
 * Turns untrusted names, ids and score text into values fit to show, and ranks players in a store
 * that lives in maps. Names are walked one UTF-8 character at a time: the strict check refuses a
 * name at its first bad character, while the lenient one drops such characters and carries on. In
 * the store, names are kept once per user id and rows per board, so a rename shows on every board.
 * Both read calls sort a fresh copy of the board's rows, so ranks are never stored.
 */
#include "platform/board_store.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gw {

namespace {

// Reads one UTF-8 character at *i and moves past it; false (moving one byte on) for a byte that
// starts no valid character: overlong forms, surrogates and values past U+10FFFF included.
bool next_char(const std::string& s, size_t* i, uint32_t* cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(*i);
  int extra = c < 0x80                 ? 0
              : c >= 0xC2 && c <= 0xDF ? 1
              : c >= 0xE0 && c <= 0xEF ? 2
              : c >= 0xF0 && c <= 0xF4 ? 3
                                       : -1;
  // The last continuation byte sits at *i + extra, so a sequence cut off by the end of the string
  // is refused before any byte past it is read.
  if (extra < 0 || (extra > 0 && *i + static_cast<size_t>(extra) >= s.size())) {
    ++*i;
    return false;
  }
  // The shift leaves the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
  // bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
  uint32_t v = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((b(*i + k) & 0xC0) != 0x80) {
      ++*i;
      return false;
    }
    v = (v << 6) | (b(*i + k) & 0x3F);
  }
  const uint32_t min[] = {0, 0x80, 0x800, 0x10000};
  // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below 0x800, and ED A0 80 to
  // the surrogate 0xD800.
  if (v < min[extra] || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
    ++*i;
    return false;
  }
  *i += static_cast<size_t>(extra) + 1;
  *cp = v;
  return true;
}

// Control characters, and the invisible ones that reorder or hide text around them.
bool shows(uint32_t cp) {
  if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;
  if ((cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
      (cp >= 0x2060 && cp <= 0x206F) || cp == 0xFEFF || (cp >= 0xFFF9 && cp <= 0xFFFB) ||
      cp == 0xFFFE || cp == 0xFFFF || (cp >= 0xE0000 && cp <= 0xE007F))
    return false;
  return true;
}

std::string trim_blanks(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// Every step can be undone (wrapping addition, xor with a shifted copy, multiplication by an odd
// number), so different seeds always give different results.
uint64_t mix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

}  // namespace

PlayerIdentity identity_from_seed(uint64_t seed) {
  const uint64_t v = mix(seed);
  char id[32], name[16];
  std::snprintf(id, sizeof id, "rider-%016llx", static_cast<unsigned long long>(v));
  // The number runs from 1000 to 9999, so it always has four digits; two players may share a name
  // but differ in id.
  std::snprintf(name, sizeof name, "Rider %04u", static_cast<unsigned>(1000 + (v >> 32) % 9000));
  return {id, name};
}

bool valid_player_name(const std::string& name, std::string* clean) {
  // Four bytes is the longest UTF-8 character. The limit is applied before trimming, so blanks
  // around the name count towards these 80 bytes.
  if (name.size() > kMaxNameChars * 4) return false;
  std::string t = trim_blanks(name);
  size_t count = 0;
  for (size_t i = 0; i < t.size();) {
    uint32_t cp;
    if (!next_char(t, &i, &cp) || !shows(cp)) return false;
    ++count;
  }
  if (count == 0 || count > kMaxNameChars) return false;
  if (clean) *clean = t;
  return true;
}

std::string clean_player_name(const std::string& raw, const std::string& fallback) {
  std::string kept;
  size_t count = 0;
  // Blanks in front are skipped as they come, so a name of a thousand blanks and a letter shows.
  for (size_t i = 0; i < raw.size() && count < kMaxNameChars + 8;) {
    size_t start = i;
    uint32_t cp;
    // next_char has already moved i on, even for a bad byte, so skipping here cannot loop forever.
    if (!next_char(raw, &i, &cp) || !shows(cp) || (cp == ' ' && kept.empty())) continue;
    kept.append(raw, start, i - start);
    ++count;
  }
  // Cut to the limit on a character's boundary, then drop the blanks the cut left at the end.
  std::string out;
  count = 0;
  for (size_t i = 0; i < kept.size() && count < kMaxNameChars;) {
    size_t start = i;
    uint32_t cp;
    // The result can be ignored because kept holds only characters that decoded in the first pass.
    next_char(kept, &i, &cp);
    out.append(kept, start, i - start);
    ++count;
  }
  out = trim_blanks(out);
  return out.empty() ? fallback : out;
}

bool valid_user_id(const std::string& id) {
  if (id.empty() || id.size() > kMaxUserIdBytes) return false;
  // Bytes from 0x80 up fail either way: as negative numbers where char is signed, as too large
  // where it is not.
  return std::all_of(id.begin(), id.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

bool parse_whole_score(const std::string& text, int64_t* out) {
  if (text.empty() || text.size() > 64 || text[0] == ' ') return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'))
      return false;  // refuses "inf", "nan" and hexadecimal forms before strtod sees them
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // Stopping short of the end catches misplaced signs such as "1-2", which pass the character
  // filter.
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(v)) return false;
  // Both bounds are powers of two that a double holds exactly. The upper one is excluded because
  // 2^63 itself does not fit, which keeps the cast below defined.
  if (v != std::floor(v) || v < -9223372036854775808.0 || v >= 9223372036854775808.0) return false;
  // Digits alone read exactly, past the 53 bits a double holds.
  if (text.find_first_of(".eE") == std::string::npos) {
    errno = 0;
    long long exact = std::strtoll(text.c_str(), &end, 10);
    // Still needed after the range check: -9223372036854775809 rounds to -2^63 as a double and
    // gets this far.
    if (errno == ERANGE) return false;
    *out = exact;
    return true;
  }
  *out = static_cast<int64_t>(v);
  return true;
}

bool MemoryBoardStore::local_player(const IdentityMaker& make, PlayerIdentity* out) {
  if (!have_local_) {
    local_ = make();
    have_local_ = true;
  }
  *out = local_;
  return true;
}

bool MemoryBoardStore::enter_player(const std::string& board, const PlayerIdentity& player) {
  names_[player.user_id] = player.name;
  // emplace leaves an existing row alone, so entering again never resets a score.
  boards_[board].emplace(player.user_id, Row{});
  return true;
}

bool MemoryBoardStore::report_score(const std::string& board, const std::string& user_id,
                                    int64_t score, const std::string& skin) {
  auto [it, fresh] = boards_[board].emplace(user_id, Row{score, skin});
  // An equal score also replaces the row, so the latest skin to reach the best score is the one
  // kept.
  if (!fresh && score >= it->second.score) it->second = {score, skin};
  return true;
}

std::vector<std::pair<std::string, MemoryBoardStore::Row>> MemoryBoardStore::ranked(
    const std::string& board) const {
  std::vector<std::pair<std::string, Row>> rows;
  auto it = boards_.find(board);
  if (it != boards_.end()) rows.assign(it->second.begin(), it->second.end());
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    // Ids are unique within a board, so this order has no ties and the ranks come out the same on
    // each call.
    return a.second.score != b.second.score ? a.second.score > b.second.score : a.first > b.first;
  });
  return rows;
}

bool MemoryBoardStore::load_entries(const std::string& board, const std::string& user_id,
                                    std::vector<ScoreEntry>* out) {
  out->clear();
  auto rows = ranked(board);
  // A player ranked 250th comes back as the 101st entry, so a position in this list is not always
  // a rank.
  for (size_t i = 0; i < rows.size(); ++i)
    if (i < static_cast<size_t>(kMaxListedEntries) || rows[i].first == user_id)
      out->push_back({rows[i].first, std::to_string(rows[i].second.score)});
  return true;
}

bool MemoryBoardStore::load_page(const std::string& board, const std::string& user_id,
                                 BoardPage* out) {
  out->top.clear();
  out->has_own = false;
  auto rows = ranked(board);
  // Runs through all rows, since the player's own may lie anywhere; one in the top rows is
  // returned in both places.
  for (size_t i = 0; i < rows.size(); ++i) {
    auto name = names_.find(rows[i].first);
    BoardRow row{static_cast<int>(i) + 1, rows[i].first,
                 clean_player_name(name == names_.end() ? "" : name->second), rows[i].second.score,
                 rows[i].second.skin};
    if (i < static_cast<size_t>(kPageRows)) out->top.push_back(row);
    if (rows[i].first == user_id) {
      out->has_own = true;
      out->own = row;
    }
  }
  return true;
}

bool MemoryBoardStore::rename_player(const std::string& user_id, const std::string& name) {
  names_[user_id] = name;
  // Without this, local_player would keep handing out the old name, and entering a board with it
  // would undo the rename.
  if (have_local_ && local_.user_id == user_id) local_.name = name;
  return true;
}

}  // namespace gw
