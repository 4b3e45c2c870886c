// The rider figure's clips: riding, thrown off by a crash, landed after the somersault, and back
// to riding at the respawn; each moves the head and forearms, and the poses of the arms set by
// the crash and somersault code stay as set.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bike_fixture.h"
#include "platform/animation.h"

namespace {

using bike_test::World;

std::vector<float> figure_pose(gw::GameObject& rider) {
  std::vector<float> p;
  for (const char* path : {"head", "arm_l/forearm", "arm_r/forearm"}) {
    gw::Vec3 e = rider.find_path(path)->transform().local_euler_angles();
    p.insert(p.end(), {e.x, e.y, e.z});
  }
  return p;
}

// The largest angle between two poses, the short way round.
float largest_turn(const std::vector<float>& a, const std::vector<float>& b) {
  float most = 0;
  for (size_t i = 0; i < a.size(); ++i)
    most = std::max(most, std::fabs(std::remainder(a[i] - b[i], 360.0f)));
  return most;
}

TEST(RiderClips, EachStateOfTheRidePlaysAClipThatMovesTheFigure) {
  World w;
  auto* moto = w.add_bike("rinchi");
  gw::GameObject& rider = *moto->rider;
  auto& anim = *rider.get_component<gw::Animator>();
  moto->stay = false;

  struct Stage {
    const char* clip;
    std::vector<float> pose;
  };
  std::vector<Stage> seen;
  auto watch = [&](const char* clip) {
    SCOPED_TRACE(clip);
    EXPECT_TRUE(anim.is_playing(clip));
    w.run(0.25f);  // past any cross-fade
    std::vector<float> first = figure_pose(rider);
    w.run(0.15f);
    EXPECT_GT(largest_turn(first, figure_pose(rider)), 4) << "moves over time";
    for (const Stage& s : seen)
      EXPECT_GT(largest_turn(first, s.pose), 8) << "a pose unlike " << s.clip;
    seen.push_back({clip, first});
  };

  watch("ride");
  moto->kill({});
  EXPECT_TRUE(anim.is_playing("tumble"));
  w.step();
  gw::Vec3 arm_in_air = rider.child(0)->transform().local_euler_angles();
  w.run(0.2f);
  EXPECT_EQ(rider.child(0)->transform().local_euler_angles(), arm_in_air)
      << "the somersault's arm pose is left alone";
  w.run(0.4f);  // landed
  watch("landed");
  moto->restart();
  EXPECT_TRUE(anim.is_playing("ride"));
}

}  // namespace
