// Text meshes (cached quads per mesh, one draw per glyph atlas; a run of neighbours drawn
// together through the frame's batch) and particles (camera-facing quads of every emitter in one
// dynamic buffer, rebuilt for each camera).
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>

#include "platform/gl/gl_renderer_impl.h"

namespace gw::gl {
namespace {

const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
const float kIdentity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Everything that changes a text mesh's quads.
std::string text_key(const TextMesh& t) {
  // The text goes last, after fixed numeric fields, so a '|' inside it cannot be mistaken for a
  // separator and a long string never has to fit in buf.
  char buf[160];
  std::snprintf(buf, sizeof buf, "%d|%g|%g,%g,%g,%g|%d|%d|%d|%g|", t.font_size, t.character_size,
                t.color.r, t.color.g, t.color.b, t.color.a, t.rich_text ? 1 : 0, t.bold ? 1 : 0,
                static_cast<int>(t.alignment), t.line_spacing);
  return buf + t.text;
}

void upload_atlas(FontAtlas& a) {
  glGenTextures(1, &a.texture);
  glBindTexture(GL_TEXTURE_2D, a.texture);
  // The bitmap is one byte per pixel with no padding between rows, which alignment 1 tells GL to
  // expect at any width.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, a.width, a.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               a.pixels.data());
  // The texture has no mipmaps. GL's default minifying filter expects them and would leave it
  // incomplete, so a plain linear filter is set.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

TextCache* GlRenderer::text_cache(const TextMesh& t) {
  // The cache is keyed by the mesh's address, and a new mesh can reuse the address of a destroyed
  // one. The owner test below compares control blocks: when neither weak pointer orders before the
  // other, both belong to the same object. An entry is reused only if owner and key both match. A
  // new entry has no vao and falls through to the layout.
  TextCache& c = texts_[&t];
  std::string key = text_key(t);
  std::weak_ptr<Component> me = const_cast<TextMesh&>(t).weak_from_this();
  bool same_owner = !c.owner.owner_before(me) && !me.owner_before(c.owner);
  if (c.vao && same_owner && c.key == key) return &c;
  TextGeometry geo = layout_text(fonts_, t);
  if (!c.vao) create_vertex_array(&c.vao, &c.vbo, &c.ibo);
  glBindVertexArray(c.vao);
  glBindBuffer(GL_ARRAY_BUFFER, c.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geo.vertices.size() * sizeof(Vertex)),
               geo.vertices.data(), GL_STATIC_DRAW);
  // The element buffer binding is part of the vertex array's state, so this must run while c.vao
  // is bound. Unbinding it afterwards keeps later index buffer binds from altering this mesh.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(geo.indices.size() * sizeof(uint32_t)), geo.indices.data(),
               GL_STATIC_DRAW);
  glBindVertexArray(0);
  // Atlases are shared between meshes, so one is uploaded when a laid-out mesh first needs it and
  // then keeps its texture.
  for (TextBatch& b : geo.batches)
    if (b.atlas && !b.atlas->texture) upload_atlas(*b.atlas);
  // upload_atlas binds textures directly, behind the back of the cached binding. A value that
  // matches no real texture forces the next bind_texture to bind again.
  state_.texture = ~0u;
  c.batches = std::move(geo.batches);
  // The CPU copies stay because plan_text_run transforms them into the shared batch, while
  // draw_text uses the mesh's own buffers.
  c.vertices = std::move(geo.vertices);
  c.indices = std::move(geo.indices);
  c.key = std::move(key);
  c.owner = me;
  return &c;
}

namespace {

// Seen from behind, the text is mirrored about its own vertical axis so that it still reads
// left to right instead of showing its letters back to front.
Mat4 text_model(const DrawItem& item, const CameraPass& pass) {
  Mat4 model = item.model;
  // Text faces local -z. With an identity model at the origin, front is (0,0,-1): a camera at z =
  // -5 gives a dot product of 5 and leaves the model alone, one at z = 5 gives -5. The loop then
  // negates the first column, the local x axis.
  Vec3 front = -model.transform_dir({0, 0, 1});
  if (dot(front, pass.position - item.centre) < 0)
    for (int r = 0; r < 3; ++r) model.m[r] = -model.m[r];
  return model;
}

}  // namespace

void GlRenderer::plan_text_run(const std::vector<DrawItem*>& list, size_t begin, size_t end,
                               const CameraPass& pass, std::vector<Segment>* out) {
  // Each mesh's quads in world space, then one index range per atlas in the order the atlases
  // first appear (as within one mesh, glyphs of different atlases are assumed not to overlap).
  struct Placed {
    const TextCache* cache;
    uint32_t base;
  };
  // These entries hold pointers into texts_ while later text_cache calls may add to it, so that
  // container must not move its elements when it grows.
  std::vector<Placed> placed;
  std::vector<const FontAtlas*> atlases;
  for (size_t k = begin; k < end; ++k) {
    const DrawItem& item = *list[k];
    const TextCache* c = text_cache(*static_cast<const TextMesh*>(item.renderer));
    // A mesh with no quads, including any mesh when no font could be read, adds nothing to the
    // run.
    if (c->batches.empty()) continue;
    const Mat4 model = text_model(item, pass);
    const Color colour = material_colour(*item.material);
    // The base is taken before this mesh's vertices are appended. With 8 vertices already in the
    // batch, the mesh's index 2 becomes 10 below.
    placed.push_back({c, static_cast<uint32_t>(batch_vertices_.size())});
    for (const Vertex& v : c->vertices) {
      Vertex w = v;
      w.position = model.transform_point(v.position);
      w.color = tinted(v.color, colour);
      batch_vertices_.push_back(w);
    }
    for (const TextBatch& b : c->batches)
      if (std::find(atlases.begin(), atlases.end(), b.atlas) == atlases.end())
        atlases.push_back(b.atlas);
  }
  for (const FontAtlas* atlas : atlases) {
    Segment s;
    s.kind = SegmentKind::TextBatch;
    // The first item stands for the whole run: draw_text_batch takes the material and the additive
    // flag from it, so the caller must group only items that agree on these. Colours may differ,
    // as they are already in the vertices.
    s.item = list[begin];
    s.atlas = atlas;
    s.first = static_cast<uint32_t>(batch_indices_.size());
    for (const Placed& p : placed)
      for (const TextBatch& b : p.cache->batches)
        if (b.atlas == atlas)
          for (uint32_t i = b.first_index; i < b.first_index + b.index_count; ++i)
            batch_indices_.push_back(p.cache->indices[i] + p.base);
    s.count = static_cast<uint32_t>(batch_indices_.size()) - s.first;
    out->push_back(s);
  }
}

void GlRenderer::draw_text_batch(const Segment& s, const CameraPass& pass) {
  if (s.count == 0 || !s.atlas) return;
  use_program(ShaderKind::Text);
  set_state(s.item->additive ? 2 : 1, false, false, true);
  const int program = program_index(ShaderKind::Text, true);
  set_material_uniforms(program, *s.item->material, 1.0f, true);
  // plan_text_run has already tinted the vertices with each item's material colour, so the program
  // must not tint them a second time.
  set_colour_baked(program);
  glBindVertexArray(batch_vao_);
  // The batch's vertices are in world space, so the model matrix is the identity.
  set_constant_instance(kIdentity, kIdentity3);
  bind_texture(s.atlas->texture, pass);
  // The last argument is a byte offset, and an index takes 4 bytes: first = 12 starts at byte 48.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(s.count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(s.first) * 4));
  count_draw(s.count);
}

void GlRenderer::draw_text(const DrawItem& item, const CameraPass& pass) {
  const auto& t = *static_cast<const TextMesh*>(item.renderer);
  if (!fonts_.available()) return;  // the library has said so once
  TextCache* c = text_cache(t);
  if (c->batches.empty()) return;
  use_program(ShaderKind::Text);
  set_state(item.additive ? 2 : 1, false, false, true, item.material->depth_test);
  set_material_uniforms(program_index(ShaderKind::Text, true), *item.material, 1.0f, true);
  glBindVertexArray(c->vao);
  const Mat4 model = text_model(item, pass);
  // These quads are in the mesh's local space, so unlike a batch they need the model matrix,
  // mirrored when seen from behind.
  set_constant_instance(model.m, kIdentity3);
  for (const TextBatch& b : c->batches) {
    bind_texture(b.atlas->texture, pass);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.index_count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(b.first_index) * 4));
    count_draw(b.index_count);
  }
}

void GlRenderer::build_particles(std::vector<DrawItem*>& items, const CameraPass& pass) {
  particle_vertices_.clear();
  size_t quads = 0;
  const Vec3 n = -pass.forward;
  for (DrawItem* item : items) {
    const auto& pe = *static_cast<const ParticleEmitter*>(item->renderer);
    bool local = pe.space == SimulationSpace::Local;
    // Each emitter's index range is written back into its item, 6 indices per particle. After an
    // emitter with 3 particles, one with 2 gets first = 18 and count = 12. The ranges hold until
    // the next call, which rebuilds the buffer for another camera.
    item->first = static_cast<uint32_t>(quads * 6);
    for (const Particle& p : pe.particles()) {
      // Particles simulated in local space follow the emitter's model matrix; the others are
      // already in world space. The matrix moves the centre but does not scale the particle's
      // size.
      Vec3 c = local ? item->model.transform_point(p.position) : p.position;
      float h = p.size * 0.5f;
      Vec3 r = pass.right * h, u = pass.up * h;
      particle_vertices_.push_back({c - r - u, n, {0, 0}, p.color});
      particle_vertices_.push_back({c + r - u, n, {1, 0}, p.color});
      particle_vertices_.push_back({c + r + u, n, {1, 1}, p.color});
      particle_vertices_.push_back({c - r + u, n, {0, 1}, p.color});
      ++quads;
    }
    item->count = static_cast<uint32_t>(quads * 6) - item->first;
  }
  // The items have their zero counts by now, so nothing is left to upload.
  if (quads == 0) return;
  if (!particle_vao_) create_vertex_array(&particle_vao_, &particle_vbo_, &particle_ibo_);
  glBindVertexArray(particle_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, particle_vbo_);
  // Capacity counts quads and starts at 256: 300 quads give 512, that is 2048 vertices and 3072
  // indices.
  if (quads > particle_capacity_) {
    // Grows by doubling; the index pattern of quads never changes, so it is written here only.
    size_t cap = particle_capacity_ ? particle_capacity_ : 256;
    while (cap < quads) cap *= 2;
    std::vector<uint32_t> idx;
    idx.reserve(cap * 6);
    // Quad 1 starts at vertex 4 and gets 4, 5, 6, 4, 6, 7, matching the corner order pushed above.
    for (uint32_t q = 0; q < cap; ++q) {
      uint32_t v = q * 4;
      idx.insert(idx.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)),
                 idx.data(), GL_STATIC_DRAW);
    particle_capacity_ = cap;
  }
  // Orphan the old storage so the driver need not wait for the previous draw.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particle_capacity_ * 4 * sizeof(Vertex)),
               nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0,
                  static_cast<GLsizeiptr>(particle_vertices_.size() * sizeof(Vertex)),
                  particle_vertices_.data());
  glBindVertexArray(0);
}

void GlRenderer::draw_particles(const DrawItem& item, uint32_t index_count,
                                const CameraPass& pass) {
  // The count comes separately from item.count. Emitter ranges lie end to end in the buffer, so a
  // larger count runs on into the following emitters and draws them with this item's material.
  if (index_count == 0 || !particle_vao_) return;
  const Material& m = *item.material;
  use_program(ShaderKind::Particle);
  set_state(item.additive ? 2 : 1, false, false, true);
  // A material without a texture of its own uses spot_.
  bind_texture(res_->texture(m.main_texture ? m.main_texture : spot_), pass);
  set_material_uniforms(program_index(ShaderKind::Particle, true), m, 1.0f, true);
  glBindVertexArray(particle_vao_);
  set_constant_instance(kIdentity, kIdentity3);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(item.first) * 4));
  count_draw(index_count);
}

void GlRenderer::free_sprites() {
  for (auto& [k, c] : texts_) delete_vertex_array(&c.vao, &c.vbo, &c.ibo);
  // Clearing the cache goes together with zeroing the atlas textures below. A surviving entry
  // would be returned early by text_cache, and its atlas would never be uploaded again.
  texts_.clear();
  for (FontAtlas* a : fonts_.atlases()) {
    if (a->texture) glDeleteTextures(1, &a->texture);
    a->texture = 0;
  }
  delete_vertex_array(&particle_vao_, &particle_vbo_, &particle_ibo_);
}

}  // namespace gw::gl
