/*
 * Turns skin counts, owned items and the reached zone into button positions, scroll limits and
 * label texts. No state is kept here: each result follows from the arguments and the layout
 * constants. The upper scroll limit has to be computed first, since the lower one is measured down
 * from it, and both then bound the scroll.
 */
#include "shop/shop_layout.h"

#include <algorithm>

namespace game::shop_layout {

namespace {
constexpr float kSpecialBase = 1.5f;  // special k stands (k + 1) pitches above this
constexpr float kSkinBase = 2.35f;
}  // namespace

gw::Vec3 special_position(int k, bool selected) {
  return {selected ? kPickedX : kRestX, static_cast<float>(k + 1) * kPitch + kSpecialBase, 0};
}

gw::Vec3 skin_position_built(int k) {
  return {kPickedX, kBuiltTop - kBuiltPitch * static_cast<float>(k), 0};
}

// Skins count upwards from the bottom, so the last one stands at 1.2 whatever the count, just
// under special 0 at 2.65.
gw::Vec3 skin_position(int k, int skins, bool previewed) {
  return {previewed ? kPickedX : kRestX,
          kPitch * static_cast<float>(k) + kSkinBase - kPitch * static_cast<float>(skins), 0};
}

float offset_max(int skins) {
  return static_cast<float>(skins - kSkinsInView) * kPitch + kOffsetMaxBase;
}

// With 10 skins the upper limit is 5.65, and 2 specials then give 5.65 - 2.5 - 3.45 = -0.3.
float offset_min(float offset_max, int specials, int skins) {
  float lowest = offset_max - kSpecialScroll * static_cast<float>(specials) -
                 kPitch * static_cast<float>(skins - kSkinsInView);
  return std::min(lowest, offset_max);
}

float offset_showing(float row_y, float offset, float offset_min, float offset_max) {
  const float reach = kWindowHalf - kRowHalf;
  // The reach is 3.5, so a row at 5 with offset 0 changes the offset to -1.5.
  if (row_y + offset > reach) offset = reach - row_y;
  if (row_y + offset < -reach) offset = -reach - row_y;
  // The inner min keeps the lower bound from exceeding the upper one, which std::clamp requires.
  return std::clamp(offset, std::min(offset_min, offset_max), offset_max);
}

int badge_count(bool megabomb, int lifes, const std::vector<ShopState::_skin>& skins,
                int checkpoint_zone) {
  int n = (megabomb ? kMaxHeartSlots : kMaxHeartSlots + 1) - lifes;
  for (const auto& s : skins)
    if (!s.enable && zone_reached(s, checkpoint_zone)) ++n;
  return n;
}

std::string skin_label(const ShopState::_skin& s, int checkpoint_zone) {
  if (s.zone_offset <= 0) return s.name;
  const std::string zone = "<size=30><b>ZONE " + std::to_string(s.zone_offset) + "</b></size>";
  if (s.enable || zone_reached(s, checkpoint_zone)) return s.name + "\n" + zone;
  return s.name + "\n<color=#52ffffff>" + zone + "</color>";
}

bool skin_tint(const ShopState::_skin& s, int checkpoint_zone, gw::Color* tint) {
  if (s.zone_offset <= 0) return false;
  *tint = s.enable || zone_reached(s, checkpoint_zone) ? kReachedTint : kLockedTint;
  return true;
}

std::string extra_lives_text(int lifes) { return std::to_string(lifes + 1) + " extra lives"; }

std::string no_zone_title(int zone_offset) {
  return "<b>ZONE " + std::to_string(zone_offset) + "</b>";
}

std::string no_zone_text(int checkpoint_zone) {
  return "achive\n\n<size=32>(current " + std::to_string(checkpoint_zone) + ")</size>\n<b>+ADS</b>";
}

}  // namespace game::shop_layout
