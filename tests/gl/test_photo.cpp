// Photos under the OpenGL renderer: a camera drawn at once in the middle of a frame shows what is
// shown just for it, and the picture read back, written as PNG and decoded again has the same
// pixels. And the game's own photo, taken at a crash and shared from the game-over card, lands
// in the data folder as a PNG of the rig's size.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/meshes.h"
#include "platform/sdl/sdl_window.h"

namespace {

namespace fs = std::filesystem;
constexpr int kScreen = 64;

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PhotoRender, DrawnAtOnceAndTheWrittenPngDecodesToThePixels) {
  gw::WindowOptions wo;
  wo.hidden = true;
  wo.vsync = false;
  wo.width = wo.height = kScreen;
  const char* display = std::getenv("DISPLAY");
  wo.offscreen = display == nullptr || *display == '\0';
  std::string error;
  auto window = gw::create_sdl_window(wo, &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  gw::Engine engine{gw::EngineConfig{}};
  engine.input().set_screen_size(kScreen, kScreen);
  engine.render_settings().fog = false;
  gw::Scene& scene = engine.scene();

  // The screen's camera, and a disabled photo camera beside it looking at a red box in front of
  // a green wall that is shown only for the photo.
  auto* main = scene.create("main");
  main->set_tag("MainCamera");
  main->transform().set_position({100, 0, 0});
  main->add_component<gw::Camera>()->clear_color = {0, 0, 0, 1};
  auto* eye = scene.create("eye")->add_component<gw::Camera>();
  eye->clear_color = {0, 0, 1, 1};
  eye->set_enabled(false);
  auto unlit = [&](const char* name, gw::Vec3 at, gw::Vec3 size, gw::Color c) {
    auto* o = scene.create(name);
    o->transform().set_position(at);
    o->transform().set_local_scale(size);
    auto* r = o->add_component<gw::MeshRenderer>();
    r->mesh = gw::meshes::box();
    r->material().shader = gw::ShaderKind::Unlit;
    r->material().set_main_color(c);
    return o;
  };
  unlit("box", {0, 0, 4}, {1, 1, 1}, {1, 0, 0, 1});
  gw::GameObject* wall = unlit("wall", {0, 0, 8}, {4, 10, 0.1f}, {0, 1, 0, 1});
  wall->set_active(false);

  auto photo = gw::Texture::make("photo", 48, 32);
  EXPECT_FALSE(eye->render_now_to(photo)) << "nothing draws the scene yet";
  engine.set_window_renderer(window->renderer());
  wall->set_active(true);
  ASSERT_TRUE(eye->render_now_to(photo));
  wall->set_active(false);
  window->renderer()->render(scene);  // the frame's own drawing leaves the photo alone

  ASSERT_TRUE(gw::read_back_pixels(scene, *photo));
  ASSERT_EQ(photo->width, 48);
  ASSERT_EQ(photo->height, 32);
  auto at = [&](int x, int y) { return photo->pixel(x, y); };
  EXPECT_GT(at(24, 16).r, 0.9f) << "the box in the middle";
  EXPECT_GT(at(24, 28).g, 0.9f) << "the wall shown for the photo, above the box";
  EXPECT_GT(at(1, 1).b, 0.9f) << "the photo camera's own clear colour in the corner";

  const std::string path = testing::TempDir() + "gw_photo_" + std::to_string(::getpid()) + ".png";
  ASSERT_TRUE(gw::write_png(*photo, path, &error)) << error;
  const std::string bytes = read_file(path);
  fs::remove(path);
  int w = 0, h = 0, channels = 0;
  stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                           static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  ASSERT_NE(decoded, nullptr);
  ASSERT_EQ(w, 48);
  ASSERT_EQ(h, 32);
  // The file starts at the top row; the texture's row 0 is the bottom one.
  bool same = true;
  for (int y = 0; y < h && same; ++y)
    for (int x = 0; x < w * 4 && same; ++x)
      same = decoded[(h - 1 - y) * w * 4 + x] == photo->rgba[static_cast<size_t>(y) * w * 4 + x];
  stbi_image_free(decoded);
  EXPECT_TRUE(same);
  engine.set_window_renderer(nullptr);
}

// The whole game in a window: the ride crashes, the game-over card shows the photo and its share
// button writes it into the data folder (the share sheet is the script's, so nothing leaves it).
TEST(PhotoRender, TheGameSharesTheCrashPhotoFromTheCard) {
  const std::string base = testing::TempDir() + "gw_photo_run_" + std::to_string(::getpid());
  fs::remove_all(base);
  fs::create_directories(base + "/data");
  std::ofstream(base + "/input.txt") << "30 tap 0.89 0.773  # the promotion's close\n"
                                        "100 tap 0.75 0.5   # the ride\n"
                                        "720 tap 0.185 0.51 # the card, enlarged\n"
                                        "800 tap 0.5 0.254  # its share button\n"
                                        "805 share done\n";
  // Mesa's shader cache would fill the fresh home from a thread of its own, still running as
  // the program ends, which trips the leak checker of a sanitized build; the picture is the same.
  const std::string cmd = "env HOME=" + base + " MESA_SHADER_CACHE_DISABLE=true " + GW_BINARY +
                          " --frames 810 --input " + base + "/input.txt --data-dir " + base +
                          "/data --screenshot " + base + "/shot.png >" + base + "/log.txt 2>&1";
  int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  ASSERT_EQ(WEXITSTATUS(raw), 0) << read_file(base + "/log.txt");
  int w = 0, h = 0, channels = 0;
  stbi_uc* decoded = stbi_load((base + "/data/screen_X.png").c_str(), &w, &h, &channels, 4);
  ASSERT_NE(decoded, nullptr) << "no shared picture";
  EXPECT_EQ(w, 512);
  EXPECT_EQ(h, 512);
  // A picture, not a cleared target: many colours.
  std::vector<bool> seen(64, false);
  int kinds = 0;
  for (int i = 0; i < w * h; ++i) {
    const stbi_uc* p = decoded + i * 4;
    int k = (p[0] >> 6) * 16 + (p[1] >> 6) * 4 + (p[2] >> 6);
    if (!seen[k]) ++kinds, seen[k] = true;
  }
  stbi_image_free(decoded);
  EXPECT_GE(kinds, 6);
  fs::remove_all(base);
}

}  // namespace
