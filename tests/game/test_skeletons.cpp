// Skeletons and the score: where the groups are laid, the reach of a bike, the sinking of a
// skeleton run over, the streak and its combos, and the score display with its flash.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "content/scene_build.h"
#include "enemies/boss_score.h"
#include "tests/game/game_fixture.h"

namespace {

using game_test::GameScene;

// A silent clip of 441 zero samples. Each call makes a separate object, and the streak tests tell
// the hit sound from the combo sound by comparing clip pointers, so the two sounds must not share
// one clip.
std::shared_ptr<gw::AudioClip> stand_in(const char* name) {
  auto c = std::make_shared<gw::AudioClip>();
  c->name = name;
  c->samples.assign(441, 0.0f);
  return c;
}

// The game scene with the game's own skeleton, bursts, score display and label.
void launch_with_skeletons(GameScene& s) {
  s.launch([&](game::GAME& g) {
    g.skelet = content::build_skeleton_template(s.scene());
    g.skelet_prts = content::build_skeleton_bursts(s.scene()).kill;
    g.skelet_counter = content::build_score_display(s.scene(), g.cam->find_child("Main Camera"));
    g.boss_score = content::build_score_label(s.scene());
    g.snd.hit_skelet = stand_in("hit");
    g.snd.combo = stand_in("combo");
  });
}

// Returns the skeletons in the order of the plane's children, which the laying test compares with
// the laying order. The exact name match keeps out the bursts, which hang on the same plane as
// "skelet_prts(Clone)".
std::vector<gw::GameObject*> skeletons_on(gw::GameObject& plane) {
  std::vector<gw::GameObject*> out;
  for (gw::GameObject* c : plane.children())
    if (c->name() == "skelet(Clone)") out.push_back(c);
  return out;
}

// The path pieces laid by hand one unit apart, slot k at x = 100 + k, so a skeleton's x names
// its slot.
void number_the_pieces(GameScene& s) {
  for (int k = 0; k < game::GAME::kPathPieces; ++k) s.put_piece(k, 100.0f + k, 0.5f);
}

TEST(SkeletonLaying, GroupsOfFiveOnTheSecondAndThirdPlaneOfAZone) {
  struct Case {
    const char* what;
    int zone_part, path_cur;
    bool on;
    std::vector<int> slots;  // where skeletons stand, in laying order
    std::vector<int> flags;  // the slots whose skeleton shows its flag
  };
  // In these cases the first slot is 24 past path_cur, wrapping after slot 39: 20 + 24 = 44 gives
  // slot 4, and 15 + 24 = 39 starts on the last slot and goes on at 0. On the second plane another
  // group starts ten slots after the first, so five slots stay empty between them. The last
  // skeleton of a group shows the flag.
  const Case cases[] = {
      {"second plane: two groups around a gap",
       1,
       20,
       true,
       {4, 5, 6, 7, 8, 14, 15, 16, 17, 18},
       {8, 18}},
      {"second plane, wrapping past the last slot",
       1,
       10,
       true,
       {34, 35, 36, 37, 38, 4, 5, 6, 7, 8},
       {38, 8}},
      {"third plane: one group", 2, 20, true, {4, 5, 6, 7, 8}, {8}},
      {"third plane, starting at the last slot", 2, 15, true, {39, 0, 1, 2, 3}, {3}},
      {"first plane", 0, 20, true, {}, {}},
      {"fourth plane", 3, 20, true, {}, {}},
      {"switched off", 1, 20, false, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameScene s;
    launch_with_skeletons(s);
    number_the_pieces(s);
    auto& g = s.game();
    g._cur_zone_part = c.zone_part;
    g.path_cur = c.path_cur;
    g.skelet_on = c.on;
    // Called directly and read back with no frame in between, so no skeleton step has run on what
    // was laid.
    g.update_skelets(s.plane(0), g._cur_zone);
    std::vector<int> slots, flags;
    for (gw::GameObject* sk : skeletons_on(s.plane(0))) {
      gw::Vec3 p = sk->transform().position();
      // Takes off the 100 that number_the_pieces added; rounding absorbs the float error of the
      // position.
      int slot = static_cast<int>(std::lround(p.x - 100));
      slots.push_back(slot);
      EXPECT_NEAR(p.y, 0.55f, 1e-5f);
      EXPECT_NEAR(p.z, 0.5f, 1e-5f);
      EXPECT_EQ(sk->tag(), "skelet");
      if (sk->find_child("flag_mesh")->active_self()) flags.push_back(slot);
    }
    EXPECT_EQ(slots, c.slots);
    EXPECT_EQ(flags, c.flags);
  }
}

TEST(SkeletonLaying, EachSkeletonWearsOneOfTheEightLooksOfTheAtlas) {
  GameScene s;
  launch_with_skeletons(s);
  auto& g = s.game();
  g._cur_zone_part = 1;
  std::set<std::pair<float, float>> looks;
  // The second plane gets two groups of five, so twelve layings make 120 skeletons, enough for all
  // eight looks to turn up. The path pieces need no numbering here because positions are not read.
  for (int lay = 0; lay < 12; ++lay) g.update_skelets(s.plane(0), 0);
  for (gw::GameObject* sk : skeletons_on(s.plane(0))) {
    gw::Vec2 off = sk->get_component<gw::Renderer>()->material().texture_offset;
    looks.insert({off.x, off.y});
  }
  // Four columns a quarter wide by two rows half high. These offsets are exact in binary, so the
  // float pairs can be compared for equality; a missing look fails the test just as a foreign one
  // does.
  const std::set<std::pair<float, float>> atlas = {{0, 0},       {0.25f, 0},   {0.5f, 0},
                                                   {0.75f, 0},   {0, 0.5f},    {0.25f, 0.5f},
                                                   {0.5f, 0.5f}, {0.75f, 0.5f}};
  EXPECT_EQ(looks, atlas);
}

// One skeleton laid by hand on the first plane, in front of the waiting bike.
gw::GameObject* skeleton_at(GameScene& s, gw::Vec3 at) {
  // Hangs on the plane, as the laid ones do, and is not killed by this call: a test either lets a
  // bike reach it in a frame or passes it to kill_skelet.
  return s.scene().instantiate(*s.game().skelet, at, gw::Quat::euler(0, 90, 0), &s.plane(0));
}
// A skeleton run over stays in the scene while it sinks, so its existence tells nothing; its own
// renderer being switched off is what marks it as killed.
bool alive(gw::GameObject* sk) { return sk->get_component<gw::Renderer>()->enabled(); }

TEST(SkeletonKill, ABikeWithin075OfTheRaisedSkeletonRunsItOver) {
  // The skeleton stands 0.55 up, so a bike on the ground reaches it from about 0.51 across.
  struct Case {
    const char* what;
    float across;
    bool killed;
  };
  // The reach is measured in three dimensions: 0.55 squared is 0.3025, and with 0.5 across the sum
  // 0.5525 has the root 0.743, inside 0.75. With 0.52 across the sum is 0.5729 and the root 0.757,
  // just outside.
  const Case cases[] = {
      {"straight through", 0, true},
      {"0.5 across: 0.743 away", 0.5f, true},
      {"0.52 across: 0.757 away", 0.52f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameScene s;
    launch_with_skeletons(s);
    gw::Vec3 bike = s.bike().object().transform().position();
    gw::GameObject* sk = skeleton_at(s, bike + gw::Vec3{0, 0.55f, c.across});
    s.frame();
    EXPECT_EQ(!alive(sk), c.killed);
    EXPECT_EQ(s.game().stat_cur_score, c.killed ? 1 : 0);
    EXPECT_EQ(sk->find_child("shadow")->get_component<gw::Renderer>()->enabled(), !c.killed);
  }
}

TEST(SkeletonKill, AnyBikeCountsForTheRidingPlayerAndNothingHappensWhileSwitchedOff) {
  struct Case {
    const char* what;
    bool on;
    int score;
  };
  for (const Case& c : {Case{"on", true, 1}, Case{"switched off", false, 0}}) {
    SCOPED_TRACE(c.what);
    GameScene s;
    launch_with_skeletons(s);
    s.game().skelet_on = c.on;
    // A rival bike far ahead of the player runs over a skeleton.
    gw::GameObject* rival = s.scene().create("boss");
    // The tag and a position are all this bare object has, and they are enough for it to count as
    // a bike. It is 0.55 below the skeleton, well within reach.
    rival->set_tag("bike");
    rival->transform().set_position({30, 0, 1});
    gw::GameObject* sk = skeleton_at(s, {30, 0.55f, 1});
    sk->transform().set_euler_angles({0, 10, 0});
    s.frame();
    EXPECT_EQ(alive(sk), !c.on);
    EXPECT_EQ(s.game().stat_cur_score, c.score);
    EXPECT_EQ(s.game().stat_cur_skeletons, c.score);
    // Alive and on, it turns to the camera rig's yaw; switched off it is left as it was.
    if (!c.on) {
      EXPECT_NEAR(sk->transform().euler_angles().y, 10, 1e-3f);
    }
  }
}

TEST(SkeletonKill, ARunOverSkeletonLeavesABurstAndSinksSpinningToJustBelowTheGround) {
  GameScene s;
  launch_with_skeletons(s);
  auto& g = s.game();
  gw::GameObject* sk = skeleton_at(s, {40, 0.55f, 0});
  gw::GameObject* flag = sk->find_child("flag_mesh");
  // Killing by hand needs no bike nearby and takes effect within the call: the burst and the 20
  // degree tilt are checked before a frame has run.
  g.kill_skelet(*sk);
  EXPECT_NE(s.plane(0).find_child("skelet_prts(Clone)"), nullptr) << "the burst, on the plane";
  EXPECT_NEAR(sk->transform().euler_angles().x, 20, 1e-3f);
  // Read after the kill and before the first frame, so that the 13 degrees measure the spin alone.
  const float yaw = sk->transform().euler_angles().y;
  s.frames(6);  // 0.1 s: 0.25 down, 13 degrees round, the flag 0.4 along
  EXPECT_NEAR(sk->transform().position().y, 0.3f, 1e-4f);
  EXPECT_NEAR(sk->transform().euler_angles().y, yaw - 13, 1e-2f);
  EXPECT_NEAR(flag->get_component<gw::Renderer>()->material().texture_offset.x, 0.6f, 1e-4f);
  s.frames(60);
  // Sinking 2.5 a second from 0.55 takes 16 frames to pass -0.1 and ends near -0.117. The
  // overshoot is less than one frame's sinking, which is the tolerance here.
  EXPECT_NEAR(sk->transform().position().y, -0.1f, 2.5f / 60) << "rests once below -0.1";
  EXPECT_LE(sk->transform().position().y, -0.1f);
  const float rest = sk->transform().position().y;
  s.frames(10);
  EXPECT_EQ(sk->transform().position().y, rest);
  EXPECT_EQ(s.plane(0).find_child("skelet_prts(Clone)"), nullptr) << "the burst has gone";
}

// Kills by hand, `per_frame[i]` of them before frame i, at 60 frames per second.
struct Streak {
  const char* what;
  bool riding;
  std::vector<int> per_frame;
  // The score is one per kill plus five per combo, so six kills with one combo give 11.
  // kill_combo_after is what remains of the streak toward the next combo: a combo takes five off
  // the count and keeps the rest.
  int score, skeletons, combos, kill_combo_after;
  int combo_sounds;
};

TEST(SkeletonStreak, KillsWithinHalfASecondMakeCombosOfFive) {
  const Streak cases[] = {
      {"five kills in a row", true, {1, 0, 1, 0, 1, 0, 1, 0, 1}, 10, 5, 1, 0, 1},
      {"ten kills make two combos", true, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 20, 10, 2, 0, 2},
      {"two kills in the frame after four: one combo, one left", true, {4, 2}, 11, 6, 1, 1, 1},
      {"a gap of more than half a second ends the streak",
       true,
       {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2},
       5,
       5,
       0,
       2,
       0},
      {"while crashed: the streak goes on and sounds, but scores nothing",
       false,
       {1, 1, 1, 1, 1, 1},
       0,
       0,
       0,
       1,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameScene s;
    launch_with_skeletons(s);
    auto& g = s.game();
    s.bike().rides = c.riding;
    int combo_sounds = 0, labels = 0;
    for (int n : c.per_frame) {
      // At 5 below the ground and far along the track no bike reaches these skeletons, so the
      // kills by hand are the only ones. They also lie below the depth at which sinking ends.
      for (int k = 0; k < n; ++k) g.kill_skelet(*skeleton_at(s, {60, -5, 0}));
      s.frame();
      // Looks at the source used last, after the frame, because the combo sound starts in the
      // frame step, after the hit sounds of the kills. A case must not put an empty frame right
      // after a combo: the clip could still be in that source and be counted twice.
      gw::AudioSource* last = g.audio_src[g.cur_audio_src].get();
      if (last->clip == g.snd.combo) ++combo_sounds;
      // A label lives for about a second and is counted again in each frame it stands, so the
      // count is only good for telling none from some.
      if (s.scene().find("boss_score(Clone)")) ++labels;
    }
    EXPECT_EQ(g.stat_cur_score, c.score);
    EXPECT_EQ(g.stat_cur_skeletons, c.skeletons);
    EXPECT_EQ(g.stat_cur_combo, c.combos);
    EXPECT_EQ(g.kill_combo, c.kill_combo_after);
    EXPECT_EQ(combo_sounds, c.combo_sounds);
    EXPECT_EQ(labels > 0, c.combos > 0) << "a combo of the riding player shows its +5";
  }
}

TEST(SkeletonStreak, TheKillSoundRisesAlongTheStreak) {
  GameScene s;
  launch_with_skeletons(s);
  auto& g = s.game();
  // The pitch goes up by 0.1 with each kill. It is read before the frame because the kill call
  // itself starts the sound, and the single frame between kills is far too short to end the
  // streak.
  for (float pitch : {0.85f, 0.95f, 1.05f}) {
    g.kill_skelet(*skeleton_at(s, {60, -5, 0}));
    gw::AudioSource* last = g.audio_src[g.cur_audio_src].get();
    EXPECT_EQ(last->clip, g.snd.hit_skelet);
    EXPECT_NEAR(last->pitch, pitch, 1e-5f);
    s.frame();
  }
}

TEST(SkeletonStreak, ATimerRunningOutExactlyOnZeroEndsTheStreak) {
  // At 32 or 64 frames per second half a second is a whole number of frames: the timer lands on
  // zero, and the three kills before the pause must not count toward the next streak.
  for (float dt : {1.0f / 32, 1.0f / 64}) {
    SCOPED_TRACE(dt);
    GameScene s;
    launch_with_skeletons(s);
    auto& g = s.game();
    for (int k = 0; k < 3; ++k) g.kill_skelet(*skeleton_at(s, {60, -5, 0}));
    for (int f = 0; f < static_cast<int>(std::lround(0.5f / dt)); ++f) s.engine().step(dt);
    EXPECT_EQ(g.sc_kill_timet, 0.0f);
    EXPECT_EQ(g.kill_combo, 0);
    // If the earlier three still counted, these two would complete five, giving a combo and a
    // score of 10 instead of 5.
    for (int k = 0; k < 2; ++k) g.kill_skelet(*skeleton_at(s, {60, -5, 0}));
    s.engine().step(dt);
    EXPECT_EQ(g.stat_cur_combo, 0);
    EXPECT_EQ(g.stat_cur_score, 5);
  }
}

TEST(ScoreDisplay, ShowsTheScoreSmallerFromAHundredOn) {
  struct Case {
    int score, font_size;
  };
  for (const Case& c : {Case{0, 65}, Case{99, 65}, Case{100, 55}, Case{1234, 55}}) {
    GameScene s;
    launch_with_skeletons(s);
    s.game().stat_cur_score = c.score;
    s.frame();
    // The digits are on the parent; skelet_counter itself is the flash laid over them.
    auto* text = s.game().skelet_counter->parent()->get_component<gw::TextMesh>();
    EXPECT_EQ(text->text, std::to_string(c.score));
    EXPECT_EQ(text->font_size, c.font_size) << c.score;
  }
}

TEST(ScoreDisplay, AKillFlashFadesInAFifthOfASecondAComboFlashInTwoFifthsGrowingFourfold) {
  struct Case {
    const char* what;
    int kills;
    gw::Color tint;  // right after the frame of the kills
    int frames_to_fade;
  };
  const Case cases[] = {
      {"kill", 1, {0, 0, 0, 1}, 12},
      {"combo", 5, {0.1f, 1, 0, 1}, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameScene s;
    launch_with_skeletons(s);
    auto& g = s.game();
    // The reference is held across all the frames below, so the flash has to keep changing this
    // same material.
    gw::Material& m = g.skelet_counter->get_component<gw::Renderer>()->material();
    EXPECT_EQ(m.tint_color().a, 0.0f) << "no flash before a kill";
    // All kills fall before one frame, so five of them show the combo's tint at once, with no kill
    // flash before it.
    for (int k = 0; k < c.kills; ++k) g.kill_skelet(*skeleton_at(s, {60, -5, 0}));
    s.frame();
    gw::Color t = m.tint_color();
    EXPECT_NEAR(t.g, c.tint.g, 1e-6f);
    EXPECT_NEAR(t.r, c.tint.r, 1e-6f);
    // Alpha lost per frame: a kill has green 0 and loses 5/60, gone in 12 frames; a combo has
    // green 1 and loses half that, gone in 24. The scale is 1 + 3 * (1 - alpha), so it reaches 4
    // as the flash vanishes.
    const float step = (1 - 0.5f * c.tint.g) * 5 / 60;
    EXPECT_NEAR(t.a, 1 - step, 1e-5f);
    EXPECT_NEAR(g.skelet_counter->transform().local_scale().x, 1 + 3 * step, 1e-4f);
    // One frame has already run, so this stops one step short of the end, where alpha is still a
    // full step above zero.
    s.frames(c.frames_to_fade - 2);
    EXPECT_GT(m.tint_color().a, 0.0f);
    s.frames(1);
    EXPECT_LE(m.tint_color().a, 1e-5f);
    EXPECT_NEAR(g.skelet_counter->transform().local_scale().x, 4, 1e-3f);
  }
}

// A label rises 3 units in its second while it and its
// outline fade together, then goes; one appearing beside a label still rising starts a step
// above it, so the two never print over each other.
TEST(ScoreLabel, RisesThreeUnitsFadingAndGoesAfterASecondAboveThoseStillRising) {
  GameScene s;
  launch_with_skeletons(s);
  gw::GameObject* label = s.scene().instantiate(*s.game().boss_score, {5, 1, 0}, {});
  const auto* score = label->get_component<game::boss_score>();
  ASSERT_NE(score, nullptr);
  ASSERT_GT(score->stagger, 0.8f) << "a step at least as tall as the digits";
  gw::GameObject* beside = s.scene().instantiate(*s.game().boss_score, {5.5f, 1, 0.5f}, {});
  gw::GameObject* far = s.scene().instantiate(*s.game().boss_score, {15, 1, 0}, {});
  s.frames(30);
  EXPECT_NEAR(label->transform().position().y, 1 + 1.5f, 1e-3f);
  EXPECT_NEAR(beside->transform().position().y, 1 + score->stagger + 1.5f, 1e-3f);
  EXPECT_NEAR(far->transform().position().y, 1 + 1.5f, 1e-3f);
  auto texts = label->get_components_in_children<gw::TextMesh>(true);
  ASSERT_GT(texts.size(), 1u) << "the digits and their outline";
  for (const gw::TextMesh* t : texts) {
    EXPECT_NEAR(t->color.a, 1 - 29.0f / 60, 1e-4f);
    EXPECT_EQ(t->text, texts.front()->text);
  }
  gw::ObjRef ref = label;
  s.frames(31);
  EXPECT_FALSE(ref);
}

}  // namespace
