// The keys the game keeps between launches, with the rule each writer follows: the value it
// writes and whether a save makes it permanent at once. Every read and write of the store goes
// through here, so the key names live in one place.
#pragma once

#include <optional>
#include <string>

#include "platform/window_fit.h"

namespace gw {
class SettingsStore;
class Log;
}  // namespace gw

namespace game::stored {

inline constexpr const char* kCurPlayer = "shop.cur_player";
inline constexpr const char* kPlayerOn = "shop.player_on";  // followed by the skin index
inline constexpr const char* kSpeLifes = "Spe_lifes";
inline constexpr const char* kSpeMegabomb = "Spe_megabomb";
inline constexpr const char* kCheckpointZone = "checkpoint_zone";
inline constexpr const char* kCheckpointType = "checkpoint_type";
inline constexpr const char* kMaxScore = "max_score";
inline constexpr const char* kGameRated = "game_rated4";
inline constexpr const char* kMusic = "music";
inline constexpr const char* kSound = "sound";
inline constexpr const char* kPromoLimit = "promo_show_limit_";  // followed by the version
// "on" or "off": whether losing the window's focus during a ride pauses it.
inline constexpr const char* kPauseOnFocusLoss = "pause_on_focus_loss";
// "on" or "off": whether the desktop stand-in for the rewarded videos has a video ready (a switch:
// on unless "off"). Only the program reads it, to set up the stand-in.
inline constexpr const char* kDesktopVideoReady = "desktop_video_ready";
// "on" or "off": whether a played game opens on the intro (a switch, on while absent, so the
// first launch plays it; that launch stores "off" unless the player has chosen).
inline constexpr const char* kIntro = "intro";
// "on" or "off": the player's "reduce screen shake" choice, kept as whether the view shakes and
// flashes at full strength (a switch: on unless "off"; off leaves about a quarter of each).
inline constexpr const char* kScreenShake = "screen_shake";
// Whole percents 0..100 (100 while absent): the loudness of the effects and of the music, under
// their on/off switches.
inline constexpr const char* kSoundVolume = "sound_volume";
inline constexpr const char* kMusicVolume = "music_volume";
// "on" or "off" (off while absent): whether the game asks its window for full screen at launch.
inline constexpr const char* kFullscreen = "fullscreen";
// "on" or "off" (off while absent): the panels' and the ride display's text drawn larger.
inline constexpr const char* kLargerText = "larger_text";

// The window of the last played launch: its inside size and place outside full screen, and "on"
// or "off" for whether it was in full screen. Only the program reads and writes them.
inline constexpr const char* kWindowWidth = "window_width";
inline constexpr const char* kWindowHeight = "window_height";
inline constexpr const char* kWindowX = "window_x";
inline constexpr const char* kWindowY = "window_y";
inline constexpr const char* kWindowFullscreen = "window_fullscreen";
// A kept window side outside this range is no window the game made.
inline constexpr int kMinWindowSide = 64;
inline constexpr int kMaxWindowSide = 8192;
inline constexpr int kMaxWindowCoordinate = 65536;

// Zone colour index of a run without a checkpoint.
inline constexpr int kNoCheckpointType = 3;

// The largest values a player can reach, which stored values are clamped to when read. A zone
// takes about 25 seconds at cruising speed, so a million zones is most of a year of riding
// without a stop, and the counters that build on a stored zone stay far from overflowing.
inline constexpr int kMaxReachableZone = 1000000;
inline constexpr int kMaxReachableScore = 1000000000;
// The shop sells heart slots up to three.
inline constexpr int kMaxHeartSlots = 3;
// A version's promotion starts at three showings and only counts down.
inline constexpr int kMaxPromoShowings = 3;

std::string player_on_key(int skin);
std::string promo_key(const std::string& version);

// --- read at launch ---
// Values beyond what the game can reach are clamped, with a warning to `log` (may be null); the
// store keeps what it holds.
// The player's chosen skin; `unchosen` when the player has chosen none.
int cur_player(const gw::SettingsStore& s, int unchosen);
// At least one heart slot, whatever is stored.
int spe_lifes(const gw::SettingsStore& s, gw::Log* log = nullptr);
// Owned only for exactly 1.
bool spe_megabomb(const gw::SettingsStore& s);
bool game_rated(const gw::SettingsStore& s);
bool skin_owned(const gw::SettingsStore& s, int skin);
int max_score(const gw::SettingsStore& s, gw::Log* log = nullptr);
// A switch is on unless the stored text is "off".
bool switch_on(const gw::SettingsStore& s, const char* key);
// Whether losing the window's focus during a ride pauses it: on unless stored as "off". Any
// value other than "on" or "off" counts as on, with a warning to `log` (may be null).
bool pause_on_focus_loss(const gw::SettingsStore& s, gw::Log* log = nullptr);
// Whether blasts and crashes shake and flash the view at full strength: on unless stored "off".
bool screen_shake_on(const gw::SettingsStore& s);
// A volume key as whole percents: 100 while absent; a stored value outside 0..100 is clamped.
int volume_percent(const gw::SettingsStore& s, const char* key);
// A switch that is off unless the stored text is "on".
bool switch_set(const gw::SettingsStore& s, const char* key);

// The kept window; none without a kept size or with one out of range (with a warning to `log`),
// unpositioned when the place is missing or out of range.
std::optional<gw::WindowPlacement> read_window(const gw::SettingsStore& s, gw::Log* log = nullptr);

struct Checkpoint {
  int zone = 0;
  int type = kNoCheckpointType;
};
// With a stored zone of exactly 0 the type is written back as 3 (not saved) before it is read.
// A stored zone below 0 counts as none, a zone beyond reach as the farthest reachable one and a
// type outside 0..4 as 3, each with a warning and in memory only: the stored keys stay as they are.
Checkpoint read_checkpoint(gw::SettingsStore& s, gw::Log* log);
// Leaves `limit` alone when this version has no key yet.
void read_promo_limit(const gw::SettingsStore& s, const std::string& version, int& limit,
                      gw::Log* log = nullptr);

// --- written by the game ---
// Zone first, then type; saved after both.
void save_checkpoint(gw::SettingsStore& s, int zone, int type);
void save_max_score(gw::SettingsStore& s, int score);
void save_game_rated(gw::SettingsStore& s);
void save_switch(gw::SettingsStore& s, const char* key, bool on);
// Clamped to 0..100, saved at once.
void save_volume_percent(gw::SettingsStore& s, const char* key, int percent);
void save_cur_player(gw::SettingsStore& s, int skin);
// The owned flag, then the selection; saved after both.
void save_skin_reward(gw::SettingsStore& s, int skin);
// Heart slots, then the mega bomb (written only when owned, never as 0); saved at once, so a
// special paid for with a video outlives an abnormal end.
void save_specials(gw::SettingsStore& s, int lifes, bool megabomb);
// Size, place and full screen, saved together.
void save_window(gw::SettingsStore& s, const gw::WindowPlacement& w);
// Not saved.
void write_promo_limit(gw::SettingsStore& s, const std::string& version, int limit);
// The title menu's reset: checkpoint, owned skins and best score, saved; then the specials,
// saved too, so the reset is never kept by halves. The selected skin and the rating flag keep
// their values.
void reset_scores(gw::SettingsStore& s, int skin_count);
// The intro opened at launch: the first launch's showing turns the switch off for later
// launches (saved); a choice the player made stays.
void note_intro_shown(gw::SettingsStore& s);

}  // namespace game::stored
