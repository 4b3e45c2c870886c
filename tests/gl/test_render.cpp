// The OpenGL renderer on known scenes, read back from a render texture: lighting and facing,
// orientation, text, blending, ground colours, particles and a render texture shown on a quad.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/meshes.h"
#include "platform/sdl/sdl_window.h"

namespace {

using gw::Color;
using gw::ShaderKind;
using gw::Vec3;

constexpr int kSize = 64;

class Render : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    gw::WindowOptions wo;
    wo.hidden = true;
    wo.vsync = false;
    wo.width = wo.height = kSize;
    const char* display = std::getenv("DISPLAY");
    wo.offscreen = display == nullptr || *display == '\0';
    window_ = gw::create_sdl_window(wo, &error_).release();
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
  }

  void SetUp() override {
    if (!window_) GTEST_SKIP() << "no window: " << error_;
    engine_ = std::make_unique<gw::Engine>(gw::EngineConfig{});
    engine_->input().set_screen_size(kSize, kSize);
    auto& rs = engine_->render_settings();
    rs.fog = false;
    rs.ambient = {0.2f, 0.2f, 0.2f, 1};
    rs.light_color = {1, 1, 1, 1};
    rs.light_direction = {0, 0, 1};  // travels along +z: lights faces turned toward -z
  }

  gw::Scene& scene() { return engine_->scene(); }

  // A camera at `pos` looking along +z (or as turned by `euler`).
  gw::Camera* camera(Vec3 pos, Vec3 euler = {}, const char* tag = "MainCamera") {
    auto* o = scene().create("camera");
    o->set_tag(tag);
    o->transform().set_position(pos);
    o->transform().set_euler_angles(euler);
    auto* c = o->add_component<gw::Camera>();
    c->clear_color = {0, 0, 0, 1};
    c->field_of_view = 60;
    return c;
  }

  gw::MeshRenderer* object(std::shared_ptr<gw::Mesh> mesh, Vec3 pos, ShaderKind kind, Color c,
                           bool transparent = false) {
    auto* o = scene().create("object");
    o->transform().set_position(pos);
    auto* r = o->add_component<gw::MeshRenderer>();
    r->mesh = std::move(mesh);
    auto& m = r->material();
    m.shader = kind;
    m.set_main_color(c);
    m.transparent = transparent;
    m.depth_write = !transparent;
    return r;
  }

  // Renders the camera once into a new texture and reads it back.
  std::shared_ptr<gw::Texture> shoot(gw::Camera* cam) {
    auto tex = gw::Texture::make("shot", kSize, kSize);
    cam->render_once_to(tex);
    window_->renderer()->render(scene());
    EXPECT_TRUE(window_->renderer()->read_back(*tex));
    return tex;
  }

  static void expect_near(Color got, Color want, float tol, const char* what) {
    EXPECT_NEAR(got.r, want.r, tol) << what;
    EXPECT_NEAR(got.g, want.g, tol) << what;
    EXPECT_NEAR(got.b, want.b, tol) << what;
  }

  static gw::WindowBackend* window_;
  static std::string error_;
  std::unique_ptr<gw::Engine> engine_;
};

gw::WindowBackend* Render::window_ = nullptr;
std::string Render::error_;

TEST_F(Render, LitBoxShowsItsLitFrontAndXIsOnTheRight) {
  // The lit face toward the camera must be the box's outside: a culling or winding mistake
  // shows the inside of the far face instead, which gets ambient light only.
  // An opaque material ignores its colour's alpha, and the picture stays opaque.
  auto* cam = camera({0, 0, -4});
  object(gw::meshes::box({1, 1, 1}), {0.8f, 0, 0}, ShaderKind::Lit, {0.5f, 0.25f, 0.1f, 0.5f});
  auto tex = shoot(cam);
  Color lit{0.6f, 0.3f, 0.12f, 1};  // colour x (ambient 0.2 + full light)
  expect_near(tex->pixel(kSize * 3 / 4, kSize / 2), lit, 0.03f, "box, right of centre");
  EXPECT_EQ(tex->pixel(kSize * 3 / 4, kSize / 2).a, 1.0f);
  expect_near(tex->pixel(kSize / 4, kSize / 2), {0, 0, 0, 1}, 0.01f, "empty left half");
  expect_near(tex->pixel(kSize * 3 / 4, 1), {0, 0, 0, 1}, 0.01f, "clear colour at the bottom");
}

// Only live scene renderers draw: a template's box and a destroyed box on the left never show,
// while a copy of the template placed on the right does.
TEST_F(Render, TemplatesAndDestroyedRenderersAreNotDrawnButCopiesAre) {
  auto* cam = camera({0, 0, -4});
  gw::GameObject* tpl = scene().create_template("crate");
  tpl->transform().set_position({-0.8f, 0, 0});
  auto* r = tpl->add_component<gw::MeshRenderer>();
  r->mesh = gw::meshes::box({1, 1, 1});
  r->material().shader = ShaderKind::Unlit;
  r->material().set_main_color({1, 0, 0, 1});
  scene().instantiate(*tpl, {0.8f, 0, 0}, gw::Quat::identity());
  scene().destroy(
      &object(gw::meshes::box({1, 1, 1}), {-0.8f, 0, 0}, ShaderKind::Unlit, {0, 1, 0, 1})
           ->object());
  engine_->step(1.0f / 60);
  auto tex = shoot(cam);
  expect_near(tex->pixel(kSize * 3 / 4, kSize / 2), {1, 0, 0, 1}, 0.02f, "the copy, right");
  expect_near(tex->pixel(kSize / 4, kSize / 2), {0, 0, 0, 1}, 0.01f, "nothing on the left");
}

TEST_F(Render, TextReadsTheRightWayStandingAndLyingFlat) {
  // An upper-left quadrant block: where it lands on screen tells a readable glyph from a
  // mirrored one. Text lying face down is seen from behind and turned upside down by the
  // camera above, so it must show rotated half a turn, never mirrored.
  struct Case {
    const char* name;
    Vec3 text_euler, cam_pos, cam_euler;
    bool upside_down;
  };
  const Case cases[] = {
      {"standing, camera in front", {0, 0, 0}, {0, 0, -3}, {0, 0, 0}, false},
      {"lying face up, camera above", {90, 0, 0}, {0, 3, 0}, {90, 0, 0}, false},
      {"lying face down, camera above", {-90, 0, 0}, {0, 3, 0}, {90, 0, 0}, true},
  };
  const Color green{0, 1, 0, 1}, black{0, 0, 0, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine_ = std::make_unique<gw::Engine>(gw::EngineConfig{});
    engine_->input().set_screen_size(kSize, kSize);
    auto* o = scene().create("text");
    o->transform().set_euler_angles(c.text_euler);
    auto* t = o->add_component<gw::TextMesh>();
    t->text = "\xE2\x96\x98";  // quadrant upper left
    t->font_size = 64;
    t->character_size = 0.2f;  // a glyph about 1.3 units tall
    t->color = green;
    auto tex = shoot(camera(c.cam_pos, c.cam_euler));
    // Sample a little off the centre of the glyph, in its two diagonal quarters.
    const int lo = kSize / 2 - 6, hi = kSize / 2 + 6;
    Color upper_left = tex->pixel(lo, hi), lower_right = tex->pixel(hi, lo);
    expect_near(c.upside_down ? lower_right : upper_left, green, 0.05f, "filled quarter");
    expect_near(c.upside_down ? upper_left : lower_right, black, 0.05f, "empty quarter");
    expect_near(tex->pixel(lo, lo), black, 0.05f, "lower left stays empty");
  }
}

TEST_F(Render, TrianglesIndexingPastTheVerticesAreLeftOut) {
  // Small meshes are merged on the CPU, big ones drawn from their own buffers: both ways.
  for (auto mesh : {gw::meshes::quad(4, 4), gw::meshes::plane(4, 4, 30, 30)}) {
    SCOPED_TRACE(mesh->vertices.size());
    engine_ = std::make_unique<gw::Engine>(gw::EngineConfig{});
    engine_->input().set_screen_size(kSize, kSize);
    auto* cam = camera({0, 0, -3});
    mesh->indices.insert(mesh->indices.end(), {0, 1, 100000, 2});  // broken, then incomplete
    auto* r = object(mesh, {0, 0, 0}, ShaderKind::Unlit, {1, 0, 0, 1});
    r->material().double_sided = true;
    if (mesh->name == "plane") r->object().transform().set_euler_angles({-90, 0, 0});
    expect_near(shoot(cam)->pixel(kSize / 2, kSize / 2), {1, 0, 0, 1}, 0.01f, "the rest");
  }
}

TEST_F(Render, TransparentQuadBlendsOverWhatIsBehind) {
  auto* cam = camera({0, 0, -3});
  object(gw::meshes::quad(4, 4), {0, 0, 1}, ShaderKind::Unlit, {1, 0, 0, 1});
  object(gw::meshes::quad(1, 1), {0, 0, 0}, ShaderKind::Unlit, {0, 0, 1, 0.25f}, true);
  auto tex = shoot(cam);
  expect_near(tex->pixel(kSize / 2, kSize / 2), {0.75f, 0, 0.25f, 1}, 0.02f, "blended");
  expect_near(tex->pixel(4, 4), {1, 0, 0, 1}, 0.01f, "background alone");
}

TEST_F(Render, GroundBlendsFromRearColourToFrontColour) {
  auto* cam = camera({0, 4, 0}, {90, 0, 0});  // looking down; +x to the right
  auto* r = object(gw::meshes::plane(5, 5), {}, ShaderKind::Ground, Color::white());
  r->material().set_color("_Color1", {1, 0, 0, 1});
  r->material().set_color("_Color2", {0, 0, 1, 1});
  engine_->render_settings().light_direction = {0, -1, 0};
  engine_->render_settings().ambient = {0, 0, 0, 1};
  auto tex = shoot(cam);
  Color left = tex->pixel(2, kSize / 2), right = tex->pixel(kSize - 3, kSize / 2);
  EXPECT_GT(left.r, 0.8f);
  EXPECT_LT(left.b, 0.2f);
  EXPECT_GT(right.b, 0.8f);
  EXPECT_LT(right.r, 0.2f);
}

TEST_F(Render, ParticlesAreDrawnAsGlowingSprites) {
  auto* cam = camera({0, 0, -3});
  auto* o = scene().create("sparks");
  auto* em = o->add_component<gw::ParticleEmitter>();
  em->material().shader = ShaderKind::Additive;
  em->start_size = 1.0f;
  em->start_speed = 0;
  em->speed_spread = 0;
  em->start_color = {1, 0.5f, 0, 1};
  em->emit(1);
  em->simulate(0.001f, engine_->fx_rng());
  ASSERT_EQ(em->alive_count(), 1);
  auto tex = shoot(cam);
  Color c = tex->pixel(kSize / 2, kSize / 2);
  EXPECT_GT(c.r, 0.8f);
  EXPECT_NEAR(c.g, c.r * 0.5f, 0.1f);
  expect_near(tex->pixel(kSize / 2 + 12, kSize / 2 + 12), {0, 0, 0, 1}, 0.02f, "outside");
}

TEST_F(Render, RenderTextureShowsOnAQuad) {
  // A second camera sees only layer 1 (a green box); the main one sees only the quad showing
  // that camera's picture.
  auto* eye = camera({0, 0, -3}, {}, "Untagged");
  eye->culling_mask = 1u << 1;
  auto* box = object(gw::meshes::box({2, 2, 2}), {0, 0, 0}, ShaderKind::Unlit, {0, 1, 0, 1});
  box->object().set_layer(1);
  auto photo = gw::Texture::make("photo", 32, 32);
  eye->render_once_to(photo);
  window_->renderer()->render(scene());

  auto* main = camera({20, 0, -2});
  main->culling_mask = 1u << 0;
  auto* card = object(gw::meshes::quad(3, 3), {20, 0, 0}, ShaderKind::Unlit, Color::white());
  card->material().main_texture = photo;
  auto tex = shoot(main);
  expect_near(tex->pixel(kSize / 2, kSize / 2), {0, 1, 0, 1}, 0.02f, "the photo's centre");
}

// Neighbouring small meshes whose materials differ only in colour are one draw, and so are
// neighbouring text meshes: each keeps its own colour (material colour times tint, times the
// text's own colour), opaque or blended.
TEST_F(Render, NeighboursAlikeButForTheirColoursAreOneDraw) {
  enum class Kind { Opaque, Blended, Text };
  const Color colours[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  for (Kind kind : {Kind::Opaque, Kind::Blended, Kind::Text}) {
    SCOPED_TRACE(static_cast<int>(kind));
    engine_ = std::make_unique<gw::Engine>(gw::EngineConfig{});
    engine_->input().set_screen_size(kSize, kSize);
    auto* cam = camera({0, 0, -4});
    for (int k = 0; k < 3; ++k) {
      const Vec3 at{-1.5f + 1.5f * k, 0, 0};
      gw::Renderer* r = nullptr;
      if (kind == Kind::Text) {
        auto* o = scene().create("text");
        o->transform().set_position(at);
        auto* t = o->add_component<gw::TextMesh>();
        t->text = "\xE2\x96\x88";  // full block
        t->font_size = 64;
        t->character_size = 0.15f;
        t->color = {1, 1, 1, 0.5f};
        r = t;
      } else {
        r = object(gw::meshes::quad(1, 1), at, ShaderKind::Unlit, Color::white(),
                   kind == Kind::Blended);
      }
      // The colour in two halves: main colour and tint.
      r->material().set_main_color({colours[k].r, colours[k].g, colours[k].b, 0.5f});
      r->material().set_tint_color({1, 1, 1, kind == Kind::Opaque ? 1.0f : 2.0f});
    }
    auto tex = shoot(cam);
    // One draw on the screen and one into the picture.
    EXPECT_EQ(window_->renderer()->last_frame_stats().draw_calls, 2u);
    // Text: half the text's alpha times the material's whole alpha.
    const float shown = kind == Kind::Text ? 0.5f : 1.0f;
    for (int k = 0; k < 3; ++k) {
      const Color c = colours[k];
      expect_near(tex->pixel(kSize / 2 + (k - 1) * 21, kSize / 2),
                  {c.r * shown, c.g * shown, c.b * shown, 1}, 0.03f, "each its own colour");
    }
  }
}

// A small mesh drawn again after a change shows the change, whether it moved, changed colour or
// had its mesh edited (the batch keeps a still mesh's vertices from frame to frame).
TEST_F(Render, ABatchedMeshShowsWhatChangedSinceTheLastFrame) {
  enum class Change { Move, Recolour, EditMesh };
  for (Change change : {Change::Move, Change::Recolour, Change::EditMesh}) {
    SCOPED_TRACE(static_cast<int>(change));
    engine_ = std::make_unique<gw::Engine>(gw::EngineConfig{});
    engine_->input().set_screen_size(kSize, kSize);
    auto* cam = camera({0, 0, -4});
    auto* quad = object(gw::meshes::quad(1, 1), {-1, 0, 0}, ShaderKind::Unlit, {1, 0, 0, 1});
    const int left = kSize / 2 - 14, right = kSize / 2 + 14;
    expect_near(shoot(cam)->pixel(left, kSize / 2), {1, 0, 0, 1}, 0.02f, "before");
    Color want{1, 0, 0, 1};
    int at = left;
    switch (change) {
      case Change::Move:
        quad->object().transform().set_position({1, 0, 0});
        at = right;
        break;
      case Change::Recolour:
        quad->material().set_main_color({0, 1, 0, 1});
        want = {0, 1, 0, 1};
        break;
      case Change::EditMesh:
        for (gw::Vertex& v : quad->mesh->vertices) v.position.x += 2;
        ++quad->mesh->version;
        at = right;
        break;
    }
    auto tex = shoot(cam);
    expect_near(tex->pixel(at, kSize / 2), want, 0.02f, "after");
    if (at != left) expect_near(tex->pixel(left, kSize / 2), {0, 0, 0, 1}, 0.02f, "left behind");
  }
}

// An opaque screen marked as hiding what lies behind it leaves out, while it covers the whole
// view, every object wholly behind it (a box and a particle burst), and only those: an object in
// front of it still draws, and so does all behind a screen too small to cover the view or turned
// away from the camera (which culls it).
TEST_F(Render, AScreenCoveringTheViewLeavesOutWhatLiesBehindIt) {
  struct Case {
    const char* name;
    float screen_size;
    float yaw;
    bool covers;
  };
  for (const Case& c : {Case{"covering", 20, 0, true}, Case{"too small", 1, 0, false},
                        Case{"turned away", 20, 180, false}}) {
    SCOPED_TRACE(c.name);
    engine_ = std::make_unique<gw::Engine>(gw::EngineConfig{});
    engine_->input().set_screen_size(kSize, kSize);
    auto* cam = camera({0, 0, -4});
    auto* screen = object(gw::meshes::quad(c.screen_size, c.screen_size), {0, 0, 0},
                          ShaderKind::Unlit, {0, 0, 1, 1});
    screen->hides_behind = true;
    screen->object().transform().set_euler_angles({0, c.yaw, 0});
    // Double-sided, so that it is never drawn together with the screen.
    object(gw::meshes::box({1, 1, 1}), {1.2f, 0, 3}, ShaderKind::Unlit, {1, 0, 0, 1})
        ->material()
        .double_sided = true;
    object(gw::meshes::box({0.5f, 0.5f, 0.5f}), {-0.6f, 0, -1}, ShaderKind::Lit, {0, 1, 0, 1});
    auto* burst = scene().create("burst");
    burst->transform().set_position({-1.2f, 1.2f, 3});
    auto* em = burst->add_component<gw::ParticleEmitter>();
    em->emission_rate = 0;
    em->start_speed = 0;
    em->emit(5);
    engine_->step(1.0f / 60);
    auto tex = shoot(cam);
    // Screen and box in front (their colours differ), then the box and burst behind.
    const uint64_t draws = window_->renderer()->last_frame_stats().draw_calls;
    EXPECT_EQ(draws, 2u * (c.covers ? 2 : 4));
    if (c.yaw == 0)
      expect_near(tex->pixel(kSize / 2, kSize / 2), {0, 0, 1, 1}, 0.02f, "the screen");
    EXPECT_GT(tex->pixel(kSize / 2 - 12, kSize / 2).g, 0.1f) << "the box in front";
  }
}

// The counts behind --stats: every draw of the last frame and the triangles drawn, without what
// lies outside the view, and afresh in each frame.
TEST_F(Render, CountsTheLastFramesDrawsAndTriangles) {
  camera({0, 0, -4});
  std::vector<gw::MeshRenderer*> boxes;
  for (float x : {-1.0f, 0.0f, 1.0f})
    boxes.push_back(
        object(gw::meshes::box({0.5f, 0.5f, 0.5f}), {x, 0, 0}, ShaderKind::Lit, {1, 1, 1, 1}));
  object(gw::meshes::box({0.5f, 0.5f, 0.5f}), {0, 0, -10}, ShaderKind::Lit, {1, 1, 1, 1});
  window_->renderer()->render(scene());
  gw::RenderStats drawn = window_->renderer()->last_frame_stats();
  EXPECT_EQ(drawn.triangles, 3u * 12);  // the box behind the camera is left out
  EXPECT_GE(drawn.draw_calls, 1u);
  EXPECT_LE(drawn.draw_calls, 3u);

  scene().destroy(&boxes[0]->object());
  engine_->step(1.0f / 60);
  window_->renderer()->render(scene());
  EXPECT_EQ(window_->renderer()->last_frame_stats().triangles, 2u * 12);
}

}  // namespace
