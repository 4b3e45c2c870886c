#include "content/skins.h"

namespace content {

const std::vector<SkinLook>& skin_looks() {
  static const std::vector<SkinLook> looks = [] {
    std::vector<SkinLook> v;
    SkinLook r;  // crimson racer with a bone-white helmet
    r.name = "rinchi";
    r.zone_offset = 0;
    r.frame = {0.78f, 0.12f, 0.14f, 1};
    r.tank = {0.86f, 0.16f, 0.16f, 1};
    r.stripe = {0.97f, 0.93f, 0.82f, 1};
    r.metal = {0.72f, 0.72f, 0.76f, 1};
    r.seat = {0.14f, 0.1f, 0.12f, 1};
    r.suit = {0.18f, 0.16f, 0.24f, 1};
    r.skin_tone = {0.93f, 0.75f, 0.6f, 1};
    r.helmet = {0.96f, 0.93f, 0.84f, 1};
    r.visor = {0.12f, 0.1f, 0.18f, 1};
    r.light = {1.0f, 0.93f, 0.7f, 1};
    r.streak = {1.0f, 0.35f, 0.25f, 0.9f};
    r.somersault = true;
    v.push_back(r);

    SkinLook c;  // soot-black bike with ember seams, horned helmet
    c.name = "cinder";
    c.zone_offset = 10;
    c.frame = {0.16f, 0.14f, 0.15f, 1};
    c.tank = {0.2f, 0.17f, 0.18f, 1};
    c.stripe = {1.0f, 0.45f, 0.1f, 1};
    c.metal = {0.45f, 0.42f, 0.44f, 1};
    c.seat = {0.4f, 0.12f, 0.06f, 1};
    c.suit = {0.3f, 0.1f, 0.08f, 1};
    c.skin_tone = {0.85f, 0.66f, 0.52f, 1};
    c.helmet = {0.2f, 0.18f, 0.2f, 1};
    c.visor = {1.0f, 0.5f, 0.15f, 1};
    c.light = {1.0f, 0.6f, 0.25f, 1};
    c.streak = {1.0f, 0.55f, 0.12f, 0.9f};
    c.horns = true;
    v.push_back(c);

    SkinLook f;  // pale ice-blue tourer
    f.name = "frostbite";
    f.zone_offset = 20;
    f.frame = {0.55f, 0.78f, 0.92f, 1};
    f.tank = {0.92f, 0.96f, 1.0f, 1};
    f.stripe = {0.3f, 0.55f, 0.85f, 1};
    f.metal = {0.8f, 0.85f, 0.9f, 1};
    f.seat = {0.2f, 0.26f, 0.38f, 1};
    f.suit = {0.22f, 0.36f, 0.56f, 1};
    f.skin_tone = {0.95f, 0.8f, 0.7f, 1};
    f.helmet = {0.6f, 0.85f, 1.0f, 1};
    f.visor = {0.85f, 0.97f, 1.0f, 1};
    f.light = {0.75f, 0.9f, 1.0f, 1};
    f.streak = {0.4f, 0.8f, 1.0f, 0.9f};
    // No somersault: only the rinchi bike puts its rider's arms back at a respawn, so a
    // somersaulting rider on this bike would ride on in its landing pose.
    v.push_back(f);
    return v;
  }();
  return looks;
}

}  // namespace content
