// The push off the path: a freshly laid object steps sideways, away from the middle, while it
// overlaps a path piece, and the push removes itself after a second; gates that overlap anything
// in that second go. With real physics, since the push answers trigger overlaps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/decor_build.h"
#include "content/scene_build.h"
#include "core/decor2path.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace {

class Field {
 public:
  Field() {
    gw::EngineConfig cfg;
    cfg.seed = 5;
    engine_ = std::make_unique<gw::Engine>(cfg);
    engine_->log().set_quiet(true);
    engine_->set_physics_backend(gw::create_bullet_physics());
  }
  gw::Scene& scene() { return engine_->scene(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(1.0f / 60.0f);
  }
  // A path piece like the game's: a trigger 1 long, 1.3 across, no body.
  gw::GameObject* piece(float x, float z, const std::string& tag = "path") {
    auto* o = scene().create("piece");
    o->set_tag(tag);
    o->transform().set_position({x, 0, z});
    auto* c = o->add_component<gw::BoxCollider>();
    c->is_trigger = true;
    c->size = {1.0f, 0.4f, 1.3f};
    c->center = {0, 0.2f, 0};
    return o;
  }
  // A decor object 0.6 across with a kinematic body and the push.
  gw::GameObject* decor(const std::string& name, float z) {
    auto* o = scene().create(name);
    o->transform().set_position({0, 0, z});
    auto* b = o->add_component<gw::RigidBody>();
    b->is_kinematic = true;
    auto* c = o->add_component<gw::BoxCollider>();
    c->is_trigger = true;
    c->size = {0.6f, 0.6f, 0.6f};
    c->center = {0, 0.35f, 0};
    o->add_component<game::decor2path>();
    return o;
  }

 private:
  std::unique_ptr<gw::Engine> engine_;
};

TEST(Decor2path, StepsAwayFromTheMiddleUntilClearOfThePath) {
  // The piece reaches 0.65 to each side of z = 0.3 and the decor 0.3 to each side of its own z;
  // with the physics' thin margins around both they part about 1.03 apart: the decor is clear
  // from 1.33 up and from -0.73 down. Steps of 0.5 carry it there.
  struct Case {
    float start, end;
  } cases[] = {{0.2f, 1.7f}, {0.95f, 1.45f}, {0.0f, -1.0f}, {-0.4f, -0.9f}, {1.4f, 1.4f}};
  for (const auto& c : cases) {
    Field f;
    f.piece(0, 0.3f);
    auto* d = f.decor("bush(Clone)", c.start);
    f.frames(20);
    EXPECT_NEAR(d->transform().position().z, c.end, 1e-4f) << "from " << c.start;
  }
}

// The track keeps its centre line clear as its path: the bike rides itself along that line
// while the view turns, so decor that slides off the path slides off the line too, past the reach
// of the bike's weave and lean; decor beside it stays where it was laid.
TEST(Decor2path, TheTracksCentreLineIsKeptClearLikeThePath) {
  struct Case {
    float start;
    bool moves;
  } cases[] = {{0.0f, true}, {0.4f, true}, {-1.1f, true}, {2.4f, false}, {-2.6f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    Field f;
    content::TrackParts track = content::build_track(f.scene());
    f.frames(1);  // the lanes take their planes' places
    auto* d = f.decor("rock(Clone)", c.start);
    d->set_parent(track.planes[0], true);
    f.frames(40);
    const float z = d->transform().position().z;
    if (c.moves)
      EXPECT_GT(std::fabs(z), 1.5f + 0.3f - 0.05f)
          << "clear of the lane, the decor's half width too";
    else
      EXPECT_FLOAT_EQ(z, c.start);
  }
}

TEST(Decor2path, OnlyPathPiecesPushAndThePushEndsAfterASecond) {
  Field f;
  f.piece(0, 0.0f, "skelet");
  auto* d = f.decor("bush(Clone)", 0.2f);
  f.frames(30);
  EXPECT_FLOAT_EQ(d->transform().position().z, 0.2f) << "other triggers do not push";
  f.frames(32);  // past one second on the track
  EXPECT_EQ(d->get_component<game::decor2path>(), nullptr);
  EXPECT_FALSE(d->pending_destroy()) << "the object stays";
  f.piece(0, 0.3f);
  f.frames(10);
  EXPECT_FLOAT_EQ(d->transform().position().z, 0.2f) << "no push once it has gone";
}

TEST(Decor2path, GatesThatOverlapAnythingGo) {
  struct Case {
    const char* tag;
    float piece_z;
    bool kept;
  } cases[] = {{"path", 0.0f, false}, {"skelet", 0.0f, false}, {"path", 3.0f, true}};
  for (const auto& c : cases) {
    Field f;
    f.piece(0, c.piece_z, c.tag);
    gw::ObjRef gates = f.decor("universal_gates(Clone)", 0.0f);
    f.frames(3);
    EXPECT_EQ(static_cast<bool>(gates), c.kept) << c.tag << " at " << c.piece_z;
  }
}

TEST(Decor2path, TheGameGatesStandClearOfAPathRunningThroughThem) {
  // The game's gates laid as the controller lays them: on the centre line of a diagonal path,
  // square to it, either of the two ways. The path runs straight through the gate's place and
  // turns back 5 out, where the widest corridor's walls turn it. Their triggers touch no piece,
  // so they stay.
  for (float slope : {1.0f, -1.0f})
    for (float turn : {0.0f, 90.0f}) {
      Field f;
      gw::GameObject* tmpl = nullptr;
      for (auto* t : content::build_universal_decor(f.scene()))
        if (t->name() == "universal_gates") tmpl = t;
      ASSERT_NE(tmpl, nullptr);
      for (int i = -10; i <= 10; ++i) {
        const int out = i > 5 ? 10 - i : i < -5 ? -10 - i : i;  // folded back at 5 out
        const float rise = std::abs(i) < 5 ? slope : -slope;
        auto* p = f.piece(static_cast<float>(i), slope * static_cast<float>(out));
        p->transform().set_euler_angles({0, rise * -45, 0});
      }
      float yaw = (slope < 0 ? 45.0f : -45.0f) + turn;
      gw::ObjRef gates = f.scene().instantiate(*tmpl, {0, 0, 0}, gw::Quat::euler(-90, yaw, 0));
      f.frames(70);
      EXPECT_TRUE(static_cast<bool>(gates)) << "slope " << slope << " turn " << turn;
    }
}

}  // namespace
