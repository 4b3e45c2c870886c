// The track's population content: the decor every zone shares, a decor set per zone colour
// index, and the oil slick. Decor templates stand in a frame whose z axis is up, because every
// copy is laid turned by -90 degrees about x; the helpers here let the builders think in the
// usual y-up terms.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/kit.h"
#include "platform/physics.h"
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
