// What the game draws with: meshes, textures, materials, renderers, cameras, text and
// particles. The engine core holds all state; a render backend (OpenGL, or none when headless)
// draws it. Particles are simulated here so that headless runs count them honestly.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/physics.h"

namespace gw {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Color color = Color::white();  // per-vertex tint, multiplied with the material colour
};

struct Mesh {
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside
  uint64_t version = 1;           // bump after editing so the backend re-uploads
  Vec3 bounds_min, bounds_max;
  void recompute_bounds();
};

struct Texture {
  std::string name;
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, row 0 at the bottom
  bool filter_linear = true;
  // Smaller copies for drawing it from afar. A picture always seen at about its own size or
  // larger is drawn as well without, and cheaper: a software renderer's sampler then works out
  // no level of detail.
  bool mipmaps = true;
  bool repeat = true;
  bool render_target = false;  // filled by Camera::render_once_to
  uint64_t version = 1;
  static std::shared_ptr<Texture> make(std::string name, int w, int h);
  void set_pixel(int x, int y, Color c);
  Color pixel(int x, int y) const;
};

enum class ShaderKind {
  Lit,       // directional light, ambient, fog
  Unlit,     // colour times texture, fog
  Ground,    // lit, _Color1 at the plane's rear edge blended to _Color2 at its front (along x)
  Additive,  // glowing: added to what is behind
  Text,      // glyph atlas, vertex colours
  Particle,  // camera-facing sprites, vertex colours
};

class Material {
 public:
  std::string name;
  ShaderKind shader = ShaderKind::Lit;
  bool transparent = false;  // alpha blended, drawn after opaque objects, back to front
  bool double_sided = false;
  bool depth_write = true;
  // Off: drawn over whatever is already on screen (labels that must stay readable above the
  // scene); give such materials a later render_queue so that they draw after what they cover.
  bool depth_test = true;
  int render_queue = 0;  // higher draws later within its pass
  std::shared_ptr<Texture> main_texture;
  Vec2 texture_offset;
  Vec2 texture_scale{1, 1};
  float emission = 0.0f;  // added light, for glowing surfaces

  // Named colours: "_Color" (main), "_TintColor" (tint), "_Color1" and "_Color2" (ground).
  Color color(const std::string& prop) const;
  void set_color(const std::string& prop, Color c) { colors_[prop] = c; }
  bool has_color(const std::string& prop) const { return colors_.count(prop) > 0; }
  Color main_color() const { return color("_Color"); }
  void set_main_color(Color c) { set_color("_Color", c); }
  Color tint_color() const { return color("_TintColor"); }
  void set_tint_color(Color c) { set_color("_TintColor", c); }
  const std::map<std::string, Color>& colors() const { return colors_; }

 private:
  std::map<std::string, Color> colors_;
};

// Base of everything drawn: an enabled flag and a material. material() gives this renderer its
// own copy on first use, so that changing it changes only this object.
class Renderer : public Component {
 public:
  std::shared_ptr<Material> shared_material;
  bool cast_shadows = false;
  Material& material();
  void copy_extra_from(const Component& src) override;
  void visit_fields(FieldVisitor& v) override;

 private:
  bool owns_material_ = false;
};

class MeshRenderer : public Renderer {
  GW_COMPONENT(MeshRenderer)
 public:
  std::shared_ptr<Mesh> mesh;
  // The mesh is an opaque screen that fills its bounds in its own flat xy plane (an opaque
  // material that writes depth): while it covers the whole view, whatever lies wholly behind
  // its plane cannot show and is not drawn. Copied with the mesh, as part of what is drawn.
  bool hides_behind = false;
  void copy_extra_from(const Component& src) override;
};

enum class TextAlign { Left, Center, Right };
const EnumNames& enum_names(TextAlign);  // "left", "center", "right"

// Text laid out in the world, in the object's xy plane facing -z (readable from a camera in front).
class TextMesh : public Renderer {
  GW_COMPONENT(TextMesh)
 public:
  std::string text;
  int font_size = 48;           // glyph resolution in pixels
  float character_size = 0.1f;  // world units per font_size pixels / 10
  Color color = Color::white();
  bool rich_text = true;  // <b>, <size=N>, <color=#RRGGBB> and <color=#RRGGBBAA>
  bool bold = false;
  TextAlign alignment = TextAlign::Center;
  float line_spacing = 1.0f;
  void visit_fields(FieldVisitor& v) override;
};

// One run of text with one style, from parsing rich-text markup.
struct TextRun {
  std::string text;
  Color color;
  float size = 1.0f;  // relative to the mesh's font size
  bool bold = false;
};
// Parses the tags <b>, </b>, <size=N>, </size>, <color=#RRGGBB>, <color=#RRGGBBAA>, </color>.
// Unknown or malformed tags are kept as literal text. base_size is the mesh's font size.
std::vector<TextRun> parse_rich_text(const std::string& text, Color base, int base_size);

enum class SimulationSpace { World, Local };
const EnumNames& enum_names(SimulationSpace);  // "world", "local"

struct Particle {
  Vec3 position;  // world or local, by the emitter's space
  Vec3 velocity;
  Color color;
  float size = 1;
  float age = 0, lifetime = 1;
};

class ParticleEmitter : public Renderer {
  GW_COMPONENT(ParticleEmitter)
 public:
  static constexpr float kMaxEmissionRate = 100000;  // far above any effect's rate
  static constexpr int kMaxParticles = 100000;       // the room left is counted down from this
  float emission_rate = 10;                          // particles per second
  float lifetime = 1.0f;
  float start_speed = 2.0f;
  float speed_spread = 0.5f;  // fraction of start speed added at random
  float start_size = 0.2f;
  float end_size_factor = 1.0f;  // size at death relative to start
  Color start_color = Color::white();
  bool fade_out = true;
  float gravity = 0.0f;        // multiplier of the world's gravity
  float cone_angle = 25.0f;    // degrees around the object's +y
  float sphere_radius = 0.0f;  // start positions spread in a sphere of this radius
  SimulationSpace space = SimulationSpace::World;
  int max_particles = 1000;

  void emit(int count);
  int alive_count() const { return static_cast<int>(particles_.size()); }
  uint64_t emitted_total() const { return emitted_; }
  const std::vector<Particle>& particles() const { return particles_; }
  void clear() { particles_.clear(); }
  // Called by the engine once per frame (after the late step) with the scaled frame time.
  void simulate(float dt, Rng& rng);
  void visit_fields(FieldVisitor& v) override;

 private:
  void spawn(Rng& rng);
  std::vector<Particle> particles_;
  float accumulator_ = 0;
  uint64_t emitted_ = 0;
  int pending_burst_ = 0;
};

class Camera : public Component {
  GW_COMPONENT(Camera)
 public:
  float field_of_view = 60.0f;  // vertical, degrees
  float near_clip = 0.3f;
  float far_clip = 1000.0f;
  Color clear_color{0.1f, 0.1f, 0.12f, 1.0f};
  bool clear_depth_only = false;
  float depth = 0;  // cameras draw in increasing depth; the main one is the lowest tagged
  uint32_t culling_mask = 0xffffffffu;  // layers this camera draws

  // Screen point in pixels (y from the bottom) and a depth in front of the camera to a world point.
  Vec3 screen_to_world_point(Vec3 screen) const;
  Ray screen_point_to_ray(Vec2 screen) const;
  Vec3 world_to_screen_point(Vec3 world) const;
  float aspect() const;
  Mat4 view_matrix() const;
  Mat4 projection_matrix() const;

  // Renders this camera once, at the end of the frame, into the texture (size as given there).
  void render_once_to(std::shared_ptr<Texture> target) { pending_target_ = std::move(target); }
  std::shared_ptr<Texture> take_pending_target() { return std::move(pending_target_); }
  // Renders this camera into the texture now, with the scene as it stands at this moment: what
  // is shown just for this picture and hidden again right after is in it. The camera may be
  // disabled. The texture keeps its size (the screen's when it has none). False when nothing
  // draws this scene (headless runs) or the texture cannot be drawn into.
  bool render_now_to(const std::shared_ptr<Texture>& target);

  void visit_fields(FieldVisitor& v) override;

 private:
  std::shared_ptr<Texture> pending_target_;
};

// The main camera: the first active camera on an object tagged "MainCamera".
Camera* main_camera(Scene& scene);

struct RenderSettings {
  Vec3 light_direction{-0.4f, -1.0f, 0.3f};  // the direction the light travels
  Color light_color{1, 0.97f, 0.9f, 1};
  Color ambient{0.45f, 0.45f, 0.5f, 1};
  Color fog_color{0.1f, 0.1f, 0.12f, 1};
  float fog_start = 30, fog_end = 80;
  bool fog = true;
};

// What the last drawn frame cost the renderer: draw calls issued and triangles they drew, over
// every camera and render-to-texture request of the frame.
struct RenderStats {
  uint64_t draw_calls = 0;
  uint64_t triangles = 0;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Draws the frame: every camera by depth, then any pending render-to-texture requests.
  virtual void render(Scene& scene) = 0;
  virtual RenderStats last_frame_stats() const { return {}; }
  // Copies the texture's pixels from the device into its rgba array.
  virtual bool read_back(Texture& t) = 0;
  // Draws one camera into the texture at once, in the middle of a frame (Camera::render_now_to).
  virtual bool render_camera_now(Scene& scene, Camera& cam,
                                 const std::shared_ptr<Texture>& target) {
    (void)scene, (void)cam, (void)target;
    return false;
  }
  // Frees the device's copies of meshes, textures and texts that nothing holds any more (done
  // now and then by itself; at once after a scene switch, so the old scene's go with it).
  virtual void release_unused() {}
  // The device and driver that draw, for the log (e.g. "llvmpipe (LLVM 15.0.6, 256 bits)").
  virtual std::string device_name() const { return ""; }
  // A trouble the player must be told of although the game cannot draw it (no font at all for
  // the texts); empty while all is well.
  virtual std::string visible_problem() const { return ""; }
};

// A render texture's pixels, read back from the renderer that draws the scene into its rgba
// array. Without a renderer (headless runs draw nothing) the texture's own pixels stand: true
// when it holds a full set. False when the renderer never drew into it.
bool read_back_pixels(Scene& scene, Texture& t);

// PNG encoding of RGBA pixels (row 0 at the bottom, written top row first), and writing it.
std::vector<uint8_t> encode_png(const Texture& t);
// Replaces `path` only when it is absent or a regular file (see platform/files.h).
bool write_png(const Texture& t, const std::string& path, std::string* error = nullptr);

}  // namespace gw
