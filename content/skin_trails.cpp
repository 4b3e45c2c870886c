// The trail a bike carries: two emitters on the bike's frame, a track on the ground behind the
// rear wheel ("trail1") and a streak from the tail ("trail2"), shaped and coloured by the skin,
// with the little pictures their particles carry (soft spots, puffs, sparks, flakes, skulls).
#include <algorithm>
#include <cmath>
#include <functional>

#include "content/kit.h"
#include "content/skins.h"
#include "effects/fx_components.h"

namespace content {

using gw::Color;
using gw::ShaderKind;

namespace {

constexpr int kSpriteSize = 32;

// A picture of size kSpriteSize, each pixel paint(u, v) with u and v from -1 to 1 across it.
std::shared_ptr<gw::Texture> sprite(const char* name,
                                    const std::function<Color(float, float)>& paint) {
  auto t = gw::Texture::make(name, kSpriteSize, kSpriteSize);
  for (int y = 0; y < kSpriteSize; ++y)
    for (int x = 0; x < kSpriteSize; ++x) {
      float u = (x + 0.5f) / kSpriteSize * 2 - 1, v = (y + 0.5f) / kSpriteSize * 2 - 1;
      t->set_pixel(x, y, paint(u, v));
    }
  t->repeat = false;
  return t;
}

// A white picture whose alpha is coverage(u, v): the particle's colour tints all of it.
std::shared_ptr<gw::Texture> white_sprite(const char* name,
                                          const std::function<float(float, float)>& coverage) {
  return sprite(name, [&](float u, float v) {
    return Color{1, 1, 1, gw::clampf(coverage(u, v), 0, 1)};
  });
}

float soft_disc(float u, float v, float radius) {
  float d = std::sqrt(u * u + v * v) / radius;
  return 1 - gw::clampf((d - 0.7f) / 0.3f, 0, 1);
}

// Three overlapping soft lumps: a cloud of dust or smoke.
float puff(float u, float v) {
  float a = soft_disc(u + 0.25f, v + 0.15f, 0.6f), b = soft_disc(u - 0.3f, v + 0.05f, 0.55f);
  float c = soft_disc(u, v - 0.28f, 0.6f);
  return std::max({a, b, c}) * 0.85f;
}

// A four-pointed glint with a hot core.
float spark(float u, float v) {
  float au = std::fabs(u), av = std::fabs(v);
  float arms = std::max(std::exp(-av * 14) * (1 - au), std::exp(-au * 14) * (1 - av));
  return std::max(arms, soft_disc(u, v, 0.35f));
}

// A six-armed flake: thin arms at 0, 60 and 120 degrees with a small hexagon at the middle.
float flake(float u, float v) {
  float r = std::sqrt(u * u + v * v);
  if (r > 1) return 0;
  float best = 0;
  for (int k = 0; k < 3; ++k) {
    float a = k * gw::kPi / 3;
    float across = std::fabs(-u * std::sin(a) + v * std::cos(a));
    best = std::max(best, 1 - gw::clampf((across - 0.05f) / 0.05f, 0, 1));
  }
  return std::max(best * (1 - r * 0.3f), soft_disc(u, v, 0.3f));
}

// A skull seen from the front: round cranium, narrower jaw, dark eye and nose holes, a row of
// teeth, and a dark rim, so that it reads on pale ground as well as on dark.
Color skull(float u, float v) {
  auto inside = [](float u, float v, float grow) {
    float cranium = soft_disc(u, (v - 0.15f), 0.8f + grow);
    float jaw = (std::fabs(u) < 0.42f + grow && v > -0.85f - grow && v < -0.2f) ? 1.0f : 0.0f;
    return std::max(cranium, jaw);
  };
  const float rim = inside(u, v, 0.14f);
  if (rim <= 0) return {1, 1, 1, 0};
  const Color dark{0.12f, 0.08f, 0.1f, rim};
  if (inside(u, v, 0) < 0.5f) return dark;
  auto hole = [&](float cu, float cv, float r) { return soft_disc(u - cu, v - cv, r); };
  float holes = std::max({hole(-0.3f, 0.0f, 0.27f), hole(0.3f, 0.0f, 0.27f),
                          hole(0, -0.33f, 0.12f) * (v > -0.45f ? 1.0f : 0.0f)});
  bool tooth_gap = v < -0.55f && v > -0.72f && std::fmod(std::fabs(u) + 0.07f, 0.2f) < 0.05f;
  if (holes > 0.5f || tooth_gap) return dark;
  return Color::white();
}

std::shared_ptr<gw::Texture> sprite_texture(Sprite s) {
  switch (s) {
    case Sprite::puff:
      return white_sprite("puff", puff);
    case Sprite::spark:
      return white_sprite("spark", spark);
    case Sprite::flake:
      return white_sprite("flake", flake);
    case Sprite::skull:
      return sprite("skull", skull);
    case Sprite::spot:
      break;
  }
  return gw::textures::soft_spot(kSpriteSize);
}

void add_piece(gw::Scene& scene, gw::GameObject* trails, const char* name, const char* material,
               const TrailPiece& piece, Color color) {
  auto* obj = scene.create(name, trails);
  obj->transform().set_local_position(piece.at);
  auto* e = kit::emitter(
      obj, kit::material(material, piece.glow ? ShaderKind::Additive : ShaderKind::Particle,
                         Color::white(), sprite_texture(piece.sprite)));
  e->emission_rate = piece.rate;
  e->lifetime = piece.lifetime;
  e->start_speed = piece.speed;
  e->speed_spread = piece.spread;
  e->start_size = piece.size;
  e->end_size_factor = piece.end_size;
  e->start_color = color;
  e->gravity = piece.gravity;
  e->cone_angle = piece.cone;
  e->sphere_radius = piece.radius;
  e->max_particles = piece.max_particles;
  obj->add_component<trail_fade>();
}

}  // namespace

gw::GameObject* build_trail_template(gw::Scene& scene, const std::string& name,
                                     const SkinLook& look) {
  auto* trails = scene.create_template(name);
  // The copy is parented to the bike, so the pieces' places are in the bike's frame. After a
  // crash both pieces are left behind in the world and fade out.
  add_piece(scene, trails, "trail1", "tyre_track", look.track_piece, look.track);
  add_piece(scene, trails, "trail2", "tail_streak", look.streak_piece, look.streak);
  return trails;
}

}  // namespace content
