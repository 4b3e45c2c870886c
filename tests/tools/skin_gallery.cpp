// A look at every skin side by side, for the eye rather than for a test: one PNG with a column
// per skin and three rows (a three-quarter view of the bike and rider, the ride's view from above
// and behind, and the trail the bike leaves over a zigzag), lit as the ride is lit. It also
// prints each skin's triangle count (every mesh of the bike and rider, shadows and lights
// included) next to its name and zone.
//
//   gw_skin_gallery OUT.png [CELL_PIXELS [SKIN]]    (SKIN: only that one, by its index)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bike/motobike.h"
#include "content/palette.h"
#include "content/scene_build.h"
#include "content/skins.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/meshes.h"
#include "platform/sdl/sdl_window.h"

namespace {

using gw::Vec3;

size_t triangles(const gw::GameObject& o) {
  size_t n = 0;
  if (auto* r = o.get_component<gw::MeshRenderer>())
    if (r->mesh) n += r->mesh->indices.size() / 3;
  for (const gw::GameObject* c : o.children()) n += triangles(*c);
  return n;
}

void aim(gw::GameObject* cam, Vec3 eye, Vec3 target) {
  cam->transform().set_position(eye);
  cam->transform().look_at(target);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: gw_skin_gallery OUT.png [CELL_PIXELS [SKIN]]\n");
    return 2;
  }
  const int cell = argc > 2 ? std::max(64, std::min(1024, std::atoi(argv[2]))) : 300;
  std::string error;
  gw::ReplacingFile out;
  if (!out.open(argv[1], &error)) {
    std::fprintf(stderr, "gw_skin_gallery: %s\n", error.c_str());
    return 1;
  }
  gw::WindowOptions wo;
  wo.hidden = true;
  wo.vsync = false;
  wo.width = wo.height = cell;
  const char* display = std::getenv("DISPLAY");
  wo.offscreen = display == nullptr || *display == '\0';
  auto window = gw::create_sdl_window(wo, &error);
  if (!window || !window->renderer()) {
    std::fprintf(stderr, "gw_skin_gallery: no window: %s\n", error.c_str());
    return 1;
  }
  gw::Engine engine{gw::EngineConfig{}};
  engine.log().set_quiet(true);
  engine.input().set_screen_size(cell, cell);
  content::setup_lighting(engine);
  gw::Scene& scene = engine.scene();

  const auto& all = content::skin_looks();
  std::vector<content::SkinLook> looks(all);
  if (argc > 3) {
    const int only = std::atoi(argv[3]);
    if (only < 0 || only >= static_cast<int>(all.size())) {
      std::fprintf(stderr, "gw_skin_gallery: no skin %d\n", only);
      return 2;
    }
    looks = {all[only]};
  }
  const int columns = static_cast<int>(looks.size());
  constexpr int kRows = 3;
  auto sheet = gw::Texture::make("gallery", cell * columns, cell * kRows);

  auto* ground = scene.create("ground");
  auto* gr = ground->add_component<gw::MeshRenderer>();
  // Fine cells: the haze is worked out at the corners, and it swallows a far corner.
  gr->mesh = gw::meshes::plane(240, 40, 120, 20);
  ground->transform().set_position({50, 0, 0});
  gr->material().shader = gw::ShaderKind::Lit;
  gr->material().set_main_color(content::palette::zone_colors()[3]);
  auto* cam_obj = scene.create("camera");
  cam_obj->set_tag("MainCamera");
  auto* cam = cam_obj->add_component<gw::Camera>();
  cam->field_of_view = 30;
  cam->clear_color = content::palette::kSky;

  for (int k = 0; k < columns; ++k) {
    const content::SkinLook& look = looks[k];
    gw::GameObject* tmpl = content::build_bike_template(scene, look, nullptr);
    std::printf("skin %d %-12s zone %3d  triangles %zu:", k, look.name.c_str(), look.zone_offset,
                triangles(*tmpl));
    for (const gw::GameObject* part : tmpl->children())
      std::printf(" %s %zu", part->name().c_str(), triangles(*part));
    std::printf("\n");
    gw::GameObject* bike = scene.instantiate(*tmpl, {0, 0, 0}, gw::Quat::euler(0, 0, 0));
    bike->get_component<game::motobike>()->set_enabled(false);  // stands still, no trail yet
    // The trail: a copy of the bike's trail template carried along a zigzag, as a ride leaves it.
    auto* moto = tmpl->get_component<game::motobike>();
    auto* carrier = scene.create("carrier");
    gw::GameObject* trail = scene.instantiate(*moto->trails_source.get());
    trail->set_parent(carrier, false);
    engine.step(1.0f / 60);
    for (int f = 0; f < 90; ++f) {
      float t = f / 60.0f;
      float z = -2.4f * 1.5f + 4.0f * t;
      float x = 100 + std::sin(t * 4.0f) * 1.2f;
      float heading = std::atan2(1.2f * 4.0f * std::cos(t * 4.0f), 4.0f) * 57.2958f;
      carrier->transform().set_position({x, 0, z});
      carrier->transform().set_euler_angles({0, heading, 0});
      engine.step(1.0f / 60);
    }
    struct View {
      Vec3 eye, target;
    };
    const View views[kRows] = {
        {{2.7f, 1.5f, 2.0f}, {0, 0.62f, 0.0f}},
        {{0, 3.9f, -2.6f}, {0, 0.45f, 0.35f}},
        {{100, 7.5f, -2.0f}, {100, 0, 1.0f}},
    };
    for (int row = 0; row < kRows; ++row) {
      aim(cam_obj, views[row].eye, views[row].target);
      auto shot = gw::Texture::make("cell", cell, cell);
      shot->render_target = true;
      cam->render_once_to(shot);
      window->renderer()->render(scene);
      if (!window->renderer()->read_back(*shot)) {
        std::fprintf(stderr, "gw_skin_gallery: cannot read the picture back\n");
        return 1;
      }
      // Row 0 of a texture is its bottom: the first view goes on top of the sheet.
      const int y0 = (kRows - 1 - row) * cell;
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) sheet->set_pixel(k * cell + x, y0 + y, shot->pixel(x, y));
    }
    scene.destroy(bike);
    scene.destroy(carrier);
    engine.step(1.0f / 60);
  }
  std::vector<uint8_t> png = gw::encode_png(*sheet);
  if (png.empty() || !out.write(png.data(), png.size()) || !out.commit(&error)) {
    std::fprintf(stderr, "gw_skin_gallery: cannot write %s %s\n", argv[1], error.c_str());
    return 1;
  }
  return 0;
}
