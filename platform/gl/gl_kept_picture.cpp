// A camera's kept picture: the renderers under its `kept_picture` root drawn once into a texture
// of the screen's size, and that texture laid over the screen in their place, pixel for pixel,
// in every frame until something they are drawn from changes (an object moving, a colour, a
// text, the view). The picture is drawn as the screen would be, its alpha saying how much of
// what lies behind shows through (opaque draws write 1, glow adds light and no cover), so laying
// it over the rest of the screen gives what drawing them there would have given.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/engine.h"
#include "platform/gl/gl_renderer_impl.h"
#include "platform/meshes.h"
#include "platform/scene.h"

namespace gw::gl {
namespace {

// A frame first asks mark_kept whether the root's items can be kept, and show_kept then writes
// everything the picture depends on into a flat list of words. If that list equals the one stored
// in kept_, only a textured rectangle is drawn; if not, draw_items fills the offscreen target
// first and the new list replaces the old. Raw GL calls here bypass the cache in state_, so state_
// is reset around them. The shaders, vertex array and buffer are made on first use and stay in
// kept_ until free_kept.
const char* kOverlayVertex = R"(#version 330 core
layout(location = 0) in vec2 a_pos;
void main() { gl_Position = vec4(a_pos, 0.0, 1.0); }
)";

// The picture has the screen's size: each pixel takes its own texel, exactly.
const char* kOverlayFragment = R"(#version 330 core
uniform sampler2D u_tex;
out vec4 o_color;
void main() { o_color = texelFetch(u_tex, ivec2(gl_FragCoord.xy), 0); }
)";

// Returns 0 when a stage or the link fails, having deleted whatever was created up to then.
unsigned compile_overlay() {
  auto stage = [](GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      glDeleteShader(s);
      return 0u;
    }
    return static_cast<unsigned>(s);
  };
  GLuint vs = stage(GL_VERTEX_SHADER, kOverlayVertex);
  GLuint fs = vs ? stage(GL_FRAGMENT_SHADER, kOverlayFragment) : 0;
  if (!fs) {
    if (vs) glDeleteShader(vs);
    return 0;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Deleting an attached shader only flags it; GL frees it together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// What a picture is drawn from, word by word: equal words, equal picture.
struct Words {
  std::vector<uint32_t>* out;
  // Compares bits, not values: 0.0 and -0.0 give different words, which costs at most a needless
  // redraw, while a NaN equals itself and does not force one in every frame.
  void add(float f) {
    uint32_t w;
    std::memcpy(&w, &f, sizeof w);
    out->push_back(w);
  }
  void add(uint64_t v) {
    out->push_back(static_cast<uint32_t>(v));
    out->push_back(static_cast<uint32_t>(v >> 32));
  }
  void add(const void* p) { add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
  void add(Vec3 v) { add(v.x), add(v.y), add(v.z); }
  void add(Color c) { add(c.r), add(c.g), add(c.b), add(c.a); }
  void add(const Mat4& m) {
    for (float f : m.m) add(f);
  }
};

void add_material(Words& w, const Material& m) {
  w.add(&m);
  // The shader kind takes the low eight bits and must stay below 256 to keep clear of the flags.
  // Kind 2 with transparent and depth_write set gives 2 + 256 + 1024 = 1282.
  w.add(static_cast<uint64_t>(m.shader) | uint64_t{m.transparent} << 8 |
        uint64_t{m.double_sided} << 9 | uint64_t{m.depth_write} << 10);
  w.add(static_cast<float>(m.render_queue));
  for (const auto& [name, c] : m.colors()) w.add(c);
  w.add(m.emission);
  w.add(m.texture_offset.x), w.add(m.texture_offset.y);
  w.add(m.texture_scale.x), w.add(m.texture_scale.y);
  w.add(m.main_texture.get());
  // The version tells apart changed contents behind an unchanged texture pointer.
  w.add(m.main_texture ? m.main_texture->version : 0);
}

}  // namespace

// Answers false without a root, on a multisampled screen, when any item under the root is a
// particle emitter, or when the root has no items to draw.
bool GlRenderer::mark_kept(const Camera& cam) {
  const GameObject* root = cam.kept_picture.get();
  if (!root || screen_samples_ > 0) return false;
  bool any = false;
  for (const DrawItem& item : items_) {
    if (item.kept_by != root) continue;
    if (item.kind == ItemKind::Particles) return false;  // they move in every frame
    any = true;
  }
  return any;
}

// The pass is taken by value, so the changes made to it here do not reach the caller.
void GlRenderer::show_kept(Camera& cam, CameraPass pass, Engine& engine, int width, int height) {
  pass.drawing_kept = true;
  const uint32_t mask = cam.culling_mask;
  std::vector<uint32_t> from;
  Words w{&from};
  const RenderSettings& rs = engine.render_settings();
  w.add(pass.view_proj), w.add(pass.position);
  // An 800 by 600 screen adds the words 600 and 800, so a resize always redraws the picture.
  w.add(static_cast<uint64_t>(width) << 32 | static_cast<uint32_t>(height));
  w.add(rs.light_direction), w.add(rs.light_color), w.add(rs.ambient), w.add(rs.fog_color);
  w.add(rs.fog_start), w.add(rs.fog_end), w.add(static_cast<uint64_t>(rs.fog));
  bool whole_screen = false;
  // The range starts inside out, so the first corner sets both ends, and hi_x stays below lo_x
  // only if no corner was counted.
  float lo_x = 1, lo_y = 1, hi_x = -1, hi_y = -1;
  for (const DrawItem& item : items_) {
    if (!drawn_in(pass, mask, item)) continue;
    w.add(item.renderer), w.add(item.model);
    add_material(w, *item.material);
    if (item.kind == ItemKind::Mesh) {
      const Mesh& m = *mesh_of(item);
      w.add(&m), w.add(m.version);
      for (int k = 0; k < 8; ++k) {
        const Vec3 p = item.model.transform_point({k & 1 ? m.bounds_max.x : m.bounds_min.x,
                                                   k & 2 ? m.bounds_max.y : m.bounds_min.y,
                                                   k & 4 ? m.bounds_max.z : m.bounds_min.z});
        const float* a = pass.view_proj.m;
        const float cx = a[0] * p.x + a[4] * p.y + a[8] * p.z + a[12];
        const float cy = a[1] * p.x + a[5] * p.y + a[9] * p.z + a[13];
        const float cw = a[3] * p.x + a[7] * p.y + a[11] * p.z + a[15];
        // A corner at or behind the eye has no usable place on screen after the divide, so the
        // rectangle falls back to the whole screen.
        if (cw <= 1e-6f) {
          whole_screen = true;
          continue;
        }
        lo_x = std::min(lo_x, cx / cw), hi_x = std::max(hi_x, cx / cw);
        lo_y = std::min(lo_y, cy / cw), hi_y = std::max(hi_y, cy / cw);
      }
    } else {
      const auto& t = *static_cast<const TextMesh*>(item.renderer);
      w.add(static_cast<uint64_t>(std::hash<std::string>{}(text_key(t))));
      whole_screen = true;  // text has no bounds
    }
  }
  if (from != kept_.drawn_from || !kept_.target) {
    if (!kept_.target) {
      kept_.target = Texture::make("kept picture", width, height);
      kept_.target->filter_linear = false;
      kept_.target->render_target = true;
    }
    kept_.target->width = width;
    kept_.target->height = height;
    const GpuTexture* g = res_->target(kept_.target);
    if (!g) {  // drawn as ever, straight onto the screen
      pass.kept = nullptr;
      draw_items(pass, mask);
      return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, g->fbo);
    glViewport(0, 0, width, height);
    // glClear obeys the write masks, and earlier draws may have left depth or alpha writing off.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    state_ = GlState{};
    state_.keeping = true;
    // Lets bind_texture put the white texture in place of this one, should a material sample the
    // picture being drawn.
    pass.target_texture = g->texture;
    draw_items(pass, mask);
    state_ = GlState{};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    auto to_px = [](float ndc, int size, bool up) {
      const float p = (ndc * 0.5f + 0.5f) * static_cast<float>(size);
      // Rounds outward with one pixel to spare, within the screen: NDC 0.5 on a width of 800 is
      // pixel 600, giving 599 as a low edge and 601 as a high one.
      return std::clamp(static_cast<int>(up ? std::ceil(p) + 1 : std::floor(p) - 1), 0, size);
    };
    if (whole_screen || hi_x < lo_x) {
      kept_.x0 = kept_.y0 = 0, kept_.x1 = width, kept_.y1 = height;
    } else {
      kept_.x0 = to_px(lo_x, width, false), kept_.x1 = to_px(hi_x, width, true);
      kept_.y0 = to_px(lo_y, height, false), kept_.y1 = to_px(hi_y, height, true);
    }
    // Stored only once the picture is drawn, so a target that could not be had is tried again next
    // frame.
    kept_.drawn_from = std::move(from);
  }
  const GpuTexture* g = res_->find_target(*kept_.target);
  if (!kept_.program) {
    kept_.program = compile_overlay();
    if (!kept_.program) return;
    kept_.program_tex = glGetUniformLocation(kept_.program, "u_tex");
    glGenVertexArrays(1, &kept_.vao);
    glGenBuffers(1, &kept_.vbo);
    glBindVertexArray(kept_.vao);
    glBindBuffer(GL_ARRAY_BUFFER, kept_.vbo);
    // Room for four corners of two floats; the values are filled in at each overlay.
    glBufferData(GL_ARRAY_BUFFER, 8 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);
  }
  // A zero-sized screen clamps both edges to 0 and ends here, before ndc divides by the size.
  if (!g || kept_.x1 <= kept_.x0 || kept_.y1 <= kept_.y0) return;
  auto ndc = [](int px, int size) { return 2.0f * static_cast<float>(px) / size - 1.0f; };
  const float x0 = ndc(kept_.x0, width), x1 = ndc(kept_.x1, width);
  const float y0 = ndc(kept_.y0, height), y1 = ndc(kept_.y1, height);
  // Strip order: bottom left, bottom right, top left, top right.
  const float quad[8] = {x0, y0, x1, y0, x0, y1, x1, y1};
  glUseProgram(kept_.program);
  glUniform1i(kept_.program_tex, 0);
  glBindVertexArray(kept_.vao);
  glBindBuffer(GL_ARRAY_BUFFER, kept_.vbo);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof quad, quad);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, g->texture);
  // Over everything else, as its objects stand in front of what they overlap.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glEnable(GL_BLEND);
  // The picture's colour is already premultiplied. Alpha 1 replaces the screen, while glow of 0.25
  // with alpha 0 over a screen value of 0.5 gives 0.75.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  count_draw(6);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
  state_ = GlState{};
}

// Needs the GL context current. Clearing kept_ also drops the target and the stored words, so a
// later show_kept builds everything anew.
void GlRenderer::free_kept() {
  if (kept_.program) glDeleteProgram(kept_.program);
  if (kept_.vao) glDeleteVertexArrays(1, &kept_.vao);
  if (kept_.vbo) glDeleteBuffers(1, &kept_.vbo);
  kept_ = KeptPicture{};
}

}  // namespace gw::gl
