/*
 * Keeps vertex arrays, textures and framebuffers in two maps keyed by the address of the mesh or
 * texture they mirror. Each lookup compares the entry's weak owner and version with the object
 * handed in, so both a changed object and a new one at a reused address are uploaded over the GL
 * names already there. A texture flagged as a render target goes through target() instead of
 * upload(), and its pixels then come from drawing. The calls need the GL context current, and
 * uploads and target creation leave their texture bound, which binding_changes_ lets a caller
 * notice. The free functions lay out the vertex and instance slots.
 */
#include "platform/gl/gl_resources.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/meshes.h"

namespace gw::gl {

namespace {
constexpr int kMipmapAbove = 64;  // texels: smaller pictures keep one level
}  // namespace

void bind_vertex_layout() {
  // Offsets are taken from the struct, but the component counts 3, 3, 2 and 4 and the float type
  // are written out, so a change to Vertex's field types has to be made here too.
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
}

void create_vertex_array(unsigned* vao, unsigned* vbo, unsigned* ibo) {
  glGenVertexArrays(1, vao);
  glGenBuffers(1, vbo);
  glGenBuffers(1, ibo);
  glBindVertexArray(*vao);
  // Attribute pointers remember the array buffer bound when they are set, so this has to come
  // before bind_vertex_layout().
  glBindBuffer(GL_ARRAY_BUFFER, *vbo);
  bind_vertex_layout();
  // The element buffer binding is stored in the vertex array, so it is made while that array is
  // still bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, *ibo);
  glBindVertexArray(0);
}

void delete_vertex_array(unsigned* vao, unsigned* vbo, unsigned* ibo) {
  if (!*vao) return;
  glDeleteVertexArrays(1, vao);
  glDeleteBuffers(1, vbo);
  glDeleteBuffers(1, ibo);
  *vao = *vbo = *ibo = 0;
}

void bind_instance_layout(uint32_t first) {
  const auto stride = static_cast<GLsizei>(kInstanceFloats * sizeof(float));
  // The start is moved by shifting the attribute pointers, so the instanced draw itself counts
  // from 0. With first = 10 the base is 10 * 25 * 4 = 1000 bytes: the model's columns start at
  // 1000, 1016, 1032 and 1048, the normal matrix's at 1064, 1076 and 1088.
  const size_t base = static_cast<size_t>(first) * kInstanceFloats * sizeof(float);
  for (int c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(4 + c);
    // A divisor of 1 steps the slot once per instance; at 0 it would step per vertex.
    glVertexAttribDivisor(4 + c, 1);
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
  }
  for (int c = 0; c < 3; ++c) {
    glEnableVertexAttribArray(8 + c);
    glVertexAttribDivisor(8 + c, 1);
    glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + (16 + c * 3) * sizeof(float)));
  }
}

// These values belong to the context, not to a vertex array, and apply only to slots whose arrays
// are disabled, as create_vertex_array leaves 4 to 10.
void set_constant_instance(const float model[16], const float normal[9]) {
  for (int c = 0; c < 4; ++c) glVertexAttrib4fv(4 + c, model + c * 4);
  for (int c = 0; c < 3; ++c) glVertexAttrib3fv(8 + c, normal + c * 3);
}

Resources::Resources() {
  const uint8_t px[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  // GL's default minifying filter expects mip levels; with only one level the texture would be
  // incomplete and not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

Resources::~Resources() {
  for (auto& [k, g] : meshes_) delete_vertex_array(&g.vao, &g.vbo, &g.ibo);
  for (auto& [k, g] : textures_) {
    glDeleteTextures(1, &g.texture);
    if (g.fbo) glDeleteFramebuffers(1, &g.fbo);
    if (g.depth) glDeleteRenderbuffers(1, &g.depth);
  }
  glDeleteTextures(1, &white_);
}

// The pointer returned leads into the map: it survives later insertions, but not the sweep() that
// erases its entry.
const GpuMesh* Resources::mesh(const std::shared_ptr<Mesh>& m) {
  if (!m || m->indices.empty() || m->vertices.empty()) return nullptr;
  GpuMesh& g = meshes_[m.get()];
  // A new mesh at the address of a freed one counts as new.
  if (g.vao && g.owner.lock() != m) g.version = 0;
  if (!g.vao) create_vertex_array(&g.vao, &g.vbo, &g.ibo);
  if (g.version != m->version) {
    // Bound first because the element buffer filled below is reached through this vertex array.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m->vertices.size() * sizeof(Vertex)),
                 m->vertices.data(), GL_STATIC_DRAW);
    // A triangle indexing past the vertices would make the driver read outside the buffer:
    // such triangles are left out (as is a last, incomplete one).
    const std::vector<uint32_t>* indices = &m->indices;
    std::vector<uint32_t> kept;
    // Integer division rounds down to full triangles: 8 indices give 6, and the mismatch alone
    // marks the list as broken.
    const size_t whole = m->indices.size() / 3 * 3;
    const auto limit = static_cast<uint32_t>(m->vertices.size());
    bool broken = whole != m->indices.size();
    for (size_t i = 0; i < whole && !broken; ++i) broken = m->indices[i] >= limit;
    if (broken) {
      meshes::append_triangles(*m, 0, false, &kept);
      indices = &kept;
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices->size() * sizeof(uint32_t)), indices->data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    // May be 0 when no triangle was kept. The version is recorded all the same, so the filtering
    // is not repeated on each call, and the mesh is reported as null.
    g.index_count = static_cast<int>(indices->size());
    g.version = m->version;
    g.owner = m;
  }
  return g.index_count > 0 ? &g : nullptr;
}

void Resources::upload(GpuTexture& g, const Texture& t) {
  ++binding_changes_;
  glBindTexture(GL_TEXTURE_2D, g.texture);
  // Widened before multiplying so large sizes do not overflow int. A 256 by 256 picture needs
  // 262144 bytes; with fewer, the fallback texel is uploaded instead.
  size_t need = static_cast<size_t>(t.width) * t.height * 4;
  bool has_pixels = t.width > 0 && t.height > 0 && t.rgba.size() >= need;
  const uint8_t fallback[4] = {255, 0, 255, 255};  // a loud colour for a texture without pixels
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (has_pixels)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.rgba.data());
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, fallback);
  // Mip levels only for pictures large enough to shimmer when seen from afar (the ground's
  // grain, the lava's crust). Every small one (64 texels or fewer each way: soft spots for
  // shadows and sparks, gradients, icons) is smooth or drawn near its own size, so bilinear
  // filtering of its one level shows it as well; and for a texture with levels a software
  // renderer's sampler works out a level of detail, and picks between two filters, for every
  // block of pixels it shades.
  bool large = t.width > kMipmapAbove || t.height > kMipmapAbove;
  // One side above 64 is enough, but both must exceed 4: 128 by 8 gets levels, 128 by 4 and 64 by
  // 64 do not.
  bool mips = has_pixels && t.mipmaps && t.filter_linear && large && t.width > 4 && t.height > 4;
  if (mips) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mips ? 1000 : 0);
  GLint mag = t.filter_linear ? GL_LINEAR : GL_NEAREST;
  GLint min = mips ? GL_LINEAR_MIPMAP_NEAREST : mag;
  GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  g.width = t.width;
  g.height = t.height;
  g.version = t.version;
}

unsigned Resources::texture(const std::shared_ptr<Texture>& t) {
  if (!t) return white_;
  if (t->render_target) {
    const GpuTexture* g = target(t);
    return g ? g->texture : white_;
  }
  GpuTexture& g = textures_[t.get()];
  if (g.texture && g.owner.lock() != t) g.version = 0;
  if (!g.texture) glGenTextures(1, &g.texture);
  // target() records the version too, so a texture that stops being a render target could look up
  // to date; the leftover framebuffer forces its own pixels to be uploaded.
  if (g.version != t->version || g.fbo) {
    if (g.fbo) {  // it was a render target before: drop the framebuffer
      glDeleteFramebuffers(1, &g.fbo);
      glDeleteRenderbuffers(1, &g.depth);
      g.fbo = g.depth = 0;
    }
    upload(g, *t);
    g.owner = t;
  }
  return g.texture;
}

const GpuTexture* Resources::target(const std::shared_ptr<Texture>& t) {
  if (!t || t->width <= 0 || t->height <= 0) return nullptr;
  GpuTexture& g = textures_[t.get()];
  bool stale = g.owner.lock() != t;
  // The version is not compared: new pixels in the Texture do not replace what a camera has drawn.
  // Only a new owner or size remakes the target.
  if (g.fbo && !stale && g.width == t->width && g.height == t->height) return &g;
  ++binding_changes_;
  // Called in the middle of drawing: the framebuffer being drawn into stays bound afterwards.
  GLint drawing_into = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing_into);
  if (!g.texture) glGenTextures(1, &g.texture);
  glBindTexture(GL_TEXTURE_2D, g.texture);
  // Null allocates storage without filling it, hence the clear further down.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width, t->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  GLint filter = t->filter_linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (!g.fbo) glGenFramebuffers(1, &g.fbo);
  if (!g.depth) glGenRenderbuffers(1, &g.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t->width, t->height);
  glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
  // Until a camera draws into it, the target shows black.
  GLfloat clear[4];
  // texture() can lead here between two draws, and the renderer skips state it believes is already
  // set, so the clear colour and write masks are saved and put back.
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  GLboolean depth_mask = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depth_mask);
  GLboolean color_mask[4];
  glGetBooleanv(GL_COLOR_WRITEMASK, color_mask);
  // glClear obeys the write masks; with depth writes off, as a blended draw may leave them, the
  // new depth buffer would keep undefined contents.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  glColorMask(color_mask[0], color_mask[1], color_mask[2], color_mask[3]);
  glDepthMask(depth_mask);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing_into));
  g.width = t->width;
  g.height = t->height;
  g.version = t->version;
  g.owner = t;
  return &g;
}

const GpuTexture* Resources::find_target(const Texture& t) const {
  // Searching with find() adds no entry for a texture that was never drawn into.
  auto it = textures_.find(&t);
  if (it == textures_.end() || !it->second.fbo) return nullptr;
  return &it->second;
}

// An entry whose address has been taken over by a newer object, and used since, has a live owner
// again and stays.
void Resources::sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.owner.expired()) {
      delete_vertex_array(&it->second.vao, &it->second.vbo, &it->second.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.texture);
      if (it->second.fbo) glDeleteFramebuffers(1, &it->second.fbo);
      if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace gw::gl
