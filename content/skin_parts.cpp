#include "content/skin_parts.h"

#include <cmath>

#include "content/kit.h"

namespace content::skin_parts {

using gw::Vec3;

gw::meshes::MeshPart along(std::shared_ptr<gw::Mesh> mesh, Vec3 a, Vec3 b, float width,
                           float length_extra, gw::Color color) {
  Vec3 d = b - a;
  float length = d.length();
  Vec3 dir = d * (1.0f / length);
  // Turns the part's own axis (+y) onto a-to-b: +y goes to the up of a look rotation.
  Vec3 across = std::fabs(dir.x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 0, 1};
  Vec3 forward = gw::cross(across, dir).normalized();
  Vec3 euler = gw::Quat::look_rotation(forward, dir).euler_angles();
  return kit::part(std::move(mesh), (a + b) * 0.5f, color, euler,
                   {width, length + length_extra, width});
}

gw::meshes::MeshPart rod(Vec3 a, Vec3 b, float radius, gw::Color color, int segments) {
  return along(gw::meshes::cylinder(0.5f, 1.0f, segments), a, b, 2 * radius, 0, color);
}

void mirrored(Parts& parts, size_t from) {
  const size_t end = parts.size();
  for (size_t i = from; i < end; ++i) {
    gw::meshes::MeshPart m = parts[i];
    // Mirroring x is a turn of the rotation about the mirror plane and a flip of x.
    m.position.x = -m.position.x;
    m.rotation = gw::Quat{m.rotation.x, -m.rotation.y, -m.rotation.z, m.rotation.w};
    parts.push_back(m);
  }
}

}  // namespace content::skin_parts
