// The engine demo: a lit, textured courtyard at dusk. Crates copied from a template drop onto a
// glowing pad (a trigger that counts them and bursts sparks), shapes spin and orbit, a brazier
// smokes, world text stands and lies on the ground, and a monitor shows a second camera's view.
#include "content/content.h"
#include "content/content_types.h"
#include "content/kit.h"
#include "content/widget_kit.h"
#include "demo/demo_components.h"
#include "platform/engine.h"
#include "platform/meshes.h"

namespace content {
namespace {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;
namespace meshes = gw::meshes;
namespace textures = gw::textures;

const Color kDusk{0.18f, 0.14f, 0.24f, 1};
const Color kGold{1.0f, 0.82f, 0.3f, 1};
const Color kSpark{1.0f, 0.67f, 0.09f, 1};  // a deeper gold: sparks are added over the scene
const Color kEmber{1.0f, 0.2f, 0.015f, 1};

// Places a line of text at world coordinates and returns its TextMesh, through which callers reach
// the object. The colour goes on the TextMesh; its material stays white.
gw::TextMesh* text(gw::Scene& scene, const std::string& name, const std::string& s, Vec3 pos,
                   Vec3 euler, int font_size, float char_size, Color color) {
  auto* obj = scene.create(name);
  kit::place(obj, pos, euler);
  auto* t = obj->add_component<gw::TextMesh>();
  t->text = s;
  t->font_size = font_size;
  t->character_size = char_size;
  t->color = color;
  t->shared_material = kit::transparent(name + "_text", ShaderKind::Text, Color::white());
  return t;
}

// Lays two surfaces, of which just the plain is given a collider here: the yard is a visible
// layer, and crates come to rest on the plain's box.
void ground(gw::Scene& scene) {
  // A wide plain that fades into the fog, and a paved courtyard on it whose colour shifts from
  // its rear edge to its front.
  auto plain = kit::material("demo_plain", ShaderKind::Lit, {0.34f, 0.27f, 0.36f, 1},
                             textures::noise({0.8f, 0.8f, 0.8f, 1}, {1, 1, 1, 1}, 128, 10, 5));
  plain->texture_scale = {24, 24};
  auto* g = kit::mesh_object(scene, "GROUND", nullptr, meshes::plane(160, 160, 4, 4), plain);
  auto* col = g->add_component<gw::BoxCollider>();
  col->size = {160, 1, 160};
  // The top face has to match the visible ground: -0.5 plus half the thickness of 1 gives y = 0.
  col->center = {0, -0.5f, 0};

  auto paving = textures::checker({0.92f, 0.92f, 0.92f, 1}, {0.78f, 0.78f, 0.8f, 1}, 64, 4);
  paving->filter_linear = true;
  auto yard = kit::material("demo_yard", ShaderKind::Ground, Color::white(), paving);
  yard->set_color("_Color1", {0.45f, 0.62f, 0.7f, 1});
  yard->set_color("_Color2", {0.9f, 0.68f, 0.5f, 1});
  yard->texture_scale = {6, 6};
  // Lifted 0.01 above the plain, since two surfaces at the same height would flicker through each
  // other.
  kit::mesh_object(scene, "yard", nullptr, meshes::plane(12, 12, 6, 6), yard, {0, 0.01f, 1.0f},
                   {0, -90, 0});
}

gw::GameObject* crate_template(gw::Scene& scene) {
  auto* crate = scene.create_template("crate");
  auto wood = textures::noise({0.55f, 0.33f, 0.16f, 1}, {0.85f, 0.6f, 0.32f, 1}, 64, 6, 3);
  // The bands are 0.74 wide against the body's 0.7, so they stand out 0.02 on each side. Their
  // outer faces end at 0.29 + 0.05 = 0.34, inside the body's 0.35, so no faces coincide at top or
  // bottom.
  std::vector<meshes::MeshPart> parts = {
      kit::part(meshes::box({0.7f, 0.7f, 0.7f}), {}, Color::white()),
      // Dark bands along the edges, drawn in the same mesh.
      kit::part(meshes::box({0.74f, 0.1f, 0.74f}), {0, 0.29f, 0}, {0.3f, 0.18f, 0.1f, 1}),
      kit::part(meshes::box({0.74f, 0.1f, 0.74f}), {0, -0.29f, 0}, {0.3f, 0.18f, 0.1f, 1}),
  };
  auto* r = crate->add_component<gw::MeshRenderer>();
  r->mesh = meshes::merge(parts);
  r->shared_material = kit::material("crate", ShaderKind::Lit, Color::white(), wood);
  crate->add_component<gw::RigidBody>()->mass = 1.0f;
  crate->add_component<gw::BoxCollider>()->size = {0.74f, 0.74f, 0.74f};
  return crate;
}

// Wires up the crate drop: the trigger and demo_pad share the ring's object, demo_pad gets the
// label and the sparks, and a separate dropper holds the crate template.
void pad(gw::Scene& scene, gw::GameObject* crate) {
  auto glow = kit::material("pad_ring", ShaderKind::Lit, {1.0f, 0.62f, 0.25f, 1});
  glow->emission = 0.9f;
  auto* p = kit::mesh_object(scene, "pad", nullptr, meshes::torus(1.5f, 0.09f, 40, 10), glow,
                             {0, 0.06f, 0});
  kit::mesh_object(scene, "pad_floor", p, meshes::cylinder(1.45f, 0.04f, 40),
                   kit::material("pad_floor", ShaderKind::Lit, {0.3f, 0.26f, 0.36f, 1}));
  auto* trigger = p->add_component<gw::BoxCollider>();
  trigger->is_trigger = true;
  trigger->size = {3.0f, 1.2f, 3.0f};
  // Half the height of 1.2, so the box starts at the pad's origin and spans 0.06 to 1.26 in the
  // world. Being square, it reaches outside the round ring at its corners.
  trigger->center = {0, 0.6f, 0};

  auto* sparks = scene.create("pad_sparks", p);
  auto* em = kit::emitter(
      sparks, kit::material("spark", ShaderKind::Additive, kSpark, textures::soft_spot(32)));
  // No steady flow: the sparks come in bursts from the pad, and a rate above zero would keep them
  // running.
  em->emission_rate = 0;
  em->lifetime = 0.9f;
  em->start_speed = 3.5f;
  em->start_size = 0.18f;
  em->end_size_factor = 0.3f;
  em->cone_angle = 60;
  em->gravity = 0.6f;
  em->sphere_radius = 1.2f;

  auto* label = text(scene, "pad_label", "", {0, 3.3f, 1.6f}, {}, 64, 0.09f, Color::white());
  auto* counter = p->add_component<demo_pad>();
  counter->label = &label->object();
  counter->sparks = sparks;

  auto* dropper = scene.create("dropper");
  auto* d = dropper->add_component<demo_dropper>();
  d->crate = crate;
}

void shapes(gw::Scene& scene) {
  auto stone = kit::material("stone", ShaderKind::Lit, {0.62f, 0.6f, 0.68f, 1},
                             textures::noise({0.7f, 0.7f, 0.7f, 1}, {1, 1, 1, 1}, 64, 8, 11));
  // A ring turning on a pillar, back left.
  kit::mesh_object(scene, "pillar", nullptr, meshes::cylinder(0.35f, 2.0f, 20), stone,
                   {-2.6f, 1.0f, 3.0f});
  // Stood upright, the ring reaches 0.7 + 0.18 = 0.88 below its centre. At 2.9 its lowest point is
  // 2.02, just above the pillar's top at 2.0.
  auto* ring = kit::mesh_object(scene, "ring", nullptr, meshes::torus(0.7f, 0.18f, 32, 14),
                                kit::material("ring", ShaderKind::Lit, {0.35f, 0.8f, 0.9f, 1}),
                                {-2.6f, 2.9f, 3.0f}, {90, 0, 0});
  ring->add_component<demo_spin>()->degrees_per_second = {0, 0, 70};

  // Three spheres circling the pad.
  const Color colours[] = {
      {0.95f, 0.35f, 0.4f, 1}, {0.45f, 0.85f, 0.45f, 1}, {0.45f, 0.55f, 1.0f, 1}};
  for (int i = 0; i < 3; ++i) {
    auto* s =
        kit::mesh_object(scene, "orb" + std::to_string(i), nullptr, meshes::sphere(0.32f, 20, 14),
                         kit::material("orb" + std::to_string(i), ShaderKind::Lit, colours[i]));
    // Phases of 0, 120 and 240 degrees spread the spheres evenly. The orbit's 2.4 less a sphere's
    // 0.32 leaves 2.08, clear of the pad's ring, which ends at 1.59.
    auto* o = s->add_component<demo_orbit>();
    o->centre = {0, 1.3f, 0};
    o->radius = 2.4f;
    o->phase = 120.0f * i;
  }

  // A gem turning above the ring, as menu icons do.
  auto gem = kit::material("gem", ShaderKind::Lit, {0.55f, 0.95f, 1.0f, 1});
  gem->emission = 0.5f;
  widget_kit::spin(kit::mesh_object(scene, "gem", nullptr, meshes::box({0.4f, 0.4f, 0.4f}), gem,
                                    {-2.6f, 4.45f, 3.0f}, {45, 0, 35}));

  // A cone and a capsule bobbing at the right.
  auto* cone = kit::mesh_object(scene, "cone", nullptr, meshes::cone(0.45f, 1.1f, 24),
                                kit::material("cone", ShaderKind::Lit, kGold), {2.5f, 0.2f, 2.2f});
  cone->add_component<demo_spin>()->degrees_per_second = {0, 90, 0};
  auto* cap = kit::mesh_object(scene, "capsule", nullptr, meshes::capsule(0.3f, 1.3f, 20),
                               kit::material("capsule", ShaderKind::Lit, {0.8f, 0.5f, 0.9f, 1}),
                               {3.0f, 0.9f, 4.2f}, {0, 0, 25});
  // A radius of zero leaves no circle, just the bob. The centre repeats the position the capsule
  // was built at, so move both together.
  auto* bob = cap->add_component<demo_orbit>();
  bob->centre = {3.0f, 0.9f, 4.2f};
  bob->radius = 0;
  bob->bob_height = 0.35f;

  // A brazier with embers, front left.
  kit::mesh_object(scene, "brazier", nullptr, meshes::cylinder(0.4f, 0.5f, 20), stone,
                   {-2.2f, 0.25f, -1.6f});
  auto* fire = scene.create("embers");
  kit::place(fire, {-2.2f, 0.55f, -1.6f});
  auto* em = kit::emitter(
      fire, kit::material("ember", ShaderKind::Additive, kEmber, textures::soft_spot(32)));
  // Forty a second, each living 1.4 seconds, keeps about 56 embers in the air.
  em->emission_rate = 40;
  em->lifetime = 1.4f;
  em->start_speed = 1.4f;
  em->start_size = 0.28f;
  em->end_size_factor = 0.2f;
  em->cone_angle = 15;
  em->sphere_radius = 0.2f;
  em->start_color = {1, 0.8f, 0.5f, 1};
}

// The picture travels through one texture: demo_monitor holds it beside the camera that fills it,
// and the screen's material shows it. Both need the same texture.
void monitor(gw::Scene& scene) {
  auto screen = gw::Texture::make("monitor", 256, 256);
  screen->render_target = true;
  auto frame = kit::material("monitor_frame", ShaderKind::Lit, {0.16f, 0.14f, 0.18f, 1});
  auto* m = kit::mesh_object(scene, "monitor", nullptr, meshes::box({1.9f, 1.9f, 0.12f}), frame,
                             {2.2f, 3.9f, 3.2f}, {0, -12, 0});
  // A child of the frame, so it turns with it. The frame's front face is at -0.06, half its depth,
  // so -0.07 keeps the screen 0.01 in front of it.
  kit::mesh_object(scene, "monitor_screen", m, meshes::quad(1.7f, 1.7f),
                   kit::material("monitor_screen", ShaderKind::Unlit, Color::white(), screen),
                   {0, 0, -0.07f});
  // The camera that fills it looks straight down on the pad; disabled, so it draws only there.
  auto* eye = scene.create("monitor_camera");
  // From 8 up, a 40 degree view reaches 8 * tan(20), about 2.9, to each side at ground level: the
  // whole pad and some yard around it.
  kit::place(eye, {0, 8, 0}, {90, 0, 0});
  auto* cam = eye->add_component<gw::Camera>();
  cam->clear_color = {0.05f, 0.05f, 0.08f, 1};
  cam->field_of_view = 40;
  cam->set_enabled(false);
  eye->add_component<demo_monitor>()->screen = screen;
}

}  // namespace

// Registers the types before any object is made, then sets fog and light, the camera and the
// props. The crate template has to exist before the pad, whose dropper copies it.
void build_demo_scene(gw::Engine& engine) {
  register_scene_types(engine.component_types());
  gw::Scene& scene = engine.scene();
  gw::RenderSettings& rs = engine.render_settings();
  rs.fog_color = kDusk;
  rs.fog_start = 16;
  // By 42 units everything is fog, and the plain's edges are at least 69 from the camera, so they
  // stay hidden. The pad, about 12 away, lies before the start at 16.
  rs.fog_end = 42;
  rs.light_direction = {0.5f, -1.0f, 0.6f};
  rs.light_color = {1.0f, 0.9f, 0.78f, 1};
  rs.ambient = {0.42f, 0.4f, 0.52f, 1};

  auto* cam_obj = scene.create("Main Camera");
  cam_obj->set_tag("MainCamera");
  cam_obj->transform().set_position({0, 5.4f, -10.5f});
  // look_at turns the camera from where it stands, so the position has to be set first.
  cam_obj->transform().look_at({0, 1.9f, 0.5f});
  auto* cam = cam_obj->add_component<gw::Camera>();
  // Has to equal the fog colour, or the fogged plain would end in a visible line against the
  // background.
  cam->clear_color = kDusk;
  cam->field_of_view = 60;

  ground(scene);
  pad(scene, crate_template(scene));
  shapes(scene);
  monitor(scene);

  text(scene, "title", "<b>GRIMWHEEL</b>", {0, 7.0f, 3.0f}, {-12, 0, 0}, 96, 0.12f, kGold);
  auto* subtitle = text(scene, "subtitle", "engine demo  -  tap to drop a crate", {0, 5.9f, 3.0f},
                        {-12, 0, 0}, 48, 0.075f, {0.9f, 0.88f, 1.0f, 1});
  widget_kit::pulse(&subtitle->object());
  // Turned 90 degrees about x to lie flat, at 0.02 so that it clears the paving at 0.01. Its z of
  // -2.1 puts it on the camera's side of the pad.
  text(scene, "floor_text", "DROP ZONE", {0, 0.02f, -2.1f}, {90, 0, 0}, 64, 0.09f,
       {1, 1, 1, 0.75f});
}

}  // namespace content
