// What the skin builders share: the bike's wheel axles, and a part stretched between two points.
#pragma once

#include <memory>
#include <vector>

#include "platform/meshes.h"

namespace content::skin_parts {

using Parts = std::vector<gw::meshes::MeshPart>;

// Every skin's wheels turn about these axles: the bike's own references point at them.
inline constexpr float kWheelRadius = 0.27f;
inline const gw::Vec3 kFrontAxle{0, kWheelRadius, 0.55f};
inline const gw::Vec3 kRearAxle{0, kWheelRadius, -0.5f};
// Where the rider's hips sit on every bike.
inline const gw::Vec3 kSeat{0, 0.64f, -0.16f};

// Round parts for small details, by how fine they need to be: 42 and 88 triangles.
inline std::shared_ptr<gw::Mesh> bead() { return gw::meshes::sphere(0.5f, 6, 4); }
inline std::shared_ptr<gw::Mesh> knob() { return gw::meshes::sphere(0.5f, 8, 6); }

// A scale of the same size on every axis.
inline gw::Vec3 even(float size) { return {size, size, size}; }

// A part built along its own +y (a cylinder or capsule of unit height and diameter), turned and
// stretched so that it runs from a to b, `width` across, `length_extra` longer than a to b
// (a capsule's caps).
gw::meshes::MeshPart along(std::shared_ptr<gw::Mesh> mesh, gw::Vec3 a, gw::Vec3 b, float width,
                           float length_extra, gw::Color color);

// A tube of this radius from a to b.
gw::meshes::MeshPart rod(gw::Vec3 a, gw::Vec3 b, float radius, gw::Color color, int segments = 8);

// The same parts again, mirrored across the bike's middle (x to -x), after the originals.
void mirrored(Parts& parts, size_t from);

}  // namespace content::skin_parts
