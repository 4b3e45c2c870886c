// Engine cost per headless frame: 2,000 objects, 200 components doing a little work each frame
// (100 spinning objects, 100 kinematic trigger volumes sweeping through each other), with the
// Bullet backend when it is available. Prints the median frame time and its share of the
// 16.7 ms budget of a 60 Hz frame.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"

using namespace gw;

namespace {

constexpr int kObjects = 2000;
constexpr int kSpinners = 100;
constexpr int kSweepers = 100;
constexpr int kWarmup = 120;
constexpr int kMeasured = 600;
constexpr float kDt = 1.0f / 60.0f;
constexpr double kBudgetUs = 1e6 / 60.0;

// Turns its object a little every frame.
class Spinner : public Component {
  GW_COMPONENT(Spinner)
 public:
  float degrees_per_second = 90;
  void on_frame() override {
    Vec3 e = transform().local_euler_angles();
    e.y += degrees_per_second * time().delta_time();
    transform().set_local_euler_angles(e);
  }
};

// Sweeps its trigger volume back and forth along x and counts the overlaps it hears.
class Sweeper : public Component {
  GW_COMPONENT(Sweeper)
 public:
  float phase = 0, amplitude = 6, speed = 1;
  long enters = 0, stays = 0;
  void on_frame() override {
    Vec3 p = transform().position();
    p.x = amplitude * std::sin(speed * time().time_since_start() + phase);
    transform().set_position(p);
  }
  void on_trigger_enter(Collider&) override { ++enters; }
  void on_trigger_stay(Collider&) override { ++stays; }
};

}  // namespace

int main(int argc, char** argv) {
  // --stand-in measures the engine alone, with the dummy physics backend.
  bool stand_in = argc > 1 && std::string(argv[1]) == "--stand-in";
  EngineConfig config;
  config.seed = 1;
  Engine engine(config);
  const char* backend = "stand-in";
  if (auto bullet = stand_in ? nullptr : create_bullet_physics()) {
    engine.set_physics_backend(std::move(bullet));
    backend = "Bullet";
  }
  Scene& scene = engine.scene();
  Rng& rng = engine.rng();

  std::vector<Sweeper*> sweepers;
  int made = 0;
  // Trigger volumes in ten lanes of ten, each lane sweeping through its neighbours.
  for (int i = 0; i < kSweepers; ++i, ++made) {
    GameObject* o = scene.create("sweeper");
    o->transform().set_position({0, 0, static_cast<float>(i / 10) * 3.0f});
    auto* body = o->add_component<RigidBody>();
    body->is_kinematic = true;
    body->use_gravity = false;
    if (i % 2) {
      o->add_component<SphereCollider>()->radius = 0.6f;
    } else {
      o->add_component<BoxCollider>()->size = {1, 1, 1};
    }
    o->get_component<Collider>()->is_trigger = true;
    auto* s = o->add_component<Sweeper>();
    s->phase = rng.float_from_to(0, 6.28f);
    s->speed = rng.float_from_to(0.5f, 2.0f);
    sweepers.push_back(s);
  }
  // Spinning objects, each with a few children: the rest of the 2,000.
  int remaining = kObjects - made;
  int per_spinner = remaining / kSpinners;
  for (int i = 0; i < kSpinners; ++i) {
    GameObject* o = scene.create("spinner");
    o->transform().set_position({static_cast<float>(i), 5, 0});
    o->add_component<Spinner>()->degrees_per_second = rng.float_from_to(30, 180);
    ++made;
    for (int k = 1; k < per_spinner && made < kObjects; ++k, ++made) {
      GameObject* c = scene.create("part", o);
      c->transform().set_local_position({0, static_cast<float>(k) * 0.1f, 0});
    }
  }
  while (made < kObjects) {
    scene.create("filler");
    ++made;
  }

  for (int i = 0; i < kWarmup; ++i) engine.step(kDt);
  std::vector<double> us;
  us.reserve(kMeasured);
  for (int i = 0; i < kMeasured; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    engine.step(kDt);
    auto t1 = std::chrono::steady_clock::now();
    us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  std::sort(us.begin(), us.end());
  double median = us[us.size() / 2];
  long enters = 0, stays = 0;
  for (auto* s : sweepers) {
    enters += s->enters;
    stays += s->stays;
  }
  std::printf("scene: %zu objects, %d working components, %d trigger colliders, %s physics\n",
              scene.object_count(), kSpinners + kSweepers, kSweepers, backend);
  std::printf("trigger hooks heard: %ld enter, %ld stay over %d frames\n", enters, stays,
              kWarmup + kMeasured);
  std::printf("engine frame median: %.1f us (%.2f%% of 16.7 ms budget), target <= 250 us\n", median,
              100.0 * median / kBudgetUs);
  std::printf("engine frame p90: %.1f us, min: %.1f us\n", us[us.size() * 9 / 10], us.front());
  return 0;
}
