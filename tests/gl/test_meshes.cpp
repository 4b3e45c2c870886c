// Meshes and textures built in code: every primitive faces outward with unit normals that agree
// with its faces, merging bakes placement and colour, and the textures have the promised looks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/meshes.h"

namespace {

using gw::Color;
using gw::Vec3;
namespace meshes = gw::meshes;
namespace textures = gw::textures;

// Every triangle must turn its front (counter-clockwise side) away from `inside`, and its
// vertex normals must lean the same way.
void expect_outward(const gw::Mesh& m, Vec3 inside) {
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.indices.size() % 3, 0u);
  int inward = 0, bad_normals = 0;
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    const auto &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
               &c = m.vertices[m.indices[i + 2]];
    Vec3 face = gw::cross(b.position - a.position, c.position - a.position);
    Vec3 centre = (a.position + b.position + c.position) / 3.0f;
    if (gw::dot(face, centre - inside) <= 0) ++inward;
    for (const gw::Vertex* v : {&a, &b, &c}) {
      if (std::fabs(v->normal.length() - 1) > 1e-3f || gw::dot(v->normal, face) < 0) ++bad_normals;
    }
  }
  EXPECT_EQ(inward, 0);
  EXPECT_EQ(bad_normals, 0);
}

TEST(Meshes, PrimitivesFaceOutwardAndFillTheirExtents) {
  struct Case {
    std::string name;
    std::shared_ptr<gw::Mesh> mesh;
    Vec3 inside, min, max;
  };
  const Case cases[] = {
      {"box", meshes::box({1, 2, 3}), {}, {-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}},
      {"sphere", meshes::sphere(0.5f, 16, 12), {}, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {"cylinder", meshes::cylinder(0.5f, 2, 12), {}, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {"cone", meshes::cone(0.5f, 1, 12), {0, 0.25f, 0}, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}},
      {"capsule", meshes::capsule(0.5f, 3, 12), {}, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}},
      {"plane", meshes::plane(2, 4, 3, 2), {0, -1, 0}, {-1, 0, -2}, {1, 0, 2}},
      {"quad", meshes::quad(2, 1), {0, 0, 1}, {-1, -0.5f, 0}, {1, 0.5f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expect_outward(*c.mesh, c.inside);
    for (int k = 0; k < 3; ++k) {
      const float* lo = &c.mesh->bounds_min.x;
      const float* hi = &c.mesh->bounds_max.x;
      EXPECT_NEAR(lo[k], (&c.min.x)[k], 1e-4f);
      EXPECT_NEAR(hi[k], (&c.max.x)[k], 1e-4f);
    }
  }
  // The quad faces -z, toward a camera looking along +z.
  EXPECT_EQ(meshes::quad()->vertices[0].normal, Vec3(0, 0, -1));
}

TEST(Meshes, TorusFacesAwayFromItsTube) {
  auto t = meshes::torus(1.0f, 0.25f, 24, 12);
  for (size_t i = 0; i < t->indices.size(); i += 3) {
    const auto &a = t->vertices[t->indices[i]], &b = t->vertices[t->indices[i + 1]],
               &c = t->vertices[t->indices[i + 2]];
    Vec3 centre = (a.position + b.position + c.position) / 3.0f;
    Vec3 ring = Vec3(centre.x, 0, centre.z).normalized();  // nearest point of the tube's axis
    Vec3 face = gw::cross(b.position - a.position, c.position - a.position);
    ASSERT_GT(gw::dot(face, centre - ring), 0) << "triangle " << i / 3;
  }
}

TEST(Meshes, MergeBakesPlacementColourAndKeepsMirroredPartsOutward) {
  std::vector<meshes::MeshPart> parts(2);
  parts[0].mesh = meshes::box();
  parts[0].position = {10, 0, 0};
  parts[0].color = {1, 0, 0, 1};
  parts[1].mesh = meshes::box();
  parts[1].position = {-10, 0, 0};
  parts[1].scale = {-2, 1, 1};  // mirrored
  auto m = meshes::merge(parts);
  ASSERT_EQ(m->vertices.size(), 48u);
  EXPECT_NEAR(m->bounds_max.x, 10.5f, 1e-4f);
  EXPECT_NEAR(m->bounds_min.x, -11.0f, 1e-4f);
  EXPECT_EQ(m->vertices[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(m->vertices[24].color, Color::white());
  gw::Mesh second;
  second.vertices.assign(m->vertices.begin() + 24, m->vertices.end());
  for (size_t i = 36; i < m->indices.size(); ++i) second.indices.push_back(m->indices[i] - 24);
  expect_outward(second, {-10, 0, 0});
}

// A part's triangle that indexes past its own vertices would, once merged, take a corner from the
// next part, where the renderer can no longer tell it is broken: it is left out.
TEST(Meshes, MergeLeavesOutTrianglesIndexingPastTheirPart) {
  auto broken = std::make_shared<gw::Mesh>();
  for (int i = 0; i < 3; ++i) broken->vertices.push_back({{float(i), 0, 0}, {0, 1, 0}, {}, {}});
  broken->indices = {0, 1, 2, 0, 1, 5};
  std::vector<meshes::MeshPart> parts(2);
  parts[0].mesh = broken;
  parts[1].mesh = meshes::box();
  auto m = meshes::merge(parts);
  ASSERT_EQ(m->indices.size(), 3u + 36u);
  EXPECT_EQ(std::vector<uint32_t>(m->indices.begin(), m->indices.begin() + 3),
            (std::vector<uint32_t>{0, 1, 2}));
  for (size_t i = 3; i < m->indices.size(); ++i) EXPECT_GE(m->indices[i], 3u);
}

TEST(Textures, LookAsDescribed) {
  auto g = textures::gradient({0, 0, 0, 1}, {1, 1, 1, 1}, 2, 16);
  EXPECT_LT(g->pixel(0, 0).r, 0.01f);  // row 0 is the bottom
  EXPECT_GT(g->pixel(0, 15).r, 0.99f);

  auto spot = textures::soft_spot(32);
  EXPECT_GT(spot->pixel(16, 16).a, 0.95f);
  EXPECT_LT(spot->pixel(0, 0).a, 0.01f);
  EXPECT_GT(spot->pixel(16, 16).r, 0.99f);

  auto a = textures::noise({0, 0, 0, 1}, {1, 1, 1, 1}, 32, 8, 5);
  auto b = textures::noise({0, 0, 0, 1}, {1, 1, 1, 1}, 32, 8, 5);
  auto c = textures::noise({0, 0, 0, 1}, {1, 1, 1, 1}, 32, 8, 6);
  EXPECT_EQ(a->rgba, b->rgba);
  EXPECT_NE(a->rgba, c->rgba);

  auto k = textures::checker({1, 0, 0, 1}, {0, 0, 1, 1}, 16, 4);
  EXPECT_EQ(k->pixel(0, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(k->pixel(4, 0), Color(0, 0, 1, 1));
  EXPECT_EQ(k->pixel(4, 4), Color(1, 0, 0, 1));
}

}  // namespace
