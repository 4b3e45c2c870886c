/*
 * Turns what the settings store holds into values the game can use, and writes the game's choices
 * back. Readers take the store as it comes and answer absent or odd entries with a default, a
 * clamp or an exact comparison, warning through a log that may be null. Writers set their keys
 * first and save last, so values that belong together become permanent together. Two places set a
 * key without saving: write_promo_limit and the type write-back in read_checkpoint. No state is
 * kept here between calls.
 */
#include "core/stored_settings.h"

#include "platform/log.h"
#include "platform/settings.h"

namespace game::stored {

namespace {

// `v` limited to lo..hi; a value outside is named in a warning.
int clamp_read(int v, int lo, int hi, const char* key, gw::Log* log) {
  // Both ends are allowed values. With 0..3, a 3 passes silently, while a 7 becomes 3 and a -2
  // becomes 0, each with a warning. The store is not corrected, so the same warning returns at the
  // next read.
  if (v >= lo && v <= hi) return v;
  int clamped = v < lo ? lo : hi;
  if (log)
    log->warning(std::string("stored ") + key + " of " + std::to_string(v) +
                 " is beyond what the game reaches: using " + std::to_string(clamped));
  return clamped;
}

}  // namespace

std::string player_on_key(int skin) { return kPlayerOn + std::to_string(skin); }
std::string promo_key(const std::string& version) { return kPromoLimit + version; }

int cur_player(const gw::SettingsStore& s, int unchosen) { return s.get_int(kCurPlayer, unchosen); }

int spe_lifes(const gw::SettingsStore& s, gw::Log* log) {
  // Zero and below become one slot without a warning, so only the upper limit can trigger one: a
  // stored 5 is reported and read as 3.
  int v = s.get_int(kSpeLifes);
  return v <= 0 ? 1 : clamp_read(v, 1, kMaxHeartSlots, kSpeLifes, log);
}

bool spe_megabomb(const gw::SettingsStore& s) { return s.get_int(kSpeMegabomb) == 1; }
bool game_rated(const gw::SettingsStore& s) { return s.get_int(kGameRated) == 1; }
bool skin_owned(const gw::SettingsStore& s, int skin) {
  return s.get_int(player_on_key(skin)) == 1;
}
int max_score(const gw::SettingsStore& s, gw::Log* log) {
  return clamp_read(s.get_int(kMaxScore), 0, kMaxReachableScore, kMaxScore, log);
}
// Differs from switch_set in how it treats unknown text: a stored "yes" is on here but off there.
// Choose the reader by the default the key needs.
bool switch_on(const gw::SettingsStore& s, const char* key) { return s.get_string(key) != "off"; }

bool screen_shake_on(const gw::SettingsStore& s) { return switch_on(s, kScreenShake); }

int volume_percent(const gw::SettingsStore& s, const char* key) {
  if (!s.has(key)) return 100;
  const int v = s.get_int(key, 100);
  // Clamped silently, unlike the values that go through clamp_read: 140 reads as 100 and -5 as 0.
  return v < 0 ? 0 : v > 100 ? 100 : v;
}

bool switch_set(const gw::SettingsStore& s, const char* key) { return s.get_string(key) == "on"; }

bool pause_on_focus_loss(const gw::SettingsStore& s, gw::Log* log) {
  if (!s.has(kPauseOnFocusLoss)) return true;
  const std::string v = s.get_string(kPauseOnFocusLoss);
  if (v == "on") return true;
  if (v == "off") return false;
  if (log) {
    // A stored text may be long: the warning quotes its start.
    const std::string shown = v.size() > 32 ? v.substr(0, 32) + "..." : v;
    log->warning(
        std::string("stored ") + kPauseOnFocusLoss + " is \"" + shown +
        "\", neither \"on\" nor \"off\": pausing when the window loses focus, the default");
  }
  return true;
}

Checkpoint read_checkpoint(gw::SettingsStore& s, gw::Log* log) {
  Checkpoint c;
  // The zone is settled before the type, because a zone of 0 decides what the type will be.
  c.zone = s.get_int(kCheckpointZone);
  if (c.zone < 0) {
    // Nothing the game writes: leave the keys for whoever looks at them and ride without one.
    if (log) log->warning("stored checkpoint_zone is below 0: no checkpoint");
    // The early return skips the type, which keeps its initial kNoCheckpointType.
    c.zone = 0;
    return c;
  }
  // Negative values have already returned, so only the upper limit can act here: 2000000 becomes
  // 1000000.
  c.zone = clamp_read(c.zone, 0, kMaxReachableZone, kCheckpointZone, log);
  // Must come before the type is read: with zone 0 and a stored type of 1, the read below then
  // gives 3. After it, the old type would still be returned.
  if (c.zone == 0) s.set_int(kCheckpointType, kNoCheckpointType);
  c.type = s.get_int(kCheckpointType);
  if (c.type < 0 || c.type > 4) {
    if (log) log->warning("stored checkpoint_type is outside 0..4: using 3");
    c.type = kNoCheckpointType;
  }
  return c;
}

void read_promo_limit(const gw::SettingsStore& s, const std::string& version, int& limit,
                      gw::Log* log) {
  const std::string key = promo_key(version);
  // Without the key the caller's limit stands, so the caller must set a starting value before the
  // call.
  if (s.has(key)) limit = clamp_read(s.get_int(key), 0, kMaxPromoShowings, key.c_str(), log);
}

void save_checkpoint(gw::SettingsStore& s, int zone, int type) {
  s.set_int(kCheckpointZone, zone);
  s.set_int(kCheckpointType, type);
  s.save();
}

void save_max_score(gw::SettingsStore& s, int score) {
  s.set_int(kMaxScore, score);
  s.save();
}

void save_game_rated(gw::SettingsStore& s) {
  s.set_int(kGameRated, 1);
  s.save();
}

std::optional<gw::WindowPlacement> read_window(const gw::SettingsStore& s, gw::Log* log) {
  // Half a size is useless, so both keys must be present. Their absence is the normal case of
  // nothing kept yet and gives no warning.
  if (!s.has(kWindowWidth) || !s.has(kWindowHeight)) return std::nullopt;
  gw::WindowPlacement w;
  w.width = s.get_int(kWindowWidth);
  w.height = s.get_int(kWindowHeight);
  auto side_ok = [](int v) { return v >= kMinWindowSide && v <= kMaxWindowSide; };
  // One bad side rejects the whole record, place and full screen included: 1280x40 fails because
  // 40 is below 64.
  if (!side_ok(w.width) || !side_ok(w.height)) {
    if (log)
      log->warning("stored window size " + std::to_string(w.width) + "x" +
                   std::to_string(w.height) + " is no window's: fitting the window afresh");
    return std::nullopt;
  }
  auto coordinate_ok = [](int v) {
    return v >= -kMaxWindowCoordinate && v <= kMaxWindowCoordinate;
  };
  if (s.has(kWindowX) && s.has(kWindowY)) {
    w.x = s.get_int(kWindowX);
    w.y = s.get_int(kWindowY);
    // A place out of range does not reject the window: the size is still used and positioned stays
    // false. Negative coordinates down to -65536 are accepted.
    w.positioned = coordinate_ok(w.x) && coordinate_ok(w.y);
  }
  w.fullscreen = switch_set(s, kWindowFullscreen);
  return w;
}

void save_window(gw::SettingsStore& s, const gw::WindowPlacement& w) {
  s.set_int(kWindowWidth, w.width);
  s.set_int(kWindowHeight, w.height);
  // An unpositioned window writes no coordinates, so a pair stored earlier stays in the store.
  if (w.positioned) {
    s.set_int(kWindowX, w.x);
    s.set_int(kWindowY, w.y);
  }
  s.set_string(kWindowFullscreen, w.fullscreen ? "on" : "off");
  s.save();
}

void save_switch(gw::SettingsStore& s, const char* key, bool on) {
  s.set_string(key, on ? "on" : "off");
  s.save();
}

void save_volume_percent(gw::SettingsStore& s, const char* key, int percent) {
  s.set_int(key, percent < 0 ? 0 : percent > 100 ? 100 : percent);
  s.save();
}

void note_intro_shown(gw::SettingsStore& s) {
  // Tests for the key, not its value, so a stored "on" is left alone and later launches write
  // nothing.
  if (!s.has(kIntro)) save_switch(s, kIntro, false);
}

void save_cur_player(gw::SettingsStore& s, int skin) {
  s.set_int(kCurPlayer, skin);
  s.save();
}

void save_skin_reward(gw::SettingsStore& s, int skin) {
  // Both keys share one save, so the reward is not kept as owned without also being selected.
  s.set_int(player_on_key(skin), 1);
  s.set_int(kCurPlayer, skin);
  s.save();
}

void save_specials(gw::SettingsStore& s, int lifes, bool megabomb) {
  s.set_int(kSpeLifes, lifes);
  // False does not clear an owned mega bomb; among these writers only reset_scores stores 0.
  if (megabomb) s.set_int(kSpeMegabomb, 1);
  s.save();
}

void write_promo_limit(gw::SettingsStore& s, const std::string& version, int limit) {
  s.set_int(promo_key(version), limit);
}

void reset_scores(gw::SettingsStore& s, int skin_count) {
  s.set_int(kCheckpointZone, 0);
  s.set_int(kCheckpointType, kNoCheckpointType);
  // Clears indices 0 to skin_count - 1, so the caller must pass the full number of skins; flags at
  // higher indices would stay set.
  for (int i = 0; i < skin_count; ++i) s.set_int(player_on_key(i), 0);
  s.set_int(kMaxScore, 0);
  s.set_int(kSpeLifes, 1);
  s.set_int(kSpeMegabomb, 0);
  // One save, so one committed transaction: with the specials written after a first save, a game
  // that ended between the two kept the bought specials beside a wiped checkpoint, skins and best
  // score (half a reset).
  s.save();
}

}  // namespace game::stored
