// Physics on Bullet, through a real engine: trigger enter and stay, ray casts, kinematic and
// dynamic bodies, and the trigger-to-solid switch of a crash.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"

namespace {

using gw::Vec3;

// Records every trigger hook its object receives, by the other collider's object name.
class TriggerLog : public gw::Component {
  GW_COMPONENT(TriggerLog)
 public:
  // Names are kept in order of arrival and repeats are not merged, so comparing a whole list also
  // catches a hook that came twice.
  std::vector<std::string> enters, stays;
  void on_trigger_enter(gw::Collider& other) override { enters.push_back(other.object().name()); }
  void on_trigger_stay(gw::Collider& other) override { stays.push_back(other.object().name()); }
  // Tests call this before a step, so that the lists describe just what follows.
  void clear() {
    enters.clear();
    stays.clear();
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : engine_(gw::EngineConfig{}) {
    // The backend is set before any object exists, so each collider and body in these tests is
    // handled by Bullet from the start.
    engine_.set_physics_backend(gw::create_bullet_physics());
  }

  gw::Scene& scene() { return engine_.scene(); }
  gw::Physics& physics() { return engine_.physics(); }
  // Sixty frames make one second, so step(15) is a quarter of a second.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.step(1.0f / 60);
  }

  gw::GameObject* make(const std::string& name, Vec3 pos, gw::GameObject* parent = nullptr) {
    gw::GameObject* o = scene().create(name, parent);
    // The position is in world space even under a parent. Tests that need a local offset set it
    // themselves afterwards.
    o->transform().set_position(pos);
    return o;
  }
  gw::BoxCollider* add_box(gw::GameObject* o, Vec3 size = Vec3::one(), bool trigger = false) {
    auto* b = o->add_component<gw::BoxCollider>();
    // The size holds full edge lengths, so a unit box reaches 0.5 from its centre. The fields are
    // set after the collider was added, so the backend has to pick up their later values.
    b->size = size;
    b->is_trigger = trigger;
    return b;
  }
  gw::RigidBody* add_body(gw::GameObject* o, bool kinematic) {
    auto* rb = o->add_component<gw::RigidBody>();
    rb->is_kinematic = kinematic;
    return rb;
  }
  gw::GameObject* ground() {
    // The box is 1 thick and centred at -0.5, which puts its upper face at y = 0. A unit box lying
    // on it therefore has its centre at 0.5.
    gw::GameObject* g = make("GROUND", {0, -0.5f, 0});
    add_box(g, {40, 1, 40});
    return g;
  }

  gw::Engine engine_;
};

// --- trigger overlaps -------------------------------------------------------------------------

// Every trigger below is 1 unit wide along x, and so is the obstacle, a unit box whose centre
// ends at x = 3: the shapes really overlap for 2 < x < 4. Bounding-box margins are several
// hundredths wide: the steps at 1.99 and 4.01 catch an entry or exit that follows the boxes
// instead of the shapes.
gw::Collider* add_box_trigger(gw::GameObject* o) { return o->add_component<gw::BoxCollider>(); }
gw::Collider* add_sphere_trigger(gw::GameObject* o) {
  return o->add_component<gw::SphereCollider>();
}

// The obstacle's collider sits on the object it returns, named "tree".
gw::GameObject* static_tree(gw::Scene& s) {
  gw::GameObject* t = s.create("tree");
  t->transform().set_position({3, 0, 0});
  t->add_component<gw::BoxCollider>();
  return t;
}
gw::GameObject* body_tree(gw::Scene& s, bool kinematic, bool trigger) {
  gw::GameObject* t = static_tree(s);
  auto* rb = t->add_component<gw::RigidBody>();
  rb->is_kinematic = kinematic;
  // Without this, the dynamic variant would fall away from the bike's path, and the final check of
  // its position would fail.
  rb->use_gravity = false;
  t->get_component<gw::BoxCollider>()->is_trigger = trigger;
  return t;
}
// A solid on a child of a kinematic body: its place comes from the body's pose and its own.
gw::GameObject* tree_on_a_body_child(gw::Scene& s) {
  gw::GameObject* holder = s.create("holder");
  // The holder at x = 1 and the child's local 2 add up to x = 3, the same place as the other
  // obstacles, so one table of frames fits all of them.
  holder->transform().set_position({1, 0, 0});
  holder->add_component<gw::RigidBody>()->is_kinematic = true;
  gw::GameObject* t = s.create("tree", holder);
  t->transform().set_local_position({2, 0, 0});
  t->add_component<gw::BoxCollider>();
  return t;
}

// A case joins a way to add the bike's collider with a way to build the obstacle. Neither needs to
// know about the other, and the test itself turns the bike's collider into a trigger.
struct TriggerCase {
  const char* name;
  std::function<gw::Collider*(gw::GameObject*)> add;
  std::function<gw::GameObject*(gw::Scene&)> obstacle;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay next to
// the type. It prints the name in place of the raw bytes.
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class TriggerCases : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerCases, EnterOnceAndStayEveryStepOfARealOverlap) {
  gw::GameObject* tree = GetParam().obstacle(scene());
  auto* tree_log = tree->add_component<TriggerLog>();
  gw::GameObject* bike = make("bike", {0, 0, 0});
  // The bike always has a body, because two colliders without any body do not report each other.
  add_body(bike, true);
  GetParam().add(bike)->is_trigger = true;
  auto* bike_log = bike->add_component<TriggerLog>();

  struct Frame {
    float x;
    bool enter, stay;
  };
  // Both shapes reach 0.5 along x, so they touch at x = 2 and x = 4. At 1.99 a gap of 0.01
  // remains, and at 2.03 they overlap by 0.03. The first step of an overlap brings both enter and
  // stay, later ones just stay. Coming back to 3.5 after leaving must enter anew, and resting
  // there must not.
  const Frame frames[] = {{0, false, false},     {1.95f, false, false}, {1.99f, false, false},
                          {2.03f, true, true},   {3.0f, false, true},   {3.97f, false, true},
                          {4.01f, false, false}, {4.2f, false, false},  {3.5f, true, true},
                          {3.5f, false, true}};
  const std::vector<std::string> none, tree_name{"tree"}, bike_name{"bike"};
  for (const Frame& f : frames) {
    bike->transform().set_position({f.x, 0, 0});
    // Both logs are emptied after the move and before the step, so each row of the table is judged
    // alone.
    bike_log->clear();
    tree_log->clear();
    step();
    SCOPED_TRACE("bike at x = " + std::to_string(f.x));
    EXPECT_EQ(bike_log->enters, f.enter ? tree_name : none);
    EXPECT_EQ(bike_log->stays, f.stay ? tree_name : none);
    // The obstacle must hear of the bike just as the bike hears of it, whichever of the two is the
    // trigger.
    EXPECT_EQ(tree_log->enters, f.enter ? bike_name : none);
    EXPECT_EQ(tree_log->stays, f.stay ? bike_name : none);
  }
  // Nothing else moved the obstacle.
  EXPECT_EQ(tree->transform().position(), Vec3(3, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerCases,
    ::testing::Values(TriggerCase{"box", add_box_trigger, static_tree},
                      TriggerCase{"sphere", add_sphere_trigger, static_tree},
                      TriggerCase{"capsule",
                                  [](gw::GameObject* o) -> gw::Collider* {
                                    // Across x a capsule is as wide as twice its radius, here 1,
                                    // so the frames of the table fit it too.
                                    auto* c = o->add_component<gw::CapsuleCollider>();
                                    c->radius = 0.5f;
                                    c->height = 2.0f;
                                    return c;
                                  },
                                  static_tree},
                      TriggerCase{"scaled box",
                                  [](gw::GameObject* o) -> gw::Collider* {
                                    // Scale and size multiply to a width of 0.5 * 2 = 1 along x
                                    // and 3 * 0.2 = 0.6 along y and z. A backend that dropped
                                    // either factor would enter at the wrong frame.
                                    o->transform().set_local_scale({0.5f, 3, 3});
                                    auto* b = o->add_component<gw::BoxCollider>();
                                    b->size = {2, 0.2f, 0.2f};
                                    return b;
                                  },
                                  static_tree},
                      TriggerCase{"kinematic body", add_sphere_trigger,
                                  [](gw::Scene& s) { return body_tree(s, true, false); }},
                      TriggerCase{"dynamic body", add_sphere_trigger,
                                  [](gw::Scene& s) { return body_tree(s, false, false); }},
                      TriggerCase{"two triggers", add_box_trigger,
                                  [](gw::Scene& s) { return body_tree(s, true, true); }},
                      TriggerCase{"body child", add_box_trigger, tree_on_a_body_child}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) {
      // GoogleTest does not accept spaces in the names of generated tests, so they become
      // underscores.
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST_F(PhysicsTest, StaticCollidersNeverReportUntilOneGetsABody) {
  gw::GameObject* flag = make("flag", {0, 0, 0});
  flag->add_component<gw::SphereCollider>()->is_trigger = true;
  auto* flag_log = flag->add_component<TriggerLog>();
  gw::GameObject* rock = make("rock", {0.5f, 0, 0});
  add_box(rock);
  gw::GameObject* coin = make("coin", {-0.5f, 0, 0});
  add_box(coin, Vec3::one(), true);
  // The flag overlaps a solid and another trigger, but none of the three has a body, so no hook
  // runs however many steps pass.
  step(3);
  EXPECT_TRUE(flag_log->enters.empty());
  EXPECT_TRUE(flag_log->stays.empty());

  // A body added after the colliders makes them part of it: now the overlaps count.
  add_body(flag, true);
  step();
  // Both neighbours enter in the same step, the solid and the trigger alike. The comparison also
  // fixes the order, which here is the order in which they were created.
  EXPECT_EQ(flag_log->enters, (std::vector<std::string>{"rock", "coin"}));
}

TEST_F(PhysicsTest, RemovedCollidersStopReportingAndComeBackWithANewEnter) {
  // Each case takes the collider out of the trigger overlaps in a different way and then undoes
  // that. The bike stays where it is, so a new enter can come just from the restored collider.
  struct Case {
    const char* name;
    std::function<void(gw::GameObject*o, gw::Collider*c)> remove, restore;
  };
  const Case cases[] = {
      {"disabled", [](gw::GameObject*, gw::Collider* c) { c->set_enabled(false); },
       [](gw::GameObject*, gw::Collider* c) { c->set_enabled(true); }},
      {"object deactivated", [](gw::GameObject* o, gw::Collider*) { o->set_active(false); },
       [](gw::GameObject* o, gw::Collider*) { o->set_active(true); }},
      {"trigger switched off", [](gw::GameObject*, gw::Collider* c) { c->is_trigger = false; },
       [](gw::GameObject*, gw::Collider* c) { c->is_trigger = true; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    gw::GameObject* skelet = make("skelet", {0, 0, 0});
    gw::Collider* zone = add_box(skelet, Vec3::one(), true);
    auto* log = skelet->add_component<TriggerLog>();
    gw::GameObject* bike = make("bike", {0.5f, 0, 0});
    add_body(bike, true);
    add_box(bike);
    step();
    EXPECT_EQ(log->enters.size(), 1u);
    k.remove(skelet, zone);
    // The log is emptied after the removal, so any stay found below was sent while the collider
    // was out.
    log->clear();
    step(2);
    EXPECT_TRUE(log->stays.empty());
    k.restore(skelet, zone);
    step();
    EXPECT_EQ(log->enters, std::vector<std::string>{"bike"});
    // Each case builds its objects at the same places. A bike left behind would enter the next
    // zone too and spoil the counts.
    scene().destroy_immediate(skelet);
    scene().destroy_immediate(bike);
  }
}

TEST_F(PhysicsTest, DestroyedColliderStopsReportingAfterItsFrame) {
  gw::GameObject* heart = make("heart", {0, 0, 0});
  add_box(heart, Vec3::one(), true);
  gw::GameObject* bike = make("bike", {0.5f, 0, 0});
  add_body(bike, true);
  add_box(bike);
  auto* log = bike->add_component<TriggerLog>();
  step();
  ASSERT_EQ(log->enters.size(), 1u);
  scene().destroy(heart);
  step();  // the heart goes at the end of this frame
  // destroy() takes effect at the end of the frame, so the step above may still log a stay. The
  // log is emptied once the heart is really gone.
  log->clear();
  step(2);
  EXPECT_TRUE(log->stays.empty());
}

// --- ray casts --------------------------------------------------------------------------------

TEST_F(PhysicsTest, RayAgainstOneColliderIgnoresAWallInFront) {
  gw::GameObject* wall = make("wall", {0, 0, 2});
  // The wall's near face is at z = 1.5, in front of each button below. A ray test that looked at
  // the whole scene would return the wall and not the button.
  add_box(wall, {4, 4, 1});
  struct Case {
    const char* name;
    std::function<void(gw::GameObject*, gw::BoxCollider*)> setup;
    float distance;
  };
  // The distance is the button's near face: 5 - 0.5 = 4.5, with scale 2 it is 5 - 1 = 4, and with
  // the centre moved by 1 it is 6 - 0.5 = 5.5. Being a trigger or on an inactive object makes no
  // difference to this kind of ray.
  const Case cases[] = {
      {"solid", [](gw::GameObject*, gw::BoxCollider*) {}, 4.5f},
      {"trigger", [](gw::GameObject*, gw::BoxCollider* b) { b->is_trigger = true; }, 4.5f},
      {"inactive object", [](gw::GameObject* o, gw::BoxCollider*) { o->set_active(false); }, 4.5f},
      {"scaled twice",
       [](gw::GameObject* o, gw::BoxCollider*) { o->transform().set_local_scale(2); }, 4.0f},
      {"centre offset",
       [](gw::GameObject*, gw::BoxCollider* b) {
         b->center = {0, 0, 1};
       },
       5.5f},
  };
  const gw::Ray ray{{0, 0, 0}, {0, 0, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    gw::GameObject* button = make("button", {0, 0, 5});
    gw::BoxCollider* col = add_box(button);
    k.setup(button, col);
    step();
    gw::RaycastHit hit;
    ASSERT_TRUE(physics().raycast_collider(*col, ray, 100, &hit));
    EXPECT_EQ(hit.collider, col);
    EXPECT_NEAR(hit.distance, k.distance, 1e-3f);
    EXPECT_NEAR(hit.point.z, k.distance, 1e-3f);
    // The normal points out of the face that was hit, back towards the start of the ray.
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    // A reach that ends 0.1 before the face must miss, and so must a ray in the opposite
    // direction.
    EXPECT_FALSE(physics().raycast_collider(*col, ray, k.distance - 0.1f, &hit));
    EXPECT_FALSE(physics().raycast_collider(*col, {{0, 0, 0}, {0, 0, -1}}, 100, &hit));
    scene().destroy_immediate(button);
  }
}

TEST_F(PhysicsTest, LayerRayHitsTheNearestColliderInTheMask) {
  gw::GameObject* near_box = make("near", {0, 0, 2});
  // The nearest box is a trigger, so the cases also show that a layer ray hits triggers.
  add_box(near_box)->is_trigger = true;
  near_box->set_layer(1);
  gw::GameObject* mid = make("mid", {0, 0, 4});
  add_box(mid);
  mid->set_layer(2);
  gw::GameObject* far_box = make("far", {0, 0, 6});
  add_box(far_box);
  far_box->set_layer(2);
  step();
  struct Case {
    uint32_t mask;
    const char* hit;
    float distance;
  };
  // Bit n of the mask stands for layer n. With layer 2 alone, the ray passes through the near box
  // and stops at the middle one, at 4 - 0.5 = 3.5, not at the far one behind it on the same layer.
  const Case cases[] = {{1u << 1, "near", 1.5f},
                        {1u << 2, "mid", 3.5f},
                        {(1u << 1) | (1u << 2), "near", 1.5f},
                        {1u << 3, nullptr, 0}};
  const gw::Ray ray{{0, 0, 0}, {0, 0, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mask);
    gw::RaycastHit hit;
    bool got = physics().raycast(ray, 100, k.mask, &hit);
    ASSERT_EQ(got, k.hit != nullptr);
    // A miss is the expected result for the last mask, and then there is no collider to look at.
    if (!got) continue;
    EXPECT_EQ(hit.collider->object().name(), k.hit);
    EXPECT_NEAR(hit.distance, k.distance, 1e-3f);
  }
  gw::RaycastHit hit;
  // The near face is at 1.5, so a ray of length 1.4 ends before it even though the mask matches.
  EXPECT_FALSE(physics().raycast(ray, 1.4f, 1u << 1, &hit));
}

TEST_F(PhysicsTest, StaticCollidersFollowMovesRescalesAndTheirParents) {
  // A ground plane with a decor item, recycled ahead the way the track does it.
  gw::GameObject* plate = make("plate", {0, 0, 0});
  gw::GameObject* stone = make("stone", {0, 0, 4}, plate);
  add_box(stone);
  const gw::Ray ray{{0, 0, 0}, {0, 0, 1}};
  gw::RaycastHit hit;
  step();
  // The mask 1u selects layer 0, where objects stay unless they are given another layer.
  ASSERT_TRUE(physics().raycast(ray, 100, 1u, &hit));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);

  // Moving the parent alone must carry the stone's collider along: it is now at z = 44 and its
  // near face at 43.5.
  plate->transform().set_position({0, 0, 40});
  step();
  ASSERT_TRUE(physics().raycast(ray, 100, 1u, &hit));
  EXPECT_NEAR(hit.distance, 43.5f, 1e-3f);

  // The stone's half depth grows from 0.5 to 1.5, so the near face comes to 44 - 1.5 = 42.5.
  stone->transform().set_local_scale(3);
  step();
  ASSERT_TRUE(physics().raycast(ray, 100, 1u, &hit));
  EXPECT_NEAR(hit.distance, 42.5f, 1e-3f);

  // The size changes on an existing collider. Depth is now 3 * 3 = 9 with the scale, half of it
  // 4.5, and the near face is at 44 - 4.5 = 39.5.
  stone->get_component<gw::BoxCollider>()->size = {1, 1, 3};
  step();
  ASSERT_TRUE(physics().raycast(ray, 100, 1u, &hit));
  EXPECT_NEAR(hit.distance, 39.5f, 1e-3f);
}

// A static trigger's box is filed in ground cells by its extent. One too wide (or too far out)
// for whole cell numbers still meets a body standing on it, near its middle and near its edge.
TEST_F(PhysicsTest, StaticTriggerTooWideForTheGridStillMeetsBodies) {
  gw::GameObject* zone = make("zone", {0, 0, 0});
  add_box(zone, {1e10f, 1, 1e10f}, true);
  auto* log = zone->add_component<TriggerLog>();
  // The zone reaches 5e9 from its centre, so the second body is still well inside. Single
  // precision floats at 4e9 are 256 apart, far more than the bike's own size.
  for (Vec3 at : {Vec3(0, 0, 0), Vec3(4e9f, 0, -4e9f)}) {
    SCOPED_TRACE("body at x = " + std::to_string(at.x));
    gw::GameObject* bike = make("bike", at);
    add_body(bike, true);
    add_box(bike);
    log->clear();
    step();
    EXPECT_EQ(log->enters, std::vector<std::string>{"bike"});
    // The next round makes another bike of the same name, so this one has to go for the single
    // enter to be meant for the new one.
    scene().destroy_immediate(bike);
  }
}

// --- bodies -----------------------------------------------------------------------------------

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformAndIgnoresGravity) {
  gw::GameObject* carrier = make("carrier", {0, 0, 0});
  gw::GameObject* rider = make("rider", {0, 0, 5}, carrier);
  add_body(rider, true);
  add_box(rider);
  step(30);
  // The comparison is exact: half a second of simulation must not write even a rounding error into
  // a kinematic body's transform.
  EXPECT_EQ(rider->transform().position(), Vec3(0, 0, 5));

  const gw::Ray ray{{0, 0, 0}, {0, 0, 1}};
  gw::RaycastHit hit;
  rider->transform().set_local_position({0, 0, 8});
  step();
  ASSERT_TRUE(physics().raycast(ray, 100, 1u, &hit));
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);

  carrier->transform().set_position({0, 0, 2});  // the parent carries it
  step();
  ASSERT_TRUE(physics().raycast(ray, 100, 1u, &hit));
  // The parent's 2 and the rider's local 8 put it at z = 10, so its near face is at 9.5. The
  // rider's own local position was not touched.
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(PhysicsTest, DynamicBodyFallsUnderGravityAndRestsOnAStaticBox) {
  struct Case {
    const char* name;
    bool gravity;
    bool collider_on_child;
    bool under_parent;
    float collider_y;  // the collider's centre offset, or its child's height on the body
    // This is the height of the body's origin at rest, not of its box.
    float rest_y;
  };
  // The origin rests as high as it lies above the underside of the box. For a centred box that is
  // 0.5, for a box raised by 0.5 it is 0, and for one on a child 0.25 up it is 0.25. Without
  // gravity the crate stays at its starting height of 3.
  const Case cases[] = {{"plain", true, false, false, 0, 0.5f},
                        {"centre offset", true, false, false, 0.5f, 0},
                        {"collider on a child", true, true, false, 0.25f, 0.25f},
                        {"under a turned parent", true, false, true, 0, 0.5f},
                        {"without gravity", false, false, false, 0, 3.0f}};
  ground();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    gw::GameObject* parent = nullptr;
    if (k.under_parent) {
      parent = make("holder", {5, 1, 0});
      parent->transform().set_euler_angles({0, 90, 0});
    }
    gw::GameObject* crate = make("crate", {0, 3, 0}, parent);
    // The crate is placed in world space under a parent that is both moved and turned, so the
    // backend has to convert the body's pose back into the parent's space to pass.
    if (parent) crate->transform().set_position({5, 3, 0});
    gw::RigidBody* rb = add_body(crate, false);
    rb->use_gravity = k.gravity;
    if (k.collider_on_child)
      add_box(make("shell", {0, 3 + k.collider_y, 0}, crate));
    else
      add_box(crate)->center = {0, k.collider_y, 0};

    step(15);  // a quarter second
    float y = crate->transform().position().y;
    if (k.gravity) {
      EXPECT_LT(y, 3 - 0.25f);  // free fall covers about 0.3 in that time
      EXPECT_GT(y, 3 - 0.4f);
      // Falling 0.3 from rest in a quarter second ends at a speed of about 2.4, downwards, and the
      // body's velocity field must show it.
      EXPECT_LT(rb->velocity.y, -2.0f);
    } else {
      EXPECT_EQ(y, 3.0f);
    }
    // Three more seconds give the crate time to land and settle before its rest pose is judged.
    step(180);
    Vec3 p = crate->transform().position();
    EXPECT_NEAR(p.y, k.rest_y, 0.03f);
    EXPECT_NEAR(p.x, k.under_parent ? 5.0f : 0.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity.length(), 0, 0.05f);
    EXPECT_GT(crate->transform().up().y, 0.999f);

    // Game code places the resting body elsewhere and kicks it: both take effect.
    crate->transform().set_position({k.under_parent ? 5.0f : 0.0f, 3, 0});
    // Bullet can put a resting body to sleep, so the new position and velocity also have to set it
    // moving again. In a quarter second the speed of 2 covers 0.5 along x, while the fall takes
    // about 0.3 off the height.
    rb->velocity = {2, 0, 0};
    step(15);
    p = crate->transform().position();
    EXPECT_GT(p.y, k.gravity ? 2.6f : 2.99f);
    EXPECT_NEAR(p.x, (k.under_parent ? 5.0f : 0.0f) + 0.5f, 0.02f);
    // Destroying the parent takes the crate with it, so the ground is clear for the next case.
    scene().destroy_immediate(parent ? parent : crate);
  }
}

TEST_F(PhysicsTest, BodyWithoutCollidersStillMovesByItsVelocity) {
  gw::GameObject* figure = make("figure", {0, 5, 0});
  gw::RigidBody* rb = add_body(figure, false);
  rb->use_gravity = false;
  rb->velocity = {2, 0, 0};
  step(30);
  // Half a second at speed 2 makes 1 unit, although the body has no shape at all.
  EXPECT_NEAR(figure->transform().position().x, 1.0f, 1e-3f);
  rb->use_gravity = true;
  step(30);
  // Half a second of fall covers about 1.2 units, which takes the figure from 5 to below 4.
  EXPECT_LT(figure->transform().position().y, 4.0f);
}

TEST_F(PhysicsTest, CrashTurnsTheTriggerSolidAndRestartTurnsItBack) {
  ground();
  // The underside of the unit box is at 0.45 - 0.5 = -0.05, slightly inside the ground, so the
  // trigger overlaps it from the first step.
  gw::GameObject* bike = make("bike", {0, 0.45f, 0});
  gw::RigidBody* rb = add_body(bike, true);
  gw::BoxCollider* col = add_box(bike, Vec3::one(), true);
  auto* log = bike->add_component<TriggerLog>();
  step();
  EXPECT_EQ(log->enters, std::vector<std::string>{"GROUND"});  // riding: the bike is a trigger

  // Crash: solid and thrown. It must land on the ground box, not fall through it.
  col->is_trigger = false;
  rb->is_kinematic = false;
  rb->velocity = {0, 2, 3};
  rb->angular_velocity = {0, 0, 4};
  step();
  // The log is emptied one step after the switch. From here on the bike is solid and touches the
  // ground by contact, which must not show up as a trigger stay.
  log->clear();
  step(240);
  EXPECT_TRUE(log->stays.empty());
  Vec3 p = bike->transform().position();
  EXPECT_GT(p.z, 1.0f);
  // The bike may have rolled onto another face, but the centre of a unit box lying flat is 0.5
  // high on any of them.
  EXPECT_NEAR(p.y, 0.5f, 0.05f);

  // Respawn: kinematic trigger again, placed back; it touches the ground trigger-wise again.
  col->is_trigger = true;
  rb->is_kinematic = true;
  // The speeds of the crash are cleared along with the switch back, so the respawned bike starts
  // without motion of its own.
  rb->velocity = {};
  rb->angular_velocity = {};
  bike->transform().set_position({0, 0.45f, 0});
  bike->transform().set_rotation(gw::Quat::identity());
  step();
  // The enters were emptied after the crash, so this entry is a new one for the restored trigger.
  EXPECT_EQ(log->enters, std::vector<std::string>{"GROUND"});
  step(10);
  // The bike sinks 0.05 into the ground, and yet a kinematic trigger must stay exactly where it
  // was put.
  EXPECT_EQ(bike->transform().position(), Vec3(0, 0.45f, 0));
}

TEST_F(PhysicsTest, PausedStepsMoveNothingAndStartNoOverlap) {
  gw::GameObject* crate = make("crate", {0, 3, 0});
  gw::RigidBody* rb = add_body(crate, false);
  rb->velocity = {1, 0, 0};
  add_box(crate);
  gw::GameObject* zone = make("zone", {10, 0, 0});
  add_box(zone, Vec3::one(), true);
  auto* log = zone->add_component<TriggerLog>();
  step();
  engine_.time().set_time_scale(0);
  crate->transform().set_position({10, 0, 0});  // moved into the zone while paused
  // The position is read after the move, so the later comparison detects motion by the physics and
  // not the move itself.
  Vec3 before = crate->transform().position();
  step(3);
  EXPECT_EQ(crate->transform().position(), before);
  // The crate lies fully in the zone, but the overlap is not reported while time stands still. It
  // is not lost either: the first step at normal speed reports it.
  EXPECT_TRUE(log->enters.empty());
  engine_.time().set_time_scale(1);
  step();
  EXPECT_EQ(log->enters, std::vector<std::string>{"crate"});
}

// Two engines fed the same scene end in bit-identical states.
TEST(PhysicsDeterminism, SameInputsGiveTheSameResults) {
  // Each call builds its own engine and scene and returns seven floats per crate, three for
  // position and four for rotation. Nothing is shared between the two calls.
  auto run = [] {
    gw::Engine engine{gw::EngineConfig{}};
    engine.set_physics_backend(gw::create_bullet_physics());
    gw::Scene& s = engine.scene();
    s.create("GROUND")->add_component<gw::BoxCollider>()->size = {40, 1, 40};
    std::vector<gw::GameObject*> crates;
    for (int i = 0; i < 6; ++i) {
      gw::GameObject* o = s.create("crate" + std::to_string(i));
      // Each crate is 1.1 above the last and shifted a little sideways. They land on each other
      // off centre and spinning, so the result depends on many contacts, where a difference in
      // order would show.
      o->transform().set_position({0.3f * i, 2.0f + 1.1f * i, 0.2f * i});
      auto* rb = o->add_component<gw::RigidBody>();
      rb->angular_velocity = {1.0f * i, 2, 0.5f};
      o->add_component<gw::BoxCollider>();
      crates.push_back(o);
    }
    for (int f = 0; f < 150; ++f) engine.step(1.0f / 60);
    std::vector<float> out;
    for (auto* o : crates) {
      Vec3 p = o->transform().position();
      gw::Quat q = o->transform().rotation();
      out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return out;
  };
  // The floats are compared exactly. A tolerance would hide the small differences this test looks
  // for.
  EXPECT_EQ(run(), run());
}

}  // namespace

namespace {

// Layers turned apart on the scene tell each other of no overlap, from either side; the others
// still do, and turning a pair back on restores it.
TEST_F(PhysicsTest, LayersTurnedApartReportNoTriggerOverlap) {
  gw::GameObject* probe = make("probe", {0, 0, 0});
  probe->set_layer(3);
  add_body(probe, true);
  add_box(probe, Vec3::one(), true);
  auto* log = probe->add_component<TriggerLog>();
  // Both neighbours overlap the probe by the same amount, so just the layers can explain why one
  // reports and the other does not.
  gw::GameObject* apart = make("apart", {0.3f, 0, 0});
  apart->set_layer(4);
  add_box(apart);
  auto* apart_log = apart->add_component<TriggerLog>();
  gw::GameObject* near = make("near", {-0.3f, 0, 0});
  near->set_layer(5);
  add_box(near);

  // The pair is turned off as (4, 3) and asked for as (3, 4): the order of the two layers must not
  // matter.
  scene().set_layers_touch(4, 3, false);
  EXPECT_FALSE(scene().layers_touch(3, 4));
  EXPECT_TRUE(scene().layers_touch(3, 5));
  EXPECT_TRUE(scene().layers_touch(3, 40)) << "a layer outside 0 to 31 always touches";
  step();
  EXPECT_EQ(log->enters, std::vector<std::string>{"near"});
  EXPECT_TRUE(apart_log->enters.empty());

  scene().set_layers_touch(3, 4, true);
  log->clear();
  step();
  // The near object is missing here because its overlap never ended and so gives no second enter.
  // The pair turned back on counts as a new overlap, for both sides.
  EXPECT_EQ(log->enters, std::vector<std::string>{"apart"});
  EXPECT_EQ(apart_log->enters, std::vector<std::string>{"probe"});
}

}  // namespace
