// The engine's side of physics: the stand-in backend's motion, announcing colliders to a
// backend, and turning each step's overlaps into enter and stay hooks.
#include <gtest/gtest.h>

#include <algorithm>

#include "probe.h"

using namespace gw;
using namespace gw_test;

namespace {

// At 0.02 s a step, fifty steps make one second, which the motion test at the end counts on.
constexpr float kDt = 0.02f;

// A backend that reports whatever overlaps the test scripts and records announcements.
class ScriptedPhysics : public PhysicsBackend {
 public:
  // Stays as it is after a step, so the same overlaps are reported again until a test replaces
  // them.
  std::vector<TriggerPair> next;
  // Borrowed, not owned. The vector must outlive this backend, because removals are still written
  // to it on the way down.
  std::vector<std::string>* events;
  explicit ScriptedPhysics(std::vector<std::string>* e) : events(e) {}
  // Notes whether a body is attached at the moment of the announcement. A collider that gains a
  // body later can therefore only show "body" if it is announced again.
  void collider_added(Collider& c) override {
    events->push_back("add " + c.object().name() + (c.attached_body() ? " body" : " static"));
  }
  void collider_removed(Collider& c) override { events->push_back("remove " + c.object().name()); }
  // Overwrites the engine's list with a copy of the script. Nothing moves and the step length is
  // ignored, so hooks depend on the scripted pairs alone.
  void step(Scene&, float, std::vector<TriggerPair>* overlaps) override { *overlaps = next; }
  bool raycast_collider(const Collider&, const Ray&, float, RaycastHit*) override { return false; }
  bool raycast(const Ray&, float, uint32_t, RaycastHit*) override { return false; }
};

// Writes down the hook and the name of the other collider's object in call order, so one
// comparison checks who was met, which hook ran and in what sequence.
class Listener : public Component {
  GW_COMPONENT(Listener)
 public:
  std::vector<std::string> heard;
  void on_trigger_enter(Collider& other) override {
    heard.push_back("enter " + other.object().name());
  }
  void on_trigger_stay(Collider& other) override {
    heard.push_back("stay " + other.object().name());
  }
};

// A kinematic bike with a trigger wheel as its child, and a separate flag with a plain collider
// and no body. A listener sits on each of the three objects, so a test can tell the collider's own
// object from the object that carries its body.
struct TriggerRig {
  // Declared before the engine: its backends still write here while the engine shuts down.
  std::vector<std::string> events, fresh;
  Engine engine{quiet_config()};
  // The engine owns the backend. This pointer is good only until another backend is installed, so
  // after a swap a test must call engine.step directly and not step_with.
  ScriptedPhysics* physics;
  GameObject* bike;
  GameObject* wheel;  // child of the bike, carrying the bike's trigger
  GameObject* flag;
  Collider* wheel_col;
  Collider* flag_col;
  Listener* on_bike;
  Listener* on_wheel;
  Listener* on_flag;
  TriggerRig() {
    auto p = std::make_unique<ScriptedPhysics>(&events);
    physics = p.get();
    // Installed before any collider exists, so the wheel and the flag are announced to this
    // backend as they appear.
    engine.set_physics_backend(std::move(p));
    Scene& s = engine.scene();
    bike = s.create("bike");
    // The body is in place before the wheel gets its collider, which is why the wheel is announced
    // with a body although the body sits on its parent.
    bike->add_component<RigidBody>()->is_kinematic = true;
    on_bike = bike->add_component<Listener>();
    wheel = s.create("wheel", bike);
    wheel_col = wheel->add_component<SphereCollider>();
    wheel_col->is_trigger = true;
    on_wheel = wheel->add_component<Listener>();
    flag = s.create("flag");
    flag_col = flag->add_component<BoxCollider>();
    on_flag = flag->add_component<Listener>();
    // The script is still empty, so this step delivers no overlap and the first pair a test
    // scripts is a new one.
    engine.step(kDt);
  }
  void step_with(std::vector<TriggerPair> pairs) {
    physics->next = std::move(pairs);
    // Cleared before the step, so that afterwards each list holds only the hooks of that one step.
    for (auto* l : {on_bike, on_wheel, on_flag}) l->heard.clear();
    engine.step(kDt);
  }
};

using Heard = std::vector<std::string>;

}  // namespace

TEST(Triggers, EnterOnTheFirstStepStayOnEveryStep) {
  TriggerRig r;
  r.step_with({{r.wheel_col, r.flag_col}});
  EXPECT_EQ(r.on_flag->heard, (Heard{"enter wheel", "stay wheel"}));
  EXPECT_EQ(r.on_wheel->heard, (Heard{"enter flag", "stay flag"}));
  EXPECT_EQ(r.on_bike->heard, (Heard{"enter flag", "stay flag"})) << "the body's object hears too";

  // A pair has no direction. If the engine remembered it by order, this step would count as a new
  // overlap and "enter" would be heard again.
  r.step_with({{r.flag_col, r.wheel_col}});  // the same pair, in the other order
  EXPECT_EQ(r.on_flag->heard, Heard{"stay wheel"});
  EXPECT_EQ(r.on_wheel->heard, Heard{"stay flag"});

  // A step without the pair ends the overlap. The engine has to forget it here, or the next step
  // would give only "stay".
  r.step_with({});
  EXPECT_TRUE(r.on_flag->heard.empty());
  r.step_with({{r.wheel_col, r.flag_col}});
  EXPECT_EQ(r.on_flag->heard, (Heard{"enter wheel", "stay wheel"})) << "a new overlap enters again";
}

TEST(Triggers, APausedFrameRunsNoHooksAndTheOverlapGoesOnAfterIt) {
  TriggerRig r;
  r.step_with({{r.wheel_col, r.flag_col}});
  // With a time scale of 0 the pair is still scripted but no hook may run. Were the pair dropped
  // from memory meanwhile, the step after the pause would report "enter" as well as "stay".
  r.engine.time().set_time_scale(0);
  r.step_with({{r.wheel_col, r.flag_col}});
  EXPECT_TRUE(r.on_flag->heard.empty()) << "no stay while paused";
  r.engine.time().set_time_scale(1);
  r.step_with({{r.wheel_col, r.flag_col}});
  EXPECT_EQ(r.on_flag->heard, Heard{"stay wheel"}) << "the pause does not break the overlap";
}

TEST(Triggers, InactiveOrDestroyedObjectsHearNothing) {
  TriggerRig r;
  r.on_bike->set_enabled(false);
  // One inactive side silences both: the wheel is active and listening, yet hears nothing of the
  // flag.
  r.flag->set_active(false);
  r.step_with({{r.wheel_col, r.flag_col}});
  EXPECT_TRUE(r.on_flag->heard.empty());
  EXPECT_TRUE(r.on_wheel->heard.empty()) << "the other collider is inactive";

  r.flag->set_active(true);
  // The wheel now hears "enter" and not just "stay", so the step in which the flag was inactive
  // did not count as the start of the overlap.
  r.step_with({{r.wheel_col, r.flag_col}});
  EXPECT_EQ(r.on_wheel->heard, (Heard{"enter flag", "stay flag"}));
  EXPECT_TRUE(r.on_bike->heard.empty()) << "a disabled component hears nothing";

  // The next pair still holds a pointer to the flag's collider, so the test depends on destroy
  // leaving it readable until the step has dealt with the overlaps.
  r.engine.scene().destroy(r.flag);
  r.step_with({{r.wheel_col, r.flag_col}});  // the pair is reported, but the flag is going
  EXPECT_TRUE(r.on_wheel->heard.empty());
}

TEST(Triggers, BackendsHearOfCollidersAndTheirBodies) {
  TriggerRig r;
  EXPECT_NE(std::find(r.events.begin(), r.events.end(), "add wheel body"), r.events.end());
  EXPECT_NE(std::find(r.events.begin(), r.events.end(), "add flag static"), r.events.end());

  // A body added after its collider turns the static collider into a part of the body.
  r.events.clear();
  // No step follows before the check: the removal and the new announcement happen within
  // add_component itself.
  r.flag->add_component<RigidBody>();
  EXPECT_EQ(r.events, (Heard{"remove flag", "add flag body"}));

  // Swapping backends announces every live collider to the new one.
  r.engine.set_physics_backend(std::make_unique<ScriptedPhysics>(&r.fresh));
  // Sorted because the order in which a new backend is told of existing colliders is not part of
  // what is tested.
  std::sort(r.fresh.begin(), r.fresh.end());
  EXPECT_EQ(r.fresh, (Heard{"add flag body", "add wheel body"}));
  // The first two entries are left from adding the body; the swap appended the last two. This list
  // is not sorted, so the wheel must be let go before the flag.
  EXPECT_EQ(r.events, (Heard{"remove flag", "add flag body", "remove wheel", "remove flag"}))
      << "the old backend let go of both";

  r.fresh.clear();
  r.engine.scene().destroy(r.wheel);
  r.engine.step(kDt);
  EXPECT_EQ(r.fresh, Heard{"remove wheel"});
}

// Runs on the engine's default backend, with one falling body, one without gravity and one
// kinematic body whose velocity must have no effect.
TEST(NullPhysics, DynamicBodiesMoveByVelocityAndGravity) {
  Engine e(quiet_config());
  auto* falling = e.scene().create("falling")->add_component<RigidBody>();
  falling->velocity = {1, 0, 0};
  auto* floating = e.scene().create("floating")->add_component<RigidBody>();
  floating->use_gravity = false;
  floating->velocity = {0, 0, 2};
  auto* pinned = e.scene().create("pinned")->add_component<RigidBody>();
  pinned->is_kinematic = true;
  pinned->velocity = {5, 5, 5};
  for (int i = 0; i < 50; ++i) e.step(kDt);  // one second
  Vec3 f = falling->transform().position();
  EXPECT_NEAR(f.x, 1.0f, 1e-4f);
  // Stepping only approximates the exact fall of 4.905. Updating velocity before position gives
  // 9.81 * 0.0004 * 1275 = 5.003, the other order 4.807; both are about 0.1 off, inside the
  // tolerance of 0.2.
  EXPECT_NEAR(f.y, -9.81f * 0.5f, 0.2f);
  EXPECT_NEAR(falling->velocity.y, -9.81f, 1e-3f);
  EXPECT_NEAR(floating->transform().position().z, 2.0f, 1e-4f);
  EXPECT_EQ(floating->transform().position().y, 0.0f);
  EXPECT_EQ(pinned->transform().position(), Vec3(0, 0, 0));
  RaycastHit hit;
  // The ray points straight down with every layer bit set, but no object here has a collider, so
  // it must report a miss.
  EXPECT_FALSE(e.physics().raycast({{0, 10, 0}, {0, -1, 0}}, 100, ~0u, &hit));
}
