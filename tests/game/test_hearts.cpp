// Hearts: where and when one is laid, picking one up, the chain that follows the bike, the
// presentation after a crash and spending it.
#include <gtest/gtest.h>

#include <cmath>

#include "content/scene_build.h"
#include "platform/input.h"
#include "platform/render.h"
#include "tests/game/game_fixture.h"

namespace {

using game_test::GameScene;

// The game scene with the game's own heart.
void launch_with_hearts(GameScene& s, int slots) {
  // Both assets are supplied by hand. The clip holds 441 silent samples, and the pick-up test
  // recognises it by its pointer, not by its sound.
  s.launch([&](game::GAME& g) {
    g.player_heart_src = content::build_heart_template(s.scene());
    auto take = std::make_shared<gw::AudioClip>();
    take->name = "take";
    take->samples.assign(441, 0.0f);
    g.snd.s_take_heart = take;
  });
  // Set after the launch, so this slot count stands whatever the launch itself left there.
  s.game().Spe.lifes = slots;
}

// The heart is made a child of plane 0, as a laid one would be. The tests rely on that parent: a
// heart on the ground has the plane as parent, a carried one has none.
gw::GameObject* heart_on_plane(GameScene& s, gw::Vec3 at) {
  return s.scene().instantiate(*s.game().player_heart_src, at, {}, &s.plane(0));
}
gw::Vec3 bike_at(GameScene& s) { return s.bike().object().transform().position(); }

TEST(HeartLaying, OnTheThirdPlaneOnceTheZonesToTheNextHeartHavePassed) {
  struct Case {
    const char* what;
    int to_heart, heart_dist, zone_part, path_cur;
    int slot;  // where it lies, -1 for none
  };
  // The expected slot lies six pieces behind path_cur: 20 - 6 = 14, while 3 - 6 = -3 wraps round
  // to 37, as in a ring of 40. A heart is due once to_heart has reached heart_dist, so 5 against 2
  // still counts, but only with _cur_zone_part at 2.
  const Case cases[] = {
      {"due, third plane", 2, 2, 2, 20, 14}, {"overdue", 5, 2, 2, 20, 14},
      {"slot wraps", 3, 3, 2, 3, 37},        {"not due yet", 1, 2, 2, 20, -1},
      {"second plane", 2, 2, 1, 20, -1},     {"first plane", 2, 2, 0, 20, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameScene s;
    launch_with_hearts(s, 1);
    // Each piece gets its own x, 100 plus its index, so the heart's x alone tells which piece it
    // was laid on: slot 14 gives 114.
    for (int k = 0; k < game::GAME::kPathPieces; ++k) s.put_piece(k, 100.0f + k, -0.5f);
    auto& g = s.game();
    g.to_heart = c.to_heart;
    g.heart_dist = c.heart_dist;
    g._cur_zone_part = c.zone_part;
    g.path_cur = c.path_cur;
    g.update_heart(s.plane(0));
    gw::GameObject* h = s.plane(0).find_child("heart3d(Clone)");
    // Checks both directions, a heart where one is due and none elsewhere. Being an ASSERT, it
    // ends the test on a mismatch, before a null heart could be used below.
    ASSERT_EQ(h != nullptr, c.slot >= 0);
    // Laying a heart restarts the count at 0. When none is laid the count must stay untouched, or
    // the next heart would come at the wrong zone.
    EXPECT_EQ(g.to_heart, c.slot >= 0 ? 0 : c.to_heart);
    if (!h) continue;
    EXPECT_EQ(h->tag(), "heart");
    gw::Vec3 p = h->transform().position();
    EXPECT_NEAR(p.x, 100.0f + c.slot, 1e-4f);
    EXPECT_NEAR(p.y, 0.75f, 1e-4f);
    EXPECT_NEAR(p.z, -0.5f, 1e-4f);
  }
}

TEST(HeartPickUp, ARidingBikeWithAFreeSlotTakesAHeartWithinOneAlongTheGround) {
  struct Case {
    const char* what;
    int slots, carried;
    bool riding;
    gw::Vec3 offset;  // from the bike
    bool taken;
  };
  // Reach is measured in x and z only. An offset of 0.6 on both axes is about 0.85 away and is
  // taken, 0.72 on both is about 1.02 and is not, and a height of 6 makes no difference.
  const Case cases[] = {
      {"beside the bike", 1, 0, true, {0.6f, 0.75f, 0.6f}, true},
      {"high above: any height", 1, 0, true, {0.3f, 6, 0}, true},
      {"just out of reach", 1, 0, true, {0.72f, 0.75f, 0.72f}, false},
      {"every slot taken", 1, 1, true, {0, 0.75f, 0}, false},
      {"a free second slot", 2, 1, true, {0, 0.75f, 0}, true},
      {"crashed: slides over it", 3, 0, false, {0, 0.75f, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameScene s;
    launch_with_hearts(s, c.slots);
    auto& g = s.game();
    // Plain objects are enough to fill slots, since what counts here is the length of
    // player_hearts against Spe.lifes.
    for (int i = 0; i < c.carried; ++i) g.player_hearts.push_back(s.scene().create("carried"));
    s.bike().rides = c.riding;
    gw::ObjRef h = heart_on_plane(s, bike_at(s) + c.offset);
    s.frame();
    ASSERT_TRUE(h);
    EXPECT_EQ(g.player_hearts.size(), static_cast<size_t>(c.carried + (c.taken ? 1 : 0)));
    EXPECT_EQ(h->parent() == nullptr, c.taken) << "a carried heart has no parent";
    if (c.taken) {
      EXPECT_EQ(g.player_hearts.back().get(), h.get());
      EXPECT_EQ(g.audio_src[g.cur_audio_src]->clip, g.snd.s_take_heart);
      // Taken at 2.75 times its size, it shrinks toward 1 in the chain.
      EXPECT_FLOAT_EQ(h->transform().local_scale().x, 2.75f);
      s.frame();
      // One frame takes 5/60 of what is still above full size: 1.75 x 5/60 is about 0.146, so 2.75
      // drops to about 2.604.
      EXPECT_NEAR(h->transform().local_scale().x, 2.75f - 1.75f * 5 / 60, 1e-4f);
    }
  }
}

// Both hearts lie 0.2 from the bike and three slots are free, so neither reach nor room explains
// why the second waits for the next frame.
TEST(HeartPickUp, TwoHeartsInReachAreTakenOneAFrame) {
  GameScene s;
  launch_with_hearts(s, 3);
  auto& g = s.game();
  gw::ObjRef a = heart_on_plane(s, bike_at(s) + gw::Vec3{0.2f, 0.75f, 0});
  gw::ObjRef b = heart_on_plane(s, bike_at(s) + gw::Vec3{-0.2f, 0.75f, 0});
  s.frame();
  ASSERT_EQ(g.player_hearts.size(), 1u);
  EXPECT_EQ(g.player_hearts[0].get(), a.get()) << "the first found";
  EXPECT_EQ(b->parent(), &s.plane(0));
  s.frame();
  ASSERT_EQ(g.player_hearts.size(), 2u);
  EXPECT_EQ(g.player_hearts[1].get(), b.get());
}

// Two hearts carried by the waiting bike, settled into their chain.
class TwoHearts : public ::testing::Test {
 protected:
  void SetUp() override {
    launch_with_hearts(s, 2);
    for (float dx : {0.1f, -0.1f}) {
      // Each heart gets a frame of its own, because a single frame picks up only one. This also
      // fixes their order in the chain.
      heart_on_plane(s, bike_at(s) + gw::Vec3{dx, 0.75f, 0});
      s.frame();
    }
    ASSERT_EQ(s.game().player_hearts.size(), 2u);
    s.frames(300);
  }
  gw::Transform& heart(int i) { return s.game().player_hearts[i]->transform(); }
  GameScene s;
};

TEST_F(TwoHearts, FollowTheBikeInABobbingChainEachAboveTheOneBefore) {
  const gw::Vec3 bike = bike_at(s);
  // Twelve samples, ten frames apart, so the bounds must hold throughout the sway and not just at
  // one lucky moment.
  for (int f = 0; f < 120; f += 10) {
    gw::Vec3 h0 = heart(0).position(), h1 = heart(1).position();
    // The first settles where its goal height 2 minus 0.75 of its own height is met: about
    // 1.14 above the bike, swaying by up to 0.2.
    EXPECT_NEAR(h0.y - bike.y, 2.0f / 1.75f, 0.25f);
    EXPECT_NEAR(h0.x, bike.x, 0.15f);
    EXPECT_NEAR(h0.z, bike.z, 0.15f);
    EXPECT_GT(h1.y, h0.y + 0.2f);
    EXPECT_NEAR(h1.x, bike.x, 0.3f);
    EXPECT_NEAR(heart(0).local_scale().x, 1, 1e-3f);
    s.frames(10);
  }
}

TEST_F(TwoHearts, AfterACrashTheFirstIsPresentedLargeAndATapSpendsIt) {
  auto& g = s.game();
  // Both references are taken before anything is spent, because the list shrinks and its indexes
  // shift. They also let the test see later that the first object is gone.
  gw::ObjRef first = g.player_hearts[0], second = g.player_hearts[1];
  s.tap();  // set off, then crash where it stands
  // Clearing the flag directly leaves the bike where it is, so the wreck's position is known
  // without a real collision.
  s.bike().rides = false;
  s.frames(80);  // taps count once a second has passed
  gw::Vec3 root = g.cam->find_child("cam_root")->transform().position();
  gw::Vec3 p = first->transform().position();
  EXPECT_NEAR(p.x, root.x, 0.2f);
  EXPECT_NEAR(p.z, root.z, 0.2f);
  EXPECT_NEAR(p.y, 4, 0.3f);
  EXPECT_GT(first->transform().local_scale().x, 5.5f) << "growing to 6";
  // In the middle of the picture.
  gw::Input& in = s.engine().input();
  gw::Vec3 q = gw::main_camera(s.scene())->world_to_screen_point(p);
  EXPECT_NEAR(q.x / in.screen_width(), 0.5f, 0.02f);
  EXPECT_NEAR(q.y / in.screen_height(), 0.5f, 0.02f);
  // The second waits above the wreck.
  gw::Vec3 wreck = bike_at(s);
  EXPECT_NEAR(second->transform().position().x, wreck.x, 0.5f);

  s.tap();
  EXPECT_TRUE(s.bike().rides);
  EXPECT_FALSE(first) << "spent";
  // Spending removes the front entry, so the heart that was second moves up to index 0.
  ASSERT_EQ(g.player_hearts.size(), 1u);
  EXPECT_EQ(g.player_hearts[0].get(), second.get()) << "the second is next";
  s.frames(200);
  EXPECT_NEAR(second->transform().local_scale().x, 1, 1e-2f) << "riding, it is not presented";
}

// A heart laid on the track reads as a heart from the game's camera: lobes up, point down, and
// large enough to spot ahead of the bike.
TEST(HeartLaying, AHeartOnTheTrackStandsUprightAndLargeOnScreen) {
  GameScene s;
  launch_with_hearts(s, 1);
  for (int k = 0; k < game::GAME::kPathPieces; ++k) s.put_piece(k, 10.0f + k, 0);
  auto& g = s.game();
  g.to_heart = g.heart_dist = 1;
  g._cur_zone_part = 2;
  g.path_cur = 20;
  g.update_heart(s.plane(0));
  gw::GameObject* h = s.plane(0).find_child("heart3d(Clone)");
  ASSERT_NE(h, nullptr);
  gw::Camera* cam = gw::main_camera(s.scene());
  ASSERT_NE(cam, nullptr);

  // On screen an upright heart is wide at the top (the lobes) and narrow at the bottom (the
  // point): compare the spread across of the top and the bottom quarter of its outline.
  std::vector<gw::Vec3> shown;
  for (const auto& v : h->get_component<gw::MeshRenderer>()->mesh->vertices)
    shown.push_back(cam->world_to_screen_point(h->transform().transform_point(v.position)));
  float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
  for (const auto& p : shown) {
    low = std::min(low, p.y), high = std::max(high, p.y);
    left = std::min(left, p.x), right = std::max(right, p.x);
  }
  auto spread_across = [&](float y0, float y1) {
    float l = 1e9f, r = -1e9f;
    for (const auto& p : shown)
      if (p.y >= y0 && p.y <= y1) l = std::min(l, p.x), r = std::max(r, p.x);
    return r > l ? r - l : 0.0f;
  };
  const float quarter = (high - low) / 4;
  EXPECT_GT(spread_across(high - quarter, high), 1.5f * spread_across(low, low + quarter))
      << "lobes at the top, the point at the bottom (screen y counts upward)";
  const float wide = (right - left) / s.engine().input().screen_width() * 540;
  EXPECT_GE(wide, 24) << "pixels across on a 540-pixel-wide screen";
}

}  // namespace
