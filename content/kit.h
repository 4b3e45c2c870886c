// Small helpers the scene builders share: materials, renderer objects and a few shaped meshes
// that the engine's mesh builder does not offer directly.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/meshes.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace content::kit {

// A material of the given kind and main colour. Additive and particle materials are drawn
// blended without depth writes. No tint is set: the renderer multiplies a tint into the main
// colour, so the colour given here is the colour drawn.
std::shared_ptr<gw::Material> material(const std::string& name, gw::ShaderKind shader,
                                       gw::Color color,
                                       std::shared_ptr<gw::Texture> texture = nullptr);
// A blended material (alpha from the colour and texture).
std::shared_ptr<gw::Material> transparent(const std::string& name, gw::ShaderKind shader,
                                          gw::Color color,
                                          std::shared_ptr<gw::Texture> texture = nullptr);

// A child object carrying a mesh renderer.
gw::GameObject* mesh_object(gw::Scene& scene, const std::string& name, gw::GameObject* parent,
                            std::shared_ptr<gw::Mesh> mesh, std::shared_ptr<gw::Material> mat,
                            gw::Vec3 local_pos = {}, gw::Vec3 local_euler = {});

// Places an object in its parent's frame.
void place(gw::GameObject* obj, gw::Vec3 local_pos, gw::Vec3 local_euler = {},
           gw::Vec3 local_scale = gw::Vec3::one());

// A particle emitter on `obj` drawing with `mat`. Its particles live in the world: once emitted
// they stay behind as the object moves on.
gw::ParticleEmitter* emitter(gw::GameObject* obj, std::shared_ptr<gw::Material> mat);

// One merge part, shorter to write.
gw::meshes::MeshPart part(std::shared_ptr<gw::Mesh> mesh, gw::Vec3 pos, gw::Color color,
                          gw::Vec3 euler = {}, gw::Vec3 scale = gw::Vec3::one());

// A quad in the xy plane whose front faces +z (the engine's quad faces -z).
std::shared_ptr<gw::Mesh> quad_facing_z(float w, float h);
// A flat arrow in the xy plane pointing along +x, facing -z (toward a camera in front).
std::shared_ptr<gw::Mesh> flat_arrow(float length, float width, gw::Color color);
// A flat ring in the xy plane facing -z.
std::shared_ptr<gw::Mesh> flat_ring(float radius, float thickness, int segments, gw::Color c);
// A flat heart shape in the xy plane facing -z.
std::shared_ptr<gw::Mesh> flat_heart(float size, gw::Color c);
// A strip in the xz plane facing +y, from z0 to z1 across and `length` along x; uv.y runs 0 at
// z0 to 1 at z1, uv.x along the length in units of `uv_len`.
std::shared_ptr<gw::Mesh> ground_strip(float length, float z0, float z1, float y, int cells_x,
                                       float uv_len);

// A tileable cellular pattern: plates of `plate` colour parted by glowing seams of `seam`
// colour, `cells` plates per side. Painted once per set of values and shared by every scene built
// later (a scene switch need not paint it again): its pixels must not be changed.
std::shared_ptr<gw::Texture> cracked(gw::Color plate, gw::Color seam, int size, int cells,
                                     uint32_t seed);

}  // namespace content::kit
