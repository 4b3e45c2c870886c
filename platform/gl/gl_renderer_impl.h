// The OpenGL renderer's inside: what one frame gathers from the scene, and how a camera draws
// it. Split over gl_renderer.cpp (frame and cameras), gl_draw.cpp (passes and mesh draws) and
// gl_sprites.cpp (text and particles).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gl/gl_renderer.h"
#include "platform/gl/gl_resources.h"
#include "platform/gl/gl_shaders.h"
#include "platform/gl/gl_text.h"
#include "platform/render.h"

namespace gw {
class Scene;
class Engine;
}  // namespace gw

namespace gw::gl {

enum class ItemKind { Mesh, Text, Particles };

// One thing to draw this frame, gathered once and shared by every camera.
struct DrawItem {
  ItemKind kind = ItemKind::Mesh;
  Renderer* renderer = nullptr;
  const Material* material = nullptr;
  Mat4 model;
  float normal[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // inverse transpose of the model's 3x3
  float model_det = 1;  // sign tells whether the object's scale mirrors it
  Vec3 centre;          // world point used for back-to-front order
  float radius = -1;    // meshes: bounding sphere about centre; negative for never culled
  uint32_t layer_bit = 1;
  bool blended = false, additive = false;
  float depth = 0;                // along the current camera's view
  uint32_t first = 0, count = 0;  // particles: index range in this camera's batch
  uint32_t instance = 0;          // meshes: slot in this camera's instance buffer
};

// A run of the draw list drawn by one call.
enum class SegmentKind { Batch, Instanced, Text, Particles };
struct Segment {
  SegmentKind kind = SegmentKind::Instanced;
  const DrawItem* item = nullptr;  // the first item of the run
  uint32_t count = 0;              // items (instanced), or indices (batch, particles)
  uint32_t first = 0;              // first instance slot, or first index
};

// Cached quads of one text mesh, rebuilt when anything that shapes them changes.
struct TextCache {
  std::string key;
  unsigned vao = 0, vbo = 0, ibo = 0;
  std::vector<TextBatch> batches;
  std::weak_ptr<Component> owner;
};

// The draw state last set, so that unchanged state is not set again.
struct GlState {
  int program = -1;
  int blend = -1;  // 0 none, 1 alpha, 2 additive
  int depth_write = -1, depth_test = -1, cull = -1, front_ccw = -1;
  unsigned texture = ~0u;
  uint64_t resource_changes = 0;
};

// What the current camera needs for every draw.
struct CameraPass {
  Mat4 view_proj;
  Vec3 position, forward, right, up;
  float view_det = 1;
  float planes[6][4] = {};      // the view volume's sides, normals pointing inward
  unsigned target_texture = 0;  // the texture being drawn into (never sampled meanwhile)
};

class GlRenderer : public RenderBackend {
 public:
  GlRenderer();
  ~GlRenderer() override;
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  void render(Scene& scene) override;
  bool read_back(Texture& t) override;
  bool render_camera_now(Scene& scene, Camera& cam,
                         const std::shared_ptr<Texture>& target) override;
  RenderStats last_frame_stats() const override { return stats_; }
  void release_unused() override;

 private:
  // gl_renderer.cpp
  // Draws the camera into the texture's target (sized as the screen when it has no size).
  bool draw_into(Camera& cam, Engine& engine, const std::shared_ptr<Texture>& tex);
  void draw_camera(Camera& cam, Engine& engine, int width, int height, unsigned target_texture);
  // gl_draw.cpp
  void gather(Scene& scene);
  void set_camera_uniforms(const CameraPass& pass, const RenderSettings& rs);
  void draw_items(const CameraPass& pass, uint32_t mask);
  // gl_batch.cpp: splits a sorted list into segments and fills the instance and batch data.
  void plan(const std::vector<DrawItem*>& list, std::vector<Segment>* out);
  void append_to_batch(const DrawItem& item);
  void upload_frame_buffers();
  void draw_segments(const std::vector<Segment>& segments, const CameraPass& pass);
  void draw_batch(const Segment& s, const CameraPass& pass);
  void free_batches();
  // Draws `count` copies of the item's mesh and material in one call, from instance slot
  // `first` on.
  void draw_meshes(const DrawItem& item, uint32_t first, uint32_t count, const CameraPass& pass);
  // `textured` false: the material has no texture of its own (see program_index).
  void use_program(ShaderKind k, bool textured = true);
  void set_state(int blend, bool depth_write, bool cull, bool front_ccw, bool depth_test = true);
  // Returns the texture bound: a camera's own target is replaced by white.
  unsigned bind_texture(unsigned tex, const CameraPass& pass);
  // `blended`: the draw blends (premultiplied colour); opaque draws ignore alpha.
  // `program`: a program_index, the one in use.
  void set_material_uniforms(int program, const Material& m, float two_sided, bool blended);
  // gl_sprites.cpp
  void build_particles(std::vector<DrawItem*>& items, const CameraPass& pass);
  // Draws `index_count` indices of the particle batch from the item's first one.
  void draw_particles(const DrawItem& item, uint32_t index_count, const CameraPass& pass);
  void draw_text(const DrawItem& item, const CameraPass& pass);
  TextCache* text_cache(const TextMesh& t);
  void free_sprites();

  bool ok_ = false;
  std::string error_;
  Program programs_[kPrograms];
  std::unique_ptr<Resources> res_;
  FontLibrary fonts_;
  GlState state_;
  uint64_t frame_ = 0;
  RenderStats stats_;           // of the frame being drawn, then of the last one drawn
  RenderStats between_frames_;  // drawn during the frame's steps, counted with the next frame
  void count_draw(uint64_t indices, uint64_t copies = 1) {
    ++stats_.draw_calls;
    stats_.triangles += indices / 3 * copies;
  }

  std::vector<DrawItem> items_;
  std::vector<DrawItem*> opaque_, blended_, particle_items_;
  std::vector<Segment> opaque_segments_, blended_segments_;
  std::vector<float> instance_data_;
  unsigned instance_vbo_ = 0;
  size_t instance_capacity_ = 0;  // bytes the buffer holds
  // Small meshes of one material, moved into world space on the CPU and drawn together.
  std::vector<Vertex> batch_vertices_;
  std::vector<uint32_t> batch_indices_;
  unsigned batch_vao_ = 0, batch_vbo_ = 0, batch_ibo_ = 0;
  size_t batch_vertex_capacity_ = 0, batch_index_capacity_ = 0;  // bytes
  const Material* material_set_[kPrograms] = {};  // last material each program was given
  Material default_material_, default_text_, default_particle_;
  std::shared_ptr<Texture> spot_;

  std::unordered_map<const TextMesh*, TextCache> texts_;
  unsigned particle_vao_ = 0, particle_vbo_ = 0, particle_ibo_ = 0;
  size_t particle_capacity_ = 0;  // quads the buffers hold
  std::vector<Vertex> particle_vertices_;
};

const Mesh* mesh_of(const DrawItem& item);
// The program a mesh with this material is drawn with (glyph and sprite kinds draw unlit).
ShaderKind mesh_shader(const Material& m);
// Small meshes are merged into the frame's batch rather than drawn on their own.
bool batchable(const DrawItem& item);

// Fills the pass's view volume sides from its view-projection matrix.
void set_view_planes(CameraPass& pass);

// Sign-aware inverse transpose of the upper 3x3 of m (column-major), for normals.
void normal_matrix(const Mat4& m, float out[9], float* det);

}  // namespace gw::gl
