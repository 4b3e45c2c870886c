// Meshes, textures, materials and the renderer components' shared state. Drawing itself belongs
// to the render backend; everything here is plain data the backend reads.
#include "platform/render.h"

#include <algorithm>
#include <cmath>

namespace gw {

namespace {

// Clamps before converting, since a float outside the byte's range has no defined result. Rounds
// to nearest: 0.5 gives 127.5 and so 128.
uint8_t to_byte(float v) {
  if (!(v > 0.0f)) return 0;  // also NaN
  if (v >= 1.0f) return 255;
  return static_cast<uint8_t>(std::lround(v * 255.0f));
}

}  // namespace

void Mesh::recompute_bounds() {
  if (vertices.empty()) {
    bounds_min = bounds_max = Vec3{};
    return;
  }
  // Starts from a real vertex rather than from zero, which would pull the origin into the box: x
  // from 5 to 7 would become 0 to 7.
  bounds_min = bounds_max = vertices.front().position;
  for (const auto& v : vertices) {
    const Vec3& p = v.position;
    bounds_min = {std::min(bounds_min.x, p.x), std::min(bounds_min.y, p.y),
                  std::min(bounds_min.z, p.z)};
    bounds_max = {std::max(bounds_max.x, p.x), std::max(bounds_max.y, p.y),
                  std::max(bounds_max.z, p.z)};
  }
}

// A negative size counts as 0 and gives an empty pixel array; otherwise all pixels start as
// transparent black. The cast makes the multiplication run in size_t, not int.
std::shared_ptr<Texture> Texture::make(std::string name, int w, int h) {
  auto t = std::make_shared<Texture>();
  t->name = std::move(name);
  t->width = std::max(0, w);
  t->height = std::max(0, h);
  t->rgba.assign(static_cast<size_t>(t->width) * t->height * 4, 0);
  return t;
}

// A point outside the texture is ignored and leaves version alone; each pixel written raises it by
// one.
void Texture::set_pixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // Four bytes per pixel, row by row: at width 4, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
  size_t i = (static_cast<size_t>(y) * width + x) * 4;
  // width, height and rgba are public and can be changed separately, so the index is also checked
  // against the array itself.
  if (i + 3 >= rgba.size()) return;
  rgba[i] = to_byte(c.r);
  rgba[i + 1] = to_byte(c.g);
  rgba[i + 2] = to_byte(c.b);
  rgba[i + 3] = to_byte(c.a);
  ++version;
}

// Outside the texture this reads as transparent black. Values come back in steps of 1/255, so a
// stored 0.5 reads as about 0.502.
Color Texture::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  size_t i = (static_cast<size_t>(y) * width + x) * 4;
  if (i + 3 >= rgba.size()) return {0, 0, 0, 0};
  return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

// An absent property reads as white for every name, the tint included: a material that never
// set a colour then shows its texture (or plain white) unchanged.
Color Material::color(const std::string& prop) const {
  auto it = colors_.find(prop);
  return it != colors_.end() ? it->second : Color::white();
}

// The first call swaps the shared material for a copy, and later calls return that same copy. The
// copy still points to the same main_texture, so editing the texture's pixels affects the other
// users too.
Material& Renderer::material() {
  if (!owns_material_) {
    if (shared_material) {
      shared_material = std::make_shared<Material>(*shared_material);
    } else {
      shared_material = std::make_shared<Material>();
      shared_material->name = "Default";
      shared_material->shader = ShaderKind::Lit;
    }
    owns_material_ = true;
  }
  return *shared_material;
}

void Renderer::copy_extra_from(const Component& src) {
  if (auto* r = dynamic_cast<const Renderer*>(&src)) {
    shared_material = r->shared_material;
    owns_material_ = false;  // the copy makes its own only when it first changes it
  }
}

// The unnamed argument only selects the overload. The names stand in the order of the enum's
// values, so a new value needs its name at the same position.
const EnumNames& enum_names(TextAlign) {
  static const EnumNames names = {"left", "center", "right"};
  return names;
}

const EnumNames& enum_names(SimulationSpace) {
  static const EnumNames names = {"world", "local"};
  return names;
}

void Renderer::visit_fields(FieldVisitor& v) {
  visit_enabled(v);
  v.field("cast_shadows", cast_shadows);
}

// The base call takes over the material. The mesh is shared by pointer, so editing its vertices
// shows in both renderers.
void MeshRenderer::copy_extra_from(const Component& src) {
  Renderer::copy_extra_from(src);
  if (auto* m = dynamic_cast<const MeshRenderer*>(&src)) {
    mesh = m->mesh;
    hides_behind = m->hides_behind;
  }
}

void TextMesh::visit_fields(FieldVisitor& v) {
  Renderer::visit_fields(v);
  v.field("text", text);
  v.field("font_size", font_size);
  v.field("character_size", character_size);
  v.field("color", color);
  v.field("rich_text", rich_text);
  v.field("bold", bold);
  v.field("alignment", alignment);
  v.field("line_spacing", line_spacing);
}

// Only the settings are visited; live particles, the accumulator and a pending burst are running
// state. The two limits are the ones the class declares.
void ParticleEmitter::visit_fields(FieldVisitor& v) {
  Renderer::visit_fields(v);
  v.field("emission_rate", emission_rate, {0, kMaxEmissionRate});
  v.field("lifetime", lifetime);
  v.field("start_speed", start_speed);
  v.field("speed_spread", speed_spread);
  v.field("start_size", start_size);
  v.field("end_size_factor", end_size_factor);
  v.field("start_color", start_color);
  v.field("fade_out", fade_out);
  v.field("gravity", gravity);
  v.field("cone_angle", cone_angle);
  v.field("sphere_radius", sphere_radius);
  v.field("space", space);
  v.field("max_particles", max_particles, {0, kMaxParticles});
}

// A camera is no Renderer, so it visits the enabled flag itself. A pending render target is not
// among the fields.
void Camera::visit_fields(FieldVisitor& v) {
  visit_enabled(v);
  v.field("field_of_view", field_of_view);
  v.field("near_clip", near_clip);
  v.field("far_clip", far_clip);
  v.field("clear_color", clear_color);
  v.field("clear_depth_only", clear_depth_only);
  v.field("depth", depth);
  v.field("culling_mask", culling_mask);
}

}  // namespace gw
