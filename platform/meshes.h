// Meshes built in code, with normals and texture coordinates. All are centred on the origin
// unless said otherwise; sizes are full extents.
#pragma once

#include <memory>
#include <vector>

#include "platform/render.h"

namespace gw::meshes {

std::shared_ptr<Mesh> box(Vec3 size = Vec3::one());
std::shared_ptr<Mesh> sphere(float radius = 0.5f, int segments = 16, int rings = 12);
// Along y, from -height/2 to +height/2.
std::shared_ptr<Mesh> cylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
// Base at y = 0, apex at y = height.
std::shared_ptr<Mesh> cone(float radius = 0.5f, float height = 1.0f, int segments = 16);
// In the xz plane facing +y; uv (0,0) at (-x,-z).
std::shared_ptr<Mesh> plane(float size_x = 1.0f, float size_z = 1.0f, int cells_x = 1,
                            int cells_z = 1);
// In the xy plane facing -z (toward a camera looking along +z).
std::shared_ptr<Mesh> quad(float width = 1.0f, float height = 1.0f);
// Along y, total height including the caps.
std::shared_ptr<Mesh> capsule(float radius = 0.5f, float height = 2.0f, int segments = 16);
// In the xz plane around y.
std::shared_ptr<Mesh> torus(float radius = 0.5f, float tube = 0.15f, int segments = 24,
                            int sides = 12);

// One part of a compound mesh: a mesh, its placement and a vertex colour.
struct MeshPart {
  std::shared_ptr<Mesh> mesh;
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::one();
  Color color = Color::white();
};
// Merges parts into one mesh (one draw), baking placements and vertex colours.
std::shared_ptr<Mesh> merge(const std::vector<MeshPart>& parts);
// Appends the mesh's triangles to `out` with every index moved up by `base`, swapping two corners
// of each when `flip` (a mirroring placement would turn them inside out). A triangle indexing
// past the mesh's own vertices is left out, and so is a last, incomplete one: merged with other
// vertices it would take a wrong corner, and drawn alone it would read outside its buffer.
void append_triangles(const Mesh& m, uint32_t base, bool flip, std::vector<uint32_t>* out);

}  // namespace gw::meshes

namespace gw::textures {

// Procedural textures, RGBA8.
std::shared_ptr<Texture> solid(Color c, int size = 4);
// Vertical gradient from bottom colour to top colour.
std::shared_ptr<Texture> gradient(Color bottom, Color top, int w = 4, int h = 64);
// Value noise between two colours; same seed, same picture.
std::shared_ptr<Texture> noise(Color a, Color b, int size, float cell, uint32_t seed);
// A soft round spot (white, alpha falling to 0 at the edge): particles and blob shadows.
std::shared_ptr<Texture> soft_spot(int size = 64);
// A checker of two colours with `cells` squares per side.
std::shared_ptr<Texture> checker(Color a, Color b, int size = 64, int cells = 8);

}  // namespace gw::textures
