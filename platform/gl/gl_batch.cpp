// Turning a sorted draw list into as few draw calls as it allows. Neighbouring small meshes
// whose materials differ at most in colour are moved into world space on the CPU, each vertex
// taking its material's colour, and drawn as one batch (the software rasteriser pays a fixed
// price per drawn object, far more than the copy costs); larger meshes shared by neighbours are
// drawn instanced; neighbouring text meshes go into the batch too, one draw per glyph atlas;
// particles keep their own draws.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "platform/gl/gl_renderer_impl.h"
#include "platform/meshes.h"

namespace gw::gl {
namespace {

constexpr size_t kBatchVertices = 600;  // meshes up to this size are batched

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
const float kIdentity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Only b is checked for kind and size, because plan() has already found a to be a large mesh. The
// determinant signs must agree since one draw call has one front-face setting, so a mirrored copy
// needs its own.
bool same_instanced(const DrawItem& a, const DrawItem& b) {
  return b.kind == ItemKind::Mesh && !batchable(b) && a.material == b.material &&
         mesh_of(a) == mesh_of(b) && (a.model_det > 0) == (b.model_det > 0);
}

// Grows a stream buffer by doubling and refills it; the old storage is orphaned so the driver
// need not wait for draws still using it.
void refill(GLenum target, unsigned buffer, size_t* capacity, const void* data, size_t bytes) {
  glBindBuffer(target, buffer);
  if (bytes > *capacity) {
    // Doubles from 64 KiB, so 100,000 bytes get 131,072. The capacity never shrinks, so later
    // frames of similar size ask for the same allocation.
    size_t cap = *capacity ? *capacity : 64 * 1024;
    while (cap < bytes) cap *= 2;
    *capacity = cap;
  }
  glBufferData(target, static_cast<GLsizeiptr>(*capacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace

const Mesh* mesh_of(const DrawItem& item) {
  return static_cast<const MeshRenderer*>(item.renderer)->mesh.get();
}

bool batchable(const DrawItem& item) {
  return item.kind == ItemKind::Mesh && mesh_of(item)->vertices.size() <= kBatchVertices;
}

namespace {

// Everything of a material a draw sets but its colour. The ground's two colours are uniforms
// of their own, so a ground material is alike only to itself.
auto draw_state(const Material& m) {
  return std::make_tuple(m.shader, m.shader == ShaderKind::Ground ? &m : nullptr,
                         m.main_texture.get(), m.transparent, m.double_sided, m.depth_write,
                         m.render_queue, m.emission, m.texture_offset.x, m.texture_offset.y,
                         m.texture_scale.x, m.texture_scale.y);
}

}  // namespace

bool same_but_colour(const Material& a, const Material& b) {
  return &a == &b || draw_state(a) == draw_state(b);
}

bool batch_order(const Material& a, const Material& b) { return draw_state(a) < draw_state(b); }

void GlRenderer::plan(const std::vector<DrawItem*>& list, const CameraPass& pass,
                      std::vector<Segment>* out) {
  out->clear();
  for (size_t i = 0; i < list.size();) {
    const DrawItem& item = *list[i];
    size_t j = i + 1;
    Segment s;
    s.item = &item;
    if (item.kind == ItemKind::Text) {
      while (j < list.size() && list[j]->kind == ItemKind::Text &&
             list[j]->additive == item.additive &&
             same_but_colour(*list[j]->material, *item.material))
        ++j;
      if (j - i > 1 && fonts_.available()) {
        plan_text_run(list, i, j, pass, out);
        i = j;
        continue;
      }
      j = i + 1;
      s.kind = SegmentKind::Text;
    } else if (item.kind == ItemKind::Particles) {
      s.kind = SegmentKind::Particles;
      s.first = item.first;
      s.count = item.count;
      while (j < list.size() && list[j]->kind == ItemKind::Particles &&
             list[j]->material == item.material && list[j]->first == s.first + s.count)
        s.count += list[j++]->count;
    } else if (batchable(item)) {
      s.kind = SegmentKind::Batch;
      s.first = static_cast<uint32_t>(batch_indices_.size());
      append_to_batch(item);
      while (j < list.size() && batchable(*list[j]) &&
             same_but_colour(*list[j]->material, *item.material))
        append_to_batch(*list[j++]);
      s.count = static_cast<uint32_t>(batch_indices_.size()) - s.first;
    } else {
      s.kind = SegmentKind::Instanced;
      while (j < list.size() && same_instanced(item, *list[j])) ++j;
      s.first = static_cast<uint32_t>(instance_data_.size() / kInstanceFloats);
      s.count = static_cast<uint32_t>(j - i);
      for (size_t k = i; k < j; ++k) {
        const DrawItem& it = *list[k];
        instance_data_.insert(instance_data_.end(), it.model.m, it.model.m + 16);
        instance_data_.insert(instance_data_.end(), it.normal, it.normal + 9);
      }
    }
    out->push_back(s);
    i = j;
  }
}

void GlRenderer::append_to_batch(const DrawItem& item) {
  const std::shared_ptr<Mesh>& mesh = static_cast<const MeshRenderer*>(item.renderer)->mesh;
  const Mesh& m = *mesh;
  const auto base = static_cast<uint32_t>(batch_vertices_.size());
  const Color colour = material_colour(*item.material);
  BatchedMesh& kept = batched_[item.renderer];
  kept.frame = frame_;
  // Compared bit for bit: equal inputs give the same vertices as moving them again would.
  if (kept.mesh.lock() != mesh || kept.version != m.version || kept.colour != colour ||
      std::memcmp(kept.model.m, item.model.m, sizeof item.model.m) != 0) {
    kept.mesh = mesh;
    kept.version = m.version;
    kept.colour = colour;
    kept.model = item.model;
    kept.vertices.clear();
    const float* n = item.normal;
    for (const Vertex& v : m.vertices) {
      Vertex w = v;
      w.position = item.model.transform_point(v.position);
      w.color = tinted(v.color, colour);
      Vec3 nn{n[0] * v.normal.x + n[3] * v.normal.y + n[6] * v.normal.z,
              n[1] * v.normal.x + n[4] * v.normal.y + n[7] * v.normal.z,
              n[2] * v.normal.x + n[5] * v.normal.y + n[8] * v.normal.z};
      w.normal = nn.normalized();
      kept.vertices.push_back(w);
    }
  }
  batch_vertices_.insert(batch_vertices_.end(), kept.vertices.begin(), kept.vertices.end());
  meshes::append_triangles(m, base, item.model_det < 0, &batch_indices_);
}

void GlRenderer::forget_unused_batched() {
  for (auto it = batched_.begin(); it != batched_.end();) {
    if (frame_ - it->second.frame > 300)
      it = batched_.erase(it);
    else
      ++it;
  }
}

void GlRenderer::upload_frame_buffers() {
  if (!instance_data_.empty()) {
    if (!instance_vbo_) glGenBuffers(1, &instance_vbo_);
    refill(GL_ARRAY_BUFFER, instance_vbo_, &instance_capacity_, instance_data_.data(),
           instance_data_.size() * sizeof(float));
  }
  if (batch_indices_.empty()) return;
  if (!batch_vao_) create_vertex_array(&batch_vao_, &batch_vbo_, &batch_ibo_);
  // The index buffer binding belongs to the bound vertex array, so the batch's own must be bound
  // before the index refill; otherwise whichever array was bound would be left pointing at this
  // buffer.
  glBindVertexArray(batch_vao_);
  refill(GL_ARRAY_BUFFER, batch_vbo_, &batch_vertex_capacity_, batch_vertices_.data(),
         batch_vertices_.size() * sizeof(Vertex));
  refill(GL_ELEMENT_ARRAY_BUFFER, batch_ibo_, &batch_index_capacity_, batch_indices_.data(),
         batch_indices_.size() * sizeof(uint32_t));
  glBindVertexArray(0);
}

void GlRenderer::draw_segments(const std::vector<Segment>& segments, const CameraPass& pass) {
  for (const Segment& s : segments) {
    switch (s.kind) {
      case SegmentKind::Batch:
        draw_batch(s, pass);
        break;
      case SegmentKind::Instanced:
        draw_meshes(*s.item, s.first, s.count, pass);
        break;
      case SegmentKind::Text:
        draw_text(*s.item, pass);
        break;
      case SegmentKind::TextBatch:
        draw_text_batch(s, pass);
        break;
      case SegmentKind::Particles:
        draw_particles(*s.item, s.count, pass);
        break;
    }
  }
}

void GlRenderer::draw_batch(const Segment& s, const CameraPass& pass) {
  if (s.count == 0) return;
  const Material& m = *s.item->material;
  ShaderKind kind = mesh_shader(m);
  int blend = s.item->additive ? 2 : s.item->blended ? 1 : 0;
  bool depth_write = s.item->additive ? false : m.depth_write;
  // Placements are baked in and mirrored ones turned back, so only the view decides.
  set_state(blend, depth_write, !m.double_sided, pass.view_det > 0, m.depth_test);
  bool textured = bind_texture(res_->texture(m.main_texture), pass) != res_->white();
  use_program(kind, textured);
  const int program = program_index(kind, textured);
  set_material_uniforms(program, m, m.double_sided ? 1.0f : 0.0f, blend != 0);
  set_colour_baked(program);
  glBindVertexArray(batch_vao_);
  set_constant_instance(kIdentity, kIdentity3);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(s.first) * 4));
  count_draw(s.count);
}

void GlRenderer::free_batches() {
  if (instance_vbo_) glDeleteBuffers(1, &instance_vbo_);
  instance_vbo_ = 0;
  delete_vertex_array(&batch_vao_, &batch_vbo_, &batch_ibo_);
}

}  // namespace gw::gl
