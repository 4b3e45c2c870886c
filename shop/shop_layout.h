// The shop's list and notices as numbers and texts: where each list button stands under the
// list's holder, how far the list scrolls, what a skin's button says and how it is tinted, how
// many things the title's shop button counts, and the texts of the notices. Plain functions, so
// the shop's steps and their tests share one set of rules.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"
#include "shop/shop_state.h"

namespace game::shop_layout {

// Local x of a list button: at rest, and out of line while it is the one selected (a special)
// or previewed (a skin).
constexpr float kRestX = -23.5f;
constexpr float kPickedX = -23;
// Skins stand 1.15 apart; while the list is built they stand 1.2 apart from 0.75 down.
constexpr float kPitch = 1.15f;
constexpr float kBuiltTop = 0.75f, kBuiltPitch = 1.2f;
// Seven skins fill the list's window; each special takes 1.25 of scroll.
constexpr int kSkinsInView = 7;
constexpr float kOffsetMaxBase = 2.2f;
constexpr float kSpecialScroll = 1.25f;
// The list's window, in its frame's units: the band between the header and the back strip, and
// how far a row's centre must stay inside its edges for the whole row to show.
constexpr float kWindowHalf = 4;
constexpr float kRowHalf = 0.5f;
// The list's holder starts below and eases up to its offset when the shop opens.
constexpr float kOpeningY = -5;
// Heart slots the shop sells up to.
constexpr int kMaxHeartSlots = 3;

gw::Vec3 special_position(int k, bool selected);
gw::Vec3 skin_position_built(int k);
gw::Vec3 skin_position(int k, int skins, bool previewed);

// The upper scroll limit, set once at start-up: skin 0 at the window's bottom edge.
float offset_max(int skins);
// The lower scroll limit with `specials` special buttons shown: the topmost button at the
// window's top edge. A list shorter than the window would put it above the upper limit, and the
// two clamps would then fight over every frame's press (each counting as a scroll, so nothing
// could be tapped): it is never above the upper limit.
float offset_min(float offset_max, int specials, int skins);

// The scroll that shows a row standing at `row_y` in the list's holder: `offset` when the row
// shows there already, else the nearest that shows it whole, kept within the two limits.
float offset_showing(float row_y, float offset, float offset_min, float offset_max);

// The things a player can still earn: heart slots up to three, the mega bomb, and every locked
// skin whose zone is reached.
int badge_count(bool megabomb, int lifes, const std::vector<ShopState::_skin>& skins,
                int checkpoint_zone);

// A skin can be earned by video once its zone is reached; one without a zone at once.
inline bool zone_reached(const ShopState::_skin& s, int checkpoint_zone) {
  return s.zone_offset <= checkpoint_zone;
}

// The text of a skin's button: its name, with the zone it needs on a second line when it needs
// one, lit while the zone is still ahead.
std::string skin_label(const ShopState::_skin& s, int checkpoint_zone);
// The tint a refresh gives a skin's button, or false for a skin without a zone (its tint is left
// as the template has it). Built, a skin's button only takes the locked tint.
bool skin_tint(const ShopState::_skin& s, int checkpoint_zone, gw::Color* tint);
inline const gw::Color kLockedTint{0.16f, 0.78f, 0.67f, 1};
inline const gw::Color kReachedTint{0, 0, 0, 1};
inline const gw::Color kSpecialTint{0.55f, 0.35f, 0.1f, 1};

// The special buttons' texts.
std::string extra_lives_text(int lifes);
inline const char* kMegaBombText = "Mega Bomb";
// The notice for a skin whose zone is still ahead: the zone, and the checkpoint reached so far.
std::string no_zone_title(int zone_offset);
std::string no_zone_text(int checkpoint_zone);

}  // namespace game::shop_layout
