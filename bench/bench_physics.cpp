// Cost of one Bullet physics step in a track-like scene: ten ground planes carrying 2,000 static
// box colliders between them, leapfrogging ahead as the riders pass, and 100 kinematic trigger
// volumes (half spheres, half boxes) riding forward and weaving across them. Prints the median
// step time, with the number of confirmed overlaps per step.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"

using namespace gw;

namespace {

constexpr int kPlanes = 10;
constexpr float kPlaneLength = 20;
constexpr int kDecorPerPlane = 199;  // with the planes themselves: 2,000 static colliders
constexpr int kRiders = 100;
constexpr int kWarmup = 120;
constexpr int kMeasured = 1200;
constexpr float kDt = 1.0f / 60.0f;

}  // namespace

int main() {
  Engine engine{EngineConfig{}};
  engine.set_physics_backend(create_bullet_physics());
  Scene& scene = engine.scene();
  Rng& rng = engine.rng();

  std::vector<GameObject*> planes;
  for (int p = 0; p < kPlanes; ++p) {
    GameObject* plane = scene.create("plate");
    plane->transform().set_position({kPlaneLength * p, 0, 0});
    auto* ground = plane->add_component<BoxCollider>();
    ground->size = {kPlaneLength, 1, 12};
    ground->center = {0, -0.5f, 0};
    for (int i = 0; i < kDecorPerPlane; ++i) {
      GameObject* d = scene.create("decor", plane);
      d->transform().set_local_position(
          {rng.float_from_to(-10, 10), 0.5f, rng.float_from_to(-5.5f, 5.5f)});
      d->add_component<BoxCollider>()->size = {0.4f, 1, 0.4f};
    }
    planes.push_back(plane);
  }
  std::vector<GameObject*> riders;
  std::vector<float> phase;
  for (int i = 0; i < kRiders; ++i) {
    GameObject* r = scene.create("rider");
    r->add_component<RigidBody>()->is_kinematic = true;
    Collider* c;
    if (i % 2)
      c = r->add_component<SphereCollider>();
    else
      c = r->add_component<BoxCollider>();
    c->is_trigger = true;
    riders.push_back(r);
    phase.push_back(rng.float_from_to(0, 6.28f));
  }

  std::vector<TriggerPair> overlaps;
  std::vector<double> us;
  long pairs = 0;
  float t = 0;
  for (int f = 0; f < kWarmup + kMeasured; ++f) {
    t += kDt;
    float lead = 10 * t;  // the pack rides forward at 10 units per second
    for (int i = 0; i < kRiders; ++i)
      riders[i]->transform().set_position({lead + 0.4f * i, 0.5f, 5 * std::sin(2 * t + phase[i])});
    // A plane that fell behind the pack leapfrogs ahead of the others.
    for (GameObject* p : planes)
      if (p->transform().position().x < lead - kPlaneLength)
        p->transform().translate({kPlaneLength * kPlanes, 0, 0});
    auto t0 = std::chrono::steady_clock::now();
    engine.physics_backend().step(scene, kDt, &overlaps);
    auto t1 = std::chrono::steady_clock::now();
    if (f < kWarmup) continue;
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    pairs += static_cast<long>(overlaps.size());
  }
  std::sort(us.begin(), us.end());
  std::printf(
      "physics: %d static colliders, %d kinematic trigger volumes, %.1f overlaps per step\n",
      kPlanes * (kDecorPerPlane + 1), kRiders, static_cast<double>(pairs) / kMeasured);
  std::printf("physics step median: %.1f us (p90 %.1f us, min %.1f us), target < 200 us\n",
              us[us.size() / 2], us[us.size() * 9 / 10], us.front());
  return 0;
}
