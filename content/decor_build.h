// The track's population content: the decor every zone shares, a decor set per zone colour
// index, and the oil slick. Decor templates stand in a frame whose z axis is up, because every
// copy is laid turned by -90 degrees about x; the helpers here let the builders think in the
// usual y-up terms.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/kit.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace content {

struct DecorParts {
  // Laid in every zone. Index 1 is the marker of a camera turn and carries the push off the
  // path; "universal_gates" is among them.
  std::vector<gw::GameObject*> universal;
  std::vector<std::vector<gw::GameObject*>> zone_sets;  // per zone colour index 0 to 4
  gw::GameObject* oil = nullptr;                        // "OIL", tagged "oil"
};

DecorParts build_decor(gw::Scene& scene);

// The templates every zone shares, in their list order (builders in template_universal.cpp).
std::vector<gw::GameObject*> build_universal_decor(gw::Scene& scene);
// The still decor of each zone colour index 0 to 4 (template_zone_decor.cpp).
std::vector<std::vector<gw::GameObject*>> build_zone_decor(gw::Scene& scene);
// The oil slick: flat, tagged "oil", without a collider (the bike finds slicks by distance, and
// a collider under a ground plane would crash it).
gw::GameObject* build_oil_template(gw::Scene& scene);

namespace decor_kit {

// One mesh from parts built y-up, turned so that it stands up in the decor's z-up frame.
inline std::shared_ptr<gw::Mesh> upright(const std::vector<gw::meshes::MeshPart>& parts) {
  return gw::meshes::merge(
      {kit::part(gw::meshes::merge(parts), {}, gw::Color::white(), {90, 0, 0})});
}

// A patch of grass tufts scattered within `radius` of the origin, y-up: `tufts` clumps of
// `blades` leaning blades each, `height` tall at most, shaded around `color`. Seen from high
// above a single tuft is a speck; a patch reads as ground cover.
inline std::vector<gw::meshes::MeshPart> tuft_patch(uint32_t seed, int tufts, int blades,
                                                    float radius, float height, gw::Color color) {
  gw::Rng rng(seed);
  auto blade = gw::meshes::cone(0.06f, 1.0f, 3);
  std::vector<gw::meshes::MeshPart> p;
  for (int t = 0; t < tufts; ++t) {
    float r = radius * std::sqrt(rng.unit()), a = rng.float_from_to(0, 6.2832f);
    gw::Vec3 at{r * std::cos(a), 0, r * std::sin(a)};
    float tall = height * rng.float_from_to(0.55f, 1.0f);
    for (int b = 0; b < blades; ++b) {
      float shade = rng.float_from_to(0.7f, 1.0f);
      p.push_back(kit::part(
          blade, at + gw::Vec3{rng.float_from_to(-0.1f, 0.1f), 0, rng.float_from_to(-0.1f, 0.1f)},
          {color.r * shade, color.g * shade, color.b * shade, 1},
          {rng.float_from_to(-28, 28), rng.float_from_to(0, 120), rng.float_from_to(-28, 28)},
          {1, tall * rng.float_from_to(0.6f, 1.0f), 1}));
    }
  }
  return p;
}

// A flat blot on the ground, y-up: an irregular stain of overlapping discs just above it.
inline std::vector<gw::meshes::MeshPart> ground_blot(uint32_t seed, int discs, float radius,
                                                     float lift, gw::Color color) {
  gw::Rng rng(seed);
  auto disc = gw::meshes::cylinder(0.5f, 0.01f, 12);
  std::vector<gw::meshes::MeshPart> p;
  for (int i = 0; i < discs; ++i) {
    float r = i == 0 ? 0 : radius * rng.float_from_to(0.3f, 0.75f);
    float a = rng.float_from_to(0, 6.2832f), s = radius * rng.float_from_to(0.7f, 1.2f);
    p.push_back(kit::part(disc, {r * std::cos(a), lift + 0.002f * i, r * std::sin(a)}, color,
                          {0, rng.float_from_to(0, 180), 0},
                          {s, 1, s * rng.float_from_to(0.5f, 0.9f)}));
  }
  return p;
}

// A trigger box given by its y-up centre and size, placed in the z-up frame of `obj`.
inline gw::BoxCollider* trigger_box(gw::GameObject* obj, gw::Vec3 centre, gw::Vec3 size) {
  auto* c = obj->add_component<gw::BoxCollider>();
  c->is_trigger = true;
  c->center = {centre.x, -centre.z, centre.y};
  c->size = {size.x, size.z, size.y};
  return c;
}

// A decor template: its look on its own object, drawn with `mat`.
inline gw::GameObject* decor_template(gw::Scene& scene, const std::string& name,
                                      std::shared_ptr<gw::Mesh> mesh,
                                      std::shared_ptr<gw::Material> mat) {
  auto* t = scene.create_template(name);
  auto* r = t->add_component<gw::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->shared_material = std::move(mat);
  return t;
}

}  // namespace decor_kit

}  // namespace content
