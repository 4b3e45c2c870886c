// The frame: every active camera by depth onto the screen, then the cameras asked to render
// once into a texture. Also reading a render target back into its texture's pixels.
#include <epoxy/gl.h>

#include <algorithm>
#include <iterator>

#include "platform/engine.h"
#include "platform/gl/gl_renderer_impl.h"
#include "platform/meshes.h"
#include "platform/scene.h"

namespace gw::gl {
namespace {

// The matrix is column-major, so a[4] is the second column's top value. Only the sign matters to
// the draws: a view that mirrors one axis gives a negative result and flips which winding counts
// as front.
float det3(const Mat4& m) {
  const float* a = m.m;
  return a[0] * (a[5] * a[10] - a[9] * a[6]) - a[4] * (a[1] * a[10] - a[9] * a[2]) +
         a[8] * (a[1] * a[6] - a[5] * a[2]);
}

}  // namespace

GlRenderer::GlRenderer()
    : fonts_("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
             "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf") {
  // Compiled once here, so the first frame only pays for the driver's own lazy work.
  ok_ = build_programs(programs_, &error_);
  // After a failed build res_ stays null, so render(), read_back() and the destructor all test ok_
  // before touching it.
  if (!ok_) return;
  res_ = std::make_unique<Resources>();
  default_material_.name = "Default";
  default_text_.name = "Text";
  default_text_.shader = ShaderKind::Text;
  default_text_.transparent = true;
  default_particle_.name = "Particle";
  default_particle_.shader = ShaderKind::Particle;
  default_particle_.transparent = true;
  spot_ = textures::soft_spot(64);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
}

GlRenderer::~GlRenderer() {
  if (!ok_) return;
  free_sprites();
  free_batches();
  res_.reset();
  delete_programs(programs_);
}

void GlRenderer::render(Scene& scene) {
  if (!ok_) return;
  Engine& engine = scene.engine();
  fonts_.set_log(&engine.log());
  ++frame_;
  // A photo drawn during the frame's steps counts with the frame it was drawn in.
  stats_ = between_frames_;
  between_frames_ = RenderStats{};
  state_ = GlState{};
  std::fill(std::begin(material_set_), std::end(material_set_), nullptr);
  gather(scene);

  std::vector<Camera*> screen;
  const std::vector<Camera*>& all = scene.cameras();
  for (Camera* cam : all)
    if (cam->is_active()) screen.push_back(cam);
  std::stable_sort(screen.begin(), screen.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  int w = std::max(1, engine.input().screen_width());
  int h = std::max(1, engine.input().screen_height());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  if (screen.empty()) {
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (Camera* cam : screen) draw_camera(*cam, engine, w, h, 0);

  // Render-once requests, from any camera (a photo camera may well be disabled).
  for (Camera* cam : all)
    if (std::shared_ptr<Texture> tex = cam->take_pending_target()) draw_into(*cam, engine, tex);
  if (frame_ % 300 == 0) release_unused();
}

void GlRenderer::release_unused() {
  res_->sweep();
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.owner.expired()) {
      delete_vertex_array(&it->second.vao, &it->second.vbo, &it->second.ibo);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

bool GlRenderer::draw_into(Camera& cam, Engine& engine, const std::shared_ptr<Texture>& tex) {
  const int w = std::max(1, engine.input().screen_width());
  const int h = std::max(1, engine.input().screen_height());
  if (tex->width <= 0 || tex->height <= 0) {
    tex->width = w;
    tex->height = h;
  }
  tex->render_target = true;
  const GpuTexture* target = res_->target(tex);
  if (!target) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, target->fbo);
  glViewport(0, 0, target->width, target->height);
  state_.texture = ~0u;
  draw_camera(cam, engine, target->width, target->height, target->texture);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, w, h);
  return true;
}

bool GlRenderer::render_camera_now(Scene& scene, Camera& cam,
                                   const std::shared_ptr<Texture>& target) {
  if (!ok_ || !target) return false;
  Engine& engine = scene.engine();
  fonts_.set_log(&engine.log());
  // The frame's own drawing gathers the scene again, as it will have changed by then.
  const RenderStats frame_so_far = stats_;
  stats_ = between_frames_;
  state_ = GlState{};
  std::fill(std::begin(material_set_), std::end(material_set_), nullptr);
  gather(scene);
  const bool drawn = draw_into(cam, engine, target);
  between_frames_ = stats_;
  stats_ = frame_so_far;
  // Whatever comes next sets its own state again.
  state_ = GlState{};
  std::fill(std::begin(material_set_), std::end(material_set_), nullptr);
  return drawn;
}

void GlRenderer::draw_camera(Camera& cam, Engine& engine, int width, int height,
                             unsigned target_texture) {
  CameraPass pass;
  // With m[5] at 2 and a surface of 200 by 100, m[0] becomes 1, which keeps shapes undistorted.
  Mat4 proj = cam.projection_matrix();
  // The projection follows the surface drawn into, whose shape may differ from the screen's.
  proj.m[0] = proj.m[5] * static_cast<float>(height) / static_cast<float>(width);
  Mat4 view = cam.view_matrix();
  pass.view_proj = proj * view;
  pass.view_det = det3(view);
  set_view_planes(pass);
  const Transform& t = cam.transform();
  pass.position = t.position();
  Quat r = t.rotation();
  pass.forward = r * Vec3::forward();
  pass.right = r * Vec3::right();
  pass.up = r * Vec3::up();
  pass.target_texture = target_texture;

  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  state_.depth_write = 1;
  // Opening the colour mask undid the closed alpha that goes with blend 0, so blend is marked
  // unknown and the next set_state() sets mask and blending again.
  state_.blend = -1;
  Color c = cam.clear_color;
  glClearColor(c.r, c.g, c.b, c.a);
  // Clearing depth alone keeps the picture of earlier cameras as the background for this one.
  glClear(cam.clear_depth_only ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  set_camera_uniforms(pass, engine.render_settings());
  draw_items(pass, cam.culling_mask);
}

bool GlRenderer::read_back(Texture& t) {
  if (!ok_) return false;
  const GpuTexture* g = res_->find_target(t);
  if (!g) return false;
  t.width = g->width;
  t.height = g->height;
  // Widened before multiplying, so the product is not computed in int; 2 by 2 pixels need 16
  // bytes.
  t.rgba.resize(static_cast<size_t>(g->width) * g->height * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, g->fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // GL's first row is the bottom one, as the texture's rows are.
  glReadPixels(0, 0, g->width, g->height, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

}  // namespace gw::gl

namespace gw {

std::unique_ptr<RenderBackend> create_gl_renderer(std::string* error) {
  auto r = std::make_unique<gl::GlRenderer>();
  if (!r->ok()) {
    // Copied out before r is destroyed along with the message it owns.
    if (error) *error = r->error();
    return nullptr;
  }
  return r;
}

void finish_gl_work() { glFinish(); }

std::unique_ptr<RenderBackend> create_gl_renderer(Engine& engine) {
  std::string error;
  auto r = create_gl_renderer(&error);
  if (!r) engine.log().error("renderer: " + error);
  return r;
}

}  // namespace gw
