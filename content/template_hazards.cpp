// The hazards' templates: meshes merged per object so each is one draw, colours baked into the
// vertices, effects as particle emitters that the hazards' components switch. Each is shaded deep,
// far from every zone's ground, and what stands still stands on a dark stain of shadow, so that
// it reads as solid and in the way from the camera's height.
#include <string>
#include <vector>

#include "content/hazard_templates.h"
#include "content/kit.h"
#include "content/layers.h"
#include "content/palette.h"
#include "effects/blast_flash.h"
#include "effects/shard_reveal.h"
#include "hazards/ice.h"
#include "hazards/meteorit.h"
#include "hazards/rstone.h"
#include "hazards/tree.h"
#include "platform/physics.h"

namespace content {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;
using Parts = std::vector<meshes::MeshPart>;

namespace {

const Vec3 kUpright{90, 0, 0};  // turns a child of laid decor back upright (see the header)

// Marks an object as something other decor keeps clear of.
gw::GameObject* blocking_template(gw::Scene& scene, const std::string& name) {
  auto* t = scene.create_template(name);
  t->set_tag("block");
  return t;
}

// The position is read in the parent's frame, where z is up, so {0, 0, 0.03f} means 0.03 above the
// ground. Inside the returned child y is up again, and whatever is hung under it is placed with
// height in y.
gw::GameObject* upright_child(gw::Scene& scene, const std::string& name, gw::GameObject* parent,
                              Vec3 z_up_position = {}) {
  auto* c = scene.create(name, parent);
  kit::place(c, z_up_position, kUpright);
  return c;
}

// The base colour stays white so that the colours baked into the vertices come through unchanged.
// Emission above zero makes the surface glow by itself, as the ice and the falling rock do.
std::shared_ptr<gw::Material> vertex_lit(const std::string& name, float emission = 0) {
  auto mat = kit::material(name, ShaderKind::Lit, Color::white());
  mat->emission = emission;
  return mat;
}

// The emitter starts with a rate of zero, so it gives off nothing by itself. Effects that should
// stream, such as fire and smoke, set a rate after this call; the others stay silent until they
// are triggered. The tint goes into the particles' start colour, not the material, which stays
// white.
gw::ParticleEmitter* particles(gw::GameObject* obj, const std::string& name, ShaderKind shader,
                               Color color) {
  auto* e =
      kit::emitter(obj, kit::material(name, shader, Color::white(), gw::textures::soft_spot(32)));
  e->start_color = color;
  e->emission_rate = 0;
  return e;
}

// ------------------------------------------------------------------------------ tree

// The tree's shadow: a dark stain of overlapping discs round its foot.
void add_shadow(Parts& p) {
  auto disc = meshes::cylinder(0.5f, 0.01f, 14);
  const float discs[][3] = {{0, 0, 1.5f}, {0.3f, 0.15f, 1.1f}, {-0.25f, -0.2f, 1.0f}};
  for (const auto& d : discs)
    p.push_back(kit::part(disc, {d[0], 0.01f, d[1]}, palette::kInk, {}, {d[2], 1, d[2] * 0.85f}));
}

Parts tree_parts(TreeLook look) {
  const Color bark{0.26f, 0.16f, 0.1f, 1};
  Parts p{kit::part(meshes::cylinder(0.5f, 1, 8), {0, 0.55f, 0}, bark, {}, {0.22f, 1.1f, 0.22f})};
  add_shadow(p);
  if (look == TreeLook::Leafy) {
    const Color leaf{0.08f, 0.24f, 0.09f, 1}, light{0.14f, 0.34f, 0.12f, 1};
    auto ball = meshes::sphere(0.5f, 10, 8);
    p.push_back(kit::part(ball, {0, 1.55f, 0}, leaf, {}, {1.4f, 1.2f, 1.4f}));
    p.push_back(kit::part(ball, {0.35f, 1.95f, 0.15f}, light, {}, {0.9f, 0.8f, 0.9f}));
    p.push_back(kit::part(ball, {-0.3f, 1.85f, -0.25f}, leaf, {}, {0.85f, 0.75f, 0.85f}));
    return p;
  }
  const bool snow = look == TreeLook::Frosted;
  // The frosted pine keeps its dark needles under small caps of snow: white would vanish into
  // the frost's pale ground.
  const Color needle = snow ? Color{0.1f, 0.2f, 0.24f, 1} : Color{0.06f, 0.2f, 0.14f, 1};
  const Color tip = snow ? Color{0.96f, 0.98f, 1.0f, 1} : Color{0.1f, 0.28f, 0.18f, 1};
  auto cone = meshes::cone(0.5f, 1, 9);
  for (int i = 0; i < 3; ++i) {
    float y = 0.75f + 0.55f * i, w = 1.5f - 0.35f * i;
    p.push_back(kit::part(cone, {0, y, 0}, needle, {}, {w, 0.95f, w}));
    if (snow) p.push_back(kit::part(cone, {0, y + 0.6f, 0}, tip, {}, {w * 0.35f, 0.3f, w * 0.35f}));
  }
  if (!snow) p.push_back(kit::part(cone, {0, 2.2f, 0}, tip, {}, {0.5f, 0.6f, 0.5f}));
  return p;
}

Color leaf_colour(TreeLook look) {
  switch (look) {
    case TreeLook::Leafy:
      return {0.45f, 0.70f, 0.25f, 1};
    case TreeLook::Pine:
      return {0.55f, 0.42f, 0.22f, 1};  // dry needles
    case TreeLook::Frosted:
      return {0.95f, 0.97f, 1.0f, 1};  // snow shaken off
  }
  // Reached just for a value outside the three looks. Without a default case, a compiler can warn
  // when a new look is added but not handled above.
  return Color::white();
}

}  // namespace

gw::GameObject* make_tree_template(gw::Scene& scene, TreeLook look) {
  auto* t = blocking_template(scene, "tree");
  t->set_layer(layers::kPhotoBlock);
  t->add_component<game::tree>();
  // The obstacle: a trigger on the tree's own object, which the bike's rule sees directly under
  // the ground plane. Sized in the laid frame (local z up): the trunk and the low crown.
  auto* col = t->add_component<gw::BoxCollider>();
  col->is_trigger = true;
  col->size = {0.6f, 0.6f, 2.0f};
  col->center = {0, 0, 1.0f};
  upright_child(scene, "root", t);
  auto* model = upright_child(scene, "tree_mesh", t);
  auto* r = model->add_component<gw::MeshRenderer>();
  r->mesh = meshes::merge(tree_parts(look));
  r->shared_material = vertex_lit("tree");
  auto* leaves = scene.create("leavs", model);
  kit::place(leaves, {0, 1.7f, 0});
  auto* e = particles(leaves, "leaves", ShaderKind::Particle, leaf_colour(look));
  e->lifetime = 2.2f;
  e->start_speed = 0.5f;
  e->start_size = 0.14f;
  e->gravity = 0.06f;
  e->cone_angle = 90;
  e->sphere_radius = 0.6f;
  e->max_particles = 80;
  return t;
}

// ------------------------------------------------------------------------------ stone

gw::GameObject* make_stone_template(gw::Scene& scene) {
  auto* t = blocking_template(scene, "rolling_stone");
  t->add_component<game::rstone>();
  scene.create("root", t);
  auto* mesh = scene.create("rstone", t);
  // A dark lumpy boulder with a pale band, so that its turning shows as it rolls.
  const Color rock{0.24f, 0.21f, 0.2f, 1}, dark{0.14f, 0.12f, 0.12f, 1};
  auto ball = meshes::sphere(0.5f, 12, 9);
  Parts p{kit::part(ball, {}, rock, {}, {1.3f, 1.26f, 1.3f}),
          kit::part(ball, {0.22f, 0.25f, 0.1f}, dark, {}, {0.7f, 0.6f, 0.7f}),
          kit::part(ball, {-0.2f, -0.15f, -0.25f}, dark, {}, {0.6f, 0.7f, 0.6f}),
          kit::part(meshes::torus(0.6f, 0.07f, 16, 6), {}, {0.7f, 0.64f, 0.55f, 1}, {0, 0, 90})};
  auto* r = mesh->add_component<gw::MeshRenderer>();
  r->mesh = meshes::merge(p);
  r->shared_material = vertex_lit("stone");
  return t;
}

// ------------------------------------------------------------------------------ ice

gw::GameObject* make_ice_template(gw::Scene& scene) {
  auto* t = blocking_template(scene, "ice_spike");
  t->add_component<game::ice>();
  // Deep blue ice with pale edges: dark enough to stand out on the frost's pale ground, with a
  // faint glow of its own.
  const Color deep{0.08f, 0.2f, 0.42f, 1}, pale{0.36f, 0.58f, 0.84f, 1};
  auto crystal = meshes::cone(0.5f, 1, 6);
  auto mat = vertex_lit("ice", 0.12f);
  // The stump that stays: a frozen base with short spikes, on a dark stain.
  Parts base{kit::part(crystal, {0, 0, 0}, deep, {}, {0.8f, 0.7f, 0.8f}),
             kit::part(crystal, {0.25f, 0, 0.1f}, pale, {0, 0, -25}, {0.3f, 0.5f, 0.3f}),
             kit::part(crystal, {-0.2f, 0, -0.15f}, pale, {20, 0, 15}, {0.3f, 0.45f, 0.3f}),
             kit::part(meshes::cylinder(0.5f, 0.01f, 14), {0, 0.01f, 0}, palette::kInk, {},
                       {1.2f, 1, 1.2f})};

  auto* spray = scene.create("ice", t);
  kit::place(spray, {0, 0.15f, 0});
  auto* e = particles(spray, "ice_spray", ShaderKind::Additive, {0.8f, 0.92f, 1.0f, 0.8f});
  e->lifetime = 0.6f;
  e->start_speed = 3;
  e->start_size = 0.12f;
  e->end_size_factor = 0.3f;
  e->gravity = 0.5f;
  e->cone_angle = 35;
  e->sphere_radius = 0.3f;
  e->max_particles = 60;

  // The four shards make the spike's tall part: the tip and three side blades. While the spike
  // is whole they are baked into its own mesh, and their renderers wait switched off.
  struct Shard {
    Vec3 pos, euler, scale;
  };
  const Shard shards[] = {{{0, 0.4f, 0}, {0, 0, 0}, {0.5f, 1.4f, 0.5f}},
                          {{0.2f, 0.3f, 0}, {0, 0, -22}, {0.3f, 0.9f, 0.3f}},
                          {{-0.15f, 0.3f, 0.15f}, {18, 0, 18}, {0.28f, 0.8f, 0.28f}},
                          {{-0.05f, 0.3f, -0.2f}, {-20, 0, 5}, {0.3f, 0.85f, 0.3f}}};
  auto* reveal = t->add_component<shard_reveal>();
  Parts whole = base;
  for (int i = 0; i < 4; ++i) {
    const Shard& s = shards[i];
    Color c = i == 0 ? pale : deep;  // a pale tip over deep blades
    auto mesh = meshes::merge({kit::part(crystal, {}, c, {}, s.scale)});
    auto* shard = kit::mesh_object(scene, "ice" + std::to_string(game::ice::kFirstShard + i), t,
                                   mesh, mat, s.pos, s.euler);
    shard->get_component<gw::MeshRenderer>()->set_enabled(false);
    reveal->shards.push_back(shard);
    whole.push_back(kit::part(crystal, s.pos, c, s.euler, s.scale));
    auto* body = shard->add_component<gw::RigidBody>();
    body->is_kinematic = true;
    body->mass = 0.2f;
    auto* box = shard->add_component<gw::BoxCollider>();
    box->size = {s.scale.x * 0.6f, s.scale.y * 0.8f, s.scale.z * 0.6f};
    box->center = {0, s.scale.y * 0.4f, 0};
  }
  auto* r = t->add_component<gw::MeshRenderer>();
  r->mesh = meshes::merge(whole);
  r->shared_material = mat;
  reveal->stump = meshes::merge(base);
  return t;
}

// ------------------------------------------------------------------------------ meteorite

namespace {

gw::GameObject* build_rock(gw::Scene& scene, gw::GameObject* meteor) {
  // The rock begins kFallHeight above the root, along z because the root is laid. Fire and smoke
  // are its children and travel down with it.
  auto* rock = upright_child(scene, "bullet", meteor, {0, 0, game::meteorit::kFallHeight});
  const Color crust{0.22f, 0.14f, 0.12f, 1}, ember{1.0f, 0.45f, 0.10f, 1};
  auto ball = meshes::sphere(0.5f, 12, 9);
  // The ember ball sits low and off centre, so it breaks through the crust on the underside: its
  // offset of about 0.2 plus its radius of 0.35 exceeds the crust's 0.45.
  Parts p{kit::part(ball, {}, crust, {}, {0.9f, 0.85f, 0.9f}),
          kit::part(ball, {0.12f, -0.12f, 0.1f}, ember, {}, {0.7f, 0.7f, 0.7f}),
          kit::part(ball, {-0.15f, 0.1f, -0.05f}, crust, {}, {0.55f, 0.5f, 0.55f})};
  auto* r = rock->add_component<gw::MeshRenderer>();
  r->mesh = meshes::merge(p);
  r->shared_material = vertex_lit("meteor_rock", 0.6f);

  auto* fire = scene.create("meteor_prts", rock);
  // Blended, not added: added light washes out to white over the pale grounds.
  auto* f = particles(fire, "meteor_fire", ShaderKind::Particle, palette::kLavaHot);
  // About 90 x 0.45 = 40 particles are alive at once, well under the cap of 80. Raise the rate or
  // the lifetime much and the cap starts to limit the flame.
  f->emission_rate = 90;
  f->lifetime = 0.45f;
  f->start_speed = 0.6f;
  f->start_size = 0.55f;
  f->end_size_factor = 0.15f;
  f->cone_angle = 60;
  f->sphere_radius = 0.25f;
  f->max_particles = 80;
  auto* smoke = scene.create("meteor_smock", rock);
  auto* s = particles(smoke, "meteor_smoke", ShaderKind::Particle, {0.30f, 0.26f, 0.26f, 0.7f});
  s->emission_rate = 25;
  s->lifetime = 1.3f;
  s->start_speed = 0.3f;
  s->start_size = 0.5f;
  s->end_size_factor = 3;
  s->sphere_radius = 0.2f;
  s->max_particles = 60;
  // Fire and smoke have running rates, so the rock must wait inactive or it would burn in the air
  // before its fall.
  rock->set_active(false);
  return rock;
}

gw::GameObject* build_marker(gw::Scene& scene, gw::GameObject* meteor) {
  // Lifted 0.03 off the ground, because two surfaces at the same height flicker against each
  // other.
  auto* marker = upright_child(scene, "point", meteor, {0, 0, 0.03f});
  Parts p{
      kit::part(kit::flat_ring(0.5f, 0.08f, 28, palette::kAlarm), {}, Color::white(), {90, 0, 0}),
      kit::part(kit::flat_ring(0.22f, 0.05f, 20, palette::kSignal), {}, Color::white(),
                {90, 0, 0})};
  auto mat = kit::transparent("meteor_marker", ShaderKind::Unlit, {1, 1, 1, 0.85f});
  // The rings are turned to lie flat, and drawing both sides keeps them visible from above
  // whichever way they face.
  mat->double_sided = true;
  auto* r = marker->add_component<gw::MeshRenderer>();
  r->mesh = meshes::merge(p);
  r->shared_material = mat;
  marker->set_active(false);
  return marker;
}

gw::GameObject* build_explosion(gw::Scene& scene, gw::GameObject* meteor) {
  auto* bang = upright_child(scene, "bang", meteor);
  // The crater stays: a scorched disc with a raised rim.
  const Color scorch{0.16f, 0.10f, 0.09f, 1}, rim{0.34f, 0.24f, 0.20f, 1};
  // The disc is 2.2 across, so its edge falls at 1.1, which is the ring radius of the rim. The rim
  // is squashed to half height and rises to about 0.1. Resize one and the other must follow.
  Parts crater{
      kit::part(meshes::cylinder(0.5f, 1, 20), {0, 0.005f, 0}, scorch, {}, {2.2f, 0.01f, 2.2f}),
      kit::part(meshes::torus(1.1f, 0.16f, 20, 6), {0, 0.02f, 0}, rim, {}, {1, 0.5f, 1})};
  kit::mesh_object(scene, "crater", bang, meshes::merge(crater), vertex_lit("crater"));

  auto flash_mat = kit::transparent("meteor_flash", ShaderKind::Additive, palette::kLavaGlow,
                                    gw::textures::soft_spot(32));
  flash_mat->set_tint_color(Color::white());
  auto* flash =
      kit::mesh_object(scene, "flash", bang, meshes::sphere(0.5f, 12, 8), flash_mat, {0, 0.4f, 0});
  flash->set_active(false);

  auto* sparks = scene.create("sparks", bang);
  kit::place(sparks, {0, 0.2f, 0});
  auto* e = particles(sparks, "meteor_sparks", ShaderKind::Particle, palette::kLavaHot);
  e->lifetime = 0.9f;
  e->start_speed = 6;
  e->speed_spread = 0.8f;
  e->start_size = 0.18f;
  e->end_size_factor = 0.2f;
  e->gravity = 0.8f;
  e->cone_angle = 75;
  e->max_particles = 120;
  auto* smoke = scene.create("smoke", bang);
  auto* s = particles(smoke, "crater_smoke", ShaderKind::Particle, {0.28f, 0.24f, 0.24f, 0.5f});
  // The smoke has a running rate and so starts as soon as the explosion is activated, while the
  // sparks above keep a rate of zero and need a burst.
  s->emission_rate = 6;
  s->lifetime = 2.5f;
  s->start_speed = 0.5f;
  s->start_size = 0.4f;
  s->end_size_factor = 3;
  s->sphere_radius = 0.6f;
  s->max_particles = 30;

  // Spark count, flash scale and duration keep the component's defaults here, where the bombs set
  // their own.
  auto* blast = bang->add_component<blast_flash>();
  blast->sparks = sparks;
  blast->flash = flash;
  // Keeps the crater hidden and its smoke still until the impact. The flash has its own switch and
  // stays off even when this object is activated.
  bang->set_active(false);
  return bang;
}

}  // namespace

gw::GameObject* make_meteorit_template(gw::Scene& scene) {
  auto* t = blocking_template(scene, "meteorit");
  auto* m = t->add_component<game::meteorit>();
  // All three pieces come back inactive and the root has no mesh, so a new meteorite shows nothing
  // until one is switched on. They are handed over as pointers, and each expects the root to be
  // laid with z up.
  m->bullet = build_rock(scene, t);
  m->point = build_marker(scene, t);
  m->bang = build_explosion(scene, t);
  return t;
}

}  // namespace content
