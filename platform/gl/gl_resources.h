// GPU copies of meshes and textures, uploaded on first use and again when their version
// changes, and render targets (a texture as a framebuffer's colour, with a depth buffer).
// Entries whose mesh or texture is gone are freed by sweep().
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render.h"

namespace gw::gl {

struct GpuMesh {
  unsigned vao = 0, vbo = 0, ibo = 0;
  int index_count = 0;
  uint64_t version = 0;
  std::weak_ptr<Mesh> owner;
};

struct GpuTexture {
  unsigned texture = 0;
  unsigned fbo = 0, depth = 0;  // render targets only
  int width = 0, height = 0;
  uint64_t version = 0;
  std::weak_ptr<Texture> owner;
};

class Resources {
 public:
  Resources();
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  const GpuMesh* mesh(const std::shared_ptr<Mesh>& m);
  // The GL texture to sample; a 1x1 white one when t is null.
  unsigned texture(const std::shared_ptr<Texture>& t);
  // The framebuffer of a render target, (re)made at the texture's size.
  const GpuTexture* target(const std::shared_ptr<Texture>& t);
  // The render target holding this texture, if any.
  const GpuTexture* find_target(const Texture& t) const;
  unsigned white() const { return white_; }
  // Counts uploads and target creations, which change the bound texture behind the caller.
  uint64_t binding_changes() const { return binding_changes_; }
  void sweep();

 private:
  void upload(GpuTexture& g, const Texture& t);
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::unordered_map<const Texture*, GpuTexture> textures_;
  unsigned white_ = 0;
  uint64_t binding_changes_ = 0;
};

// Binds position, normal, uv and colour of gw::Vertex to the attribute slots 0 to 3 of the
// bound vertex array.
void bind_vertex_layout();
// Makes a vertex array reading gw::Vertex from a new array buffer (slots 0 to 3) with a new
// element buffer, and unbinds it, so later element-buffer bindings cannot change it.
void create_vertex_array(unsigned* vao, unsigned* vbo, unsigned* ibo);
// Frees what create_vertex_array made and sets the names back to 0; a 0 array is skipped.
void delete_vertex_array(unsigned* vao, unsigned* vbo, unsigned* ibo);

// Per-instance data: the model matrix (16 floats) and the normal matrix (9), column-major.
constexpr int kInstanceFloats = 25;
// Points the instance slots 4 to 10 of the bound vertex array at the bound array buffer,
// starting at instance `first`.
void bind_instance_layout(uint32_t first);
// Sets the value the instance slots take in a vertex array that has no instance data.
void set_constant_instance(const float model[16], const float normal[9]);

}  // namespace gw::gl
