// The game's colours in one place, so the scene reads as one picture: warm lava and dusk light
// against five soft ground tones.
#pragma once

#include <vector>

#include "platform/math.h"

namespace content::palette {

// Ground colour of each zone colour index 0 to 4. Index 3 is where every run from the start
// begins, so it is the most inviting one.
inline std::vector<gw::Color> zone_colors() {
  return {
      {0.87f, 0.70f, 0.45f, 1},  // 0 dune sand
      {0.49f, 0.70f, 0.42f, 1},  // 1 moss meadow
      {0.80f, 0.55f, 0.62f, 1},  // 2 rose dust
      {0.42f, 0.66f, 0.74f, 1},  // 3 teal flats
      {0.74f, 0.74f, 0.88f, 1},  // 4 frost lilac
  };
}

inline const gw::Color kSky{0.16f, 0.09f, 0.15f, 1};   // clear colour behind the fog
inline const gw::Color kFog{0.22f, 0.12f, 0.16f, 1};   // dusk haze, warmed by the lava
inline const gw::Color kLight{1.0f, 0.92f, 0.82f, 1};  // low evening sun
inline const gw::Color kAmbient{0.50f, 0.44f, 0.52f, 1};

inline const gw::Color kLavaDeep{0.55f, 0.06f, 0.02f, 1};
inline const gw::Color kLavaHot{1.0f, 0.42f, 0.06f, 1};
inline const gw::Color kLavaGlow{1.0f, 0.55f, 0.15f, 1};
inline const gw::Color kCrust{0.16f, 0.07f, 0.07f, 1};

inline const gw::Color kInk{0.10f, 0.07f, 0.10f, 1};  // outlines, tyres, dark details
inline const gw::Color kBone{0.96f, 0.93f, 0.84f, 1};
inline const gw::Color kSignal{1.0f, 0.80f, 0.20f, 1};  // warning signs
inline const gw::Color kAlarm{1.0f, 0.30f, 0.22f, 1};
inline const gw::Color kHeart{1.0f, 0.25f, 0.38f, 1};

}  // namespace content::palette
