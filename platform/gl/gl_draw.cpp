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
  for (Renderer* r : scene.renderers()) {
    if (!r->is_active()) continue;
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
      // The sphere around the bounds, grown by the largest axis scale.
      float s2 = 0;
      for (int c = 0; c < 3; ++c) {
        const float* col = item.model.m + c * 4;
        s2 = std::max(s2, col[0] * col[0] + col[1] * col[1] + col[2] * col[2]);
      }
      item.radius = ((m.bounds_max - m.bounds_min) * 0.5f).length() * std::sqrt(s2);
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
  for (int k = 0; k < kPrograms; ++k) {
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

void GlRenderer::use_program(ShaderKind k, bool textured) {
  int i = program_index(k, textured);
  if (state_.program == i) return;
  glUseProgram(programs_[i].id);
  state_.program = i;
}

void GlRenderer::set_state(int blend, bool depth_write, bool cull, bool front_ccw,
                           bool depth_test) {
  if (state_.depth_test != static_cast<int>(depth_test)) {
    if (depth_test)
      glEnable(GL_DEPTH_TEST);
    else
      glDisable(GL_DEPTH_TEST);
    state_.depth_test = depth_test;
  }
  if (state_.blend != blend) {
    if (blend == 0) {
      glDisable(GL_BLEND);
      // Opaque surfaces keep the alpha the camera cleared to, so pictures read back whole even
      // where a texture has transparent texels.
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    } else {
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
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

unsigned GlRenderer::bind_texture(unsigned tex, const CameraPass& pass) {
  // A camera drawing into a texture cannot also sample it.
  if (tex == pass.target_texture && tex != 0) tex = res_->white();
  if (state_.texture == tex && state_.resource_changes == res_->binding_changes()) return tex;
  state_.resource_changes = res_->binding_changes();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, tex);
  state_.texture = tex;
  return tex;
}

Color tinted(Color c, Color by) { return {c.r * by.r, c.g * by.g, c.b * by.b, c.a * by.a}; }

Color material_colour(const Material& m) {
  const Color main = m.main_color();
  return m.has_color("_TintColor") ? tinted(main, m.tint_color()) : main;
}

void GlRenderer::set_colour_baked(int k) {
  glUniform4f(programs_[k].color, 1, 1, 1, 1);
  material_set_[k] = nullptr;  // the next draw of this program sets its material's colour again
}

void GlRenderer::set_material_uniforms(int k, const Material& m, float two_sided, bool blended) {
  if (material_set_[k] == &m) return;  // materials do not change while a frame is drawn
  material_set_[k] = &m;
  const Program& p = programs_[k];
  glUniform1f(p.blended, blended ? 1.0f : 0.0f);
  const Color main = material_colour(m);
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

namespace {

// Whether the item's bounding sphere lies wholly outside one side of the view volume.
bool outside(const CameraPass& pass, const DrawItem& item) {
  if (item.radius < 0) return false;
  const Vec3 c = item.centre;
  for (const auto& p : pass.planes)
    if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -item.radius) return true;
  return false;
}

}  // namespace

void set_view_planes(CameraPass& pass) {
  // Rows of the view-projection matrix added and subtracted give the six sides.
  const float* m = pass.view_proj.m;
  auto row = [m](int r, int c) { return m[c * 4 + r]; };
  for (int i = 0; i < 6; ++i) {
    int axis = i / 2;
    float sign = i % 2 ? -1.0f : 1.0f;
    float* p = pass.planes[i];
    for (int c = 0; c < 4; ++c) p[c] = row(3, c) + sign * row(axis, c);
    float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
    if (len > 0)
      for (int c = 0; c < 4; ++c) p[c] /= len;
  }
}

void GlRenderer::draw_items(const CameraPass& pass, uint32_t mask) {
  opaque_.clear();
  blended_.clear();
  particle_items_.clear();
  covers_.clear();
  for (const DrawItem& item : items_) {
    Cover c;
    if ((item.layer_bit & mask) && find_cover(pass, item, &c)) covers_.push_back(c);
  }
  auto hidden = [this](const DrawItem& item) {
    for (const Cover& c : covers_)
      if (hidden_by(c, item)) return true;
    return false;
  };
  for (DrawItem& item : items_) {
    if (!(item.layer_bit & mask) || outside(pass, item)) continue;
    if (!covers_.empty() && hidden(item)) continue;
    item.depth = dot(item.centre - pass.position, pass.forward);
    (item.blended ? blended_ : opaque_).push_back(&item);
  }
  std::stable_sort(opaque_.begin(), opaque_.end(), [](const DrawItem* a, const DrawItem* b) {
    const Material &ma = *a->material, &mb = *b->material;
    if (ma.render_queue != mb.render_queue) return ma.render_queue < mb.render_queue;
    if (ma.shader != mb.shader) return ma.shader < mb.shader;
    if (batchable(*a) != batchable(*b)) return batchable(*a);
    if (batchable(*a)) {
      // One batch holds all those alike but for their colours, whatever their meshes: nearest
      // first, so that the depth test turns away the pixels they hide before their shading runs.
      if (batch_order(ma, mb)) return true;
      if (batch_order(mb, ma)) return false;
      return a->depth < b->depth;
    }
    if (a->material != b->material) return a->material < b->material;
    if (mesh_of(*a) != mesh_of(*b)) return mesh_of(*a) < mesh_of(*b);
    return (a->model_det > 0) < (b->model_det > 0);
  });
  std::stable_sort(blended_.begin(), blended_.end(), [](const DrawItem* a, const DrawItem* b) {
    const Material &ma = *a->material, &mb = *b->material;
    if (ma.render_queue != mb.render_queue) return ma.render_queue < mb.render_queue;
    return a->depth > b->depth;
  });
  // Particles are gathered in drawing order, so neighbouring emitters of one material have
  // neighbouring ranges and draw together.
  for (DrawItem* item : blended_)
    if (item->kind == ItemKind::Particles) particle_items_.push_back(item);
  build_particles(particle_items_, pass);
  instance_data_.clear();
  batch_vertices_.clear();
  batch_indices_.clear();
  plan(opaque_, pass, &opaque_segments_);
  plan(blended_, pass, &blended_segments_);
  upload_frame_buffers();
  draw_segments(opaque_segments_, pass);
  draw_segments(blended_segments_, pass);
}

ShaderKind mesh_shader(const Material& m) {
  // The glyph shader needs an atlas and the sprite one camera-facing quads.
  if (m.shader == ShaderKind::Text || m.shader == ShaderKind::Particle) return ShaderKind::Unlit;
  return m.shader;
}

void GlRenderer::draw_meshes(const DrawItem& item, uint32_t first, uint32_t count,
                             const CameraPass& pass) {
  auto* mr = static_cast<MeshRenderer*>(item.renderer);
  const GpuMesh* g = res_->mesh(mr->mesh);
  if (!g) return;
  const Material& m = *item.material;
  ShaderKind kind = mesh_shader(m);
  int blend = item.additive ? 2 : item.blended ? 1 : 0;
  bool depth_write = item.additive ? false : m.depth_write;
  // Outward counter-clockwise triangles stay front-facing unless view and model together
  // mirror the picture.
  bool front_ccw = pass.view_det * item.model_det > 0;
  set_state(blend, depth_write, !m.double_sided, front_ccw, m.depth_test);
  bool textured = bind_texture(res_->texture(m.main_texture), pass) != res_->white();
  use_program(kind, textured);
  set_material_uniforms(program_index(kind, textured), m, m.double_sided ? 1.0f : 0.0f, blend != 0);
  glBindVertexArray(g->vao);
  glBindBuffer(GL_ARRAY_BUFFER, instance_vbo_);
  bind_instance_layout(first);
  glDrawElementsInstanced(GL_TRIANGLES, g->index_count, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
  count_draw(static_cast<uint64_t>(g->index_count), count);
}

}  // namespace gw::gl
