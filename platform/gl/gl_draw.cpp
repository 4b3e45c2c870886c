// Gathering what to draw, and the two passes of a camera: opaque objects (grouped by shader
// and material), then blended ones back to front.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/gl/gl_renderer_impl.h"
#include "platform/scene.h"

namespace gw::gl {

void normal_matrix(const Mat4& m, float out[9], float* det) {
  // a(r, c) of the upper 3x3; the inverse transpose is the cofactor matrix over the determinant.
  auto a = [&](int r, int c) { return m.m[c * 4 + r]; };
  float cof[3][3];
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      int r1 = (r + 1) % 3, r2 = (r + 2) % 3, c1 = (c + 1) % 3, c2 = (c + 2) % 3;
      cof[r][c] = a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1);
    }
  }
  float d = a(0, 0) * cof[0][0] + a(0, 1) * cof[0][1] + a(0, 2) * cof[0][2];
  *det = d;
  float inv = std::fabs(d) > 1e-20f ? 1.0f / d : 0.0f;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) out[c * 3 + r] = cof[r][c] * inv;  // column-major
}

void GlRenderer::gather(Scene& scene) {
  items_.clear();
  for (Component* c : scene.components()) {
    auto* r = dynamic_cast<Renderer*>(c);
    if (!r || !r->is_active() || r->object().is_template()) continue;
    DrawItem item;
    item.renderer = r;
    int layer = r->object().layer();
    item.layer_bit = layer >= 0 && layer < 32 ? 1u << layer : 0u;
    const Transform& t = r->transform();
    item.model = t.local_to_world();
    if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
      if (!mr->mesh || mr->mesh->indices.empty()) continue;
      item.kind = ItemKind::Mesh;
      item.material = mr->shared_material ? mr->shared_material.get() : &default_material_;
      const Mesh& m = *mr->mesh;
      item.centre = item.model.transform_point((m.bounds_min + m.bounds_max) * 0.5f);
      normal_matrix(item.model, item.normal, &item.model_det);
    } else if (auto* tm = dynamic_cast<TextMesh*>(r)) {
      if (tm->text.empty()) continue;
      item.kind = ItemKind::Text;
      item.material = tm->shared_material ? tm->shared_material.get() : &default_text_;
      item.centre = t.position();
    } else if (auto* pe = dynamic_cast<ParticleEmitter*>(r)) {
      if (pe->alive_count() == 0) continue;
      item.kind = ItemKind::Particles;
      item.material = pe->shared_material ? pe->shared_material.get() : &default_particle_;
      item.centre = t.position();
    } else {
      continue;
    }
    const Material& mat = *item.material;
    item.additive = mat.shader == ShaderKind::Additive;
    item.blended = mat.transparent || item.additive || item.kind != ItemKind::Mesh;
    items_.push_back(item);
  }
}

void GlRenderer::set_camera_uniforms(const CameraPass& pass, const RenderSettings& rs) {
  Vec3 to_light = (-rs.light_direction).normalized();
  for (int k = 0; k < kShaderKinds; ++k) {
    const Program& p = programs_[k];
    glUseProgram(p.id);
    glUniformMatrix4fv(p.view_proj, 1, GL_FALSE, pass.view_proj.m);
    glUniform3f(p.camera_pos, pass.position.x, pass.position.y, pass.position.z);
    glUniform3f(p.light_dir, to_light.x, to_light.y, to_light.z);
    glUniform3f(p.light_color, rs.light_color.r, rs.light_color.g, rs.light_color.b);
    glUniform3f(p.ambient, rs.ambient.r, rs.ambient.g, rs.ambient.b);
    glUniform3f(p.fog_color, rs.fog_color.r, rs.fog_color.g, rs.fog_color.b);
    glUniform3f(p.fog, rs.fog_start, rs.fog_end, rs.fog ? 1.0f : 0.0f);
  }
  state_.program = -1;
}

void GlRenderer::use_program(ShaderKind k) {
  int i = shader_index(k);
  if (i < 0 || i >= kShaderKinds) i = 0;
  if (state_.program == i) return;
  glUseProgram(programs_[i].id);
  state_.program = i;
}

void GlRenderer::set_state(int blend, bool depth_write, bool cull, bool front_ccw) {
  if (state_.blend != blend) {
    if (blend == 0) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      // Shaders write premultiplied colour.
      glBlendFunc(GL_ONE, blend == 2 ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
    state_.blend = blend;
  }
  if (state_.depth_write != static_cast<int>(depth_write)) {
    glDepthMask(depth_write ? GL_TRUE : GL_FALSE);
    state_.depth_write = depth_write;
  }
  if (state_.cull != static_cast<int>(cull)) {
    if (cull)
      glEnable(GL_CULL_FACE);
    else
      glDisable(GL_CULL_FACE);
    state_.cull = cull;
  }
  if (state_.front_ccw != static_cast<int>(front_ccw)) {
    glFrontFace(front_ccw ? GL_CCW : GL_CW);
    state_.front_ccw = front_ccw;
  }
}

void GlRenderer::bind_texture(unsigned tex, const CameraPass& pass) {
  // A camera drawing into a texture cannot also sample it.
  if (tex == pass.target_texture && tex != 0) tex = res_->white();
  if (state_.texture == tex) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, tex);
  state_.texture = tex;
}

void GlRenderer::set_material_uniforms(const Program& p, const Material& m, float two_sided) {
  Color main = m.main_color();
  if (m.has_color("_TintColor")) {
    Color t = m.tint_color();
    main = {main.r * t.r, main.g * t.g, main.b * t.b, main.a * t.a};
  }
  glUniform4f(p.color, main.r, main.g, main.b, main.a);
  glUniform4f(p.uv_st, m.texture_offset.x, m.texture_offset.y, m.texture_scale.x,
              m.texture_scale.y);
  glUniform1f(p.emission, m.emission);
  glUniform1f(p.two_sided, two_sided);
  if (m.shader == ShaderKind::Ground) {
    Color c1 = m.color("_Color1"), c2 = m.color("_Color2");
    glUniform4f(p.color1, c1.r, c1.g, c1.b, c1.a);
    glUniform4f(p.color2, c2.r, c2.g, c2.b, c2.a);
  }
}

void GlRenderer::draw_items(const CameraPass& pass, uint32_t mask) {
  opaque_.clear();
  blended_.clear();
  std::vector<DrawItem*> particles;
  for (DrawItem& item : items_) {
    if (!(item.layer_bit & mask)) continue;
    item.depth = dot(item.centre - pass.position, pass.forward);
    (item.blended ? blended_ : opaque_).push_back(&item);
    if (item.kind == ItemKind::Particles) particles.push_back(&item);
  }
  std::stable_sort(opaque_.begin(), opaque_.end(), [](const DrawItem* a, const DrawItem* b) {
    const Material &ma = *a->material, &mb = *b->material;
    if (ma.render_queue != mb.render_queue) return ma.render_queue < mb.render_queue;
    if (ma.shader != mb.shader) return ma.shader < mb.shader;
    return a->material < b->material;
  });
  std::stable_sort(blended_.begin(), blended_.end(), [](const DrawItem* a, const DrawItem* b) {
    const Material &ma = *a->material, &mb = *b->material;
    if (ma.render_queue != mb.render_queue) return ma.render_queue < mb.render_queue;
    return a->depth > b->depth;
  });
  build_particles(particles, pass);
  for (DrawItem* item : opaque_) draw_mesh(*item, pass);
  for (DrawItem* item : blended_) {
    switch (item->kind) {
      case ItemKind::Mesh:
        draw_mesh(*item, pass);
        break;
      case ItemKind::Text:
        draw_text(*item, pass);
        break;
      case ItemKind::Particles:
        draw_particles(*item, pass);
        break;
    }
  }
}

void GlRenderer::draw_mesh(const DrawItem& item, const CameraPass& pass) {
  auto* mr = static_cast<MeshRenderer*>(item.renderer);
  const GpuMesh* g = res_->mesh(mr->mesh);
  if (!g) return;
  const Material& m = *item.material;
  // Text materials on plain meshes draw unlit: the glyph shader needs an atlas.
  ShaderKind kind = m.shader == ShaderKind::Text ? ShaderKind::Unlit : m.shader;
  if (kind == ShaderKind::Particle) kind = ShaderKind::Unlit;
  use_program(kind);
  const Program& p = programs_[shader_index(kind)];
  int blend = item.additive ? 2 : item.blended ? 1 : 0;
  bool depth_write = item.additive ? false : m.depth_write;
  // Outward counter-clockwise triangles stay front-facing unless view and model together
  // mirror the picture.
  bool front_ccw = pass.view_det * item.model_det > 0;
  set_state(blend, depth_write, !m.double_sided, front_ccw);
  bind_texture(res_->texture(m.main_texture), pass);
  glUniformMatrix4fv(p.model, 1, GL_FALSE, item.model.m);
  glUniformMatrix3fv(p.normal_mat, 1, GL_FALSE, item.normal);
  set_material_uniforms(p, m, m.double_sided ? 1.0f : 0.0f);
  glBindVertexArray(g->vao);
  glDrawElements(GL_TRIANGLES, g->index_count, GL_UNSIGNED_INT, nullptr);
}

}  // namespace gw::gl
