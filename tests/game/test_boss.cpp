// The boss's side of the fight: its bomb series and their timing by bosses beaten, the mega-bomb
// chances, holding fire and falling back, the border turns, and the points for a beaten boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fight_fixture.h"
#include "platform/render.h"

namespace {

using bike_test::kDt;
using fight_test::FightWorld;

std::vector<game::bomb*> bombs_in(gw::Scene& scene) {
  std::vector<game::bomb*> out;
  for (gw::GameObject* o : scene.find_all_with_tag("bomb"))
    if (auto* b = o->get_component<game::bomb>()) out.push_back(b);
  return out;
}

// A series has min(B + 3, 10) bombs, B the bosses beaten: all armed but the last, which is
// never a mega bomb. Gaps: max(0.8 - 0.045 B, 0.3) between armed bombs, 1.25 before the last,
// 1.35 - 0.04 B after a mega bomb, and 2 before the next series.
TEST(BossSeries, LengthAndGapsByBossesBeaten) {
  for (int beaten : {0, 2, 5, 12, 19}) {
    SCOPED_TRACE(beaten);
    FightWorld f;
    game::GAME& g = *f.w.game;
    f.add_boss({3, 0, 0}, false);
    g.stat_cur_boss = beaten;
    g.boss_b_count = std::min(beaten + 3, 10);
    g.boss_b_timer = 0;
    const int length = std::min(beaten + 3, 10);
    std::vector<int> drop_frames;
    std::vector<game::bomb*> dropped;
    for (int frame = 0; frame < 60 * 30 && static_cast<int>(dropped.size()) <= length; ++frame) {
      g.control_boss();
      auto now = bombs_in(f.w.scene());
      for (game::bomb* b : now)
        if (std::find(dropped.begin(), dropped.end(), b) == dropped.end()) {
          dropped.push_back(b);
          drop_frames.push_back(frame);
        }
      f.w.step();
    }
    ASSERT_EQ(static_cast<int>(dropped.size()), length + 1) << "a series and the next one's first";
    const float ordinary = std::max(0.8f - 0.045f * beaten, 0.3f);
    for (int i = 0; i < length; ++i) {
      SCOPED_TRACE(i);
      const bool last = i == length - 1;
      EXPECT_EQ(static_cast<bool>(dropped[i]->hit_npc), !last);
      if (last) {
        EXPECT_FALSE(dropped[i]->megabomb);
      }
      float gap = last                   ? 2
                  : dropped[i]->megabomb ? 1.35f - 0.04f * beaten
                  : i == length - 2      ? 1.25f
                                         : ordinary;
      EXPECT_NEAR((drop_frames[i + 1] - drop_frames[i]) * kDt, gap, 2.5f * kDt);
    }
  }
}

// Each armed bomb is a mega bomb when a draw from 6 to 19 is at most B: never up to the sixth
// boss (B = 5), one in 14 from the seventh, every one from the twentieth (B = 19).
TEST(BossSeries, MegaBombChanceByBossesBeaten) {
  struct Case {
    int beaten;
    float share;
  };
  for (const Case& c : {Case{5, 0}, Case{6, 1 / 14.0f}, Case{12, 0.5f}, Case{19, 1}}) {
    SCOPED_TRACE(c.beaten);
    FightWorld f;
    game::GAME& g = *f.w.game;
    f.add_boss({3, 0, 0}, false);
    g.stat_cur_boss = c.beaten;
    constexpr int kDrops = 2000;
    for (int i = 0; i < kDrops; ++i) {
      g.boss_b_count = 10;  // always an armed bomb
      g.boss_b_timer = -1;
      g.control_boss();
    }
    int mega = 0;
    for (game::bomb* b : bombs_in(f.w.scene())) mega += b->megabomb;
    EXPECT_NEAR(mega / static_cast<float>(kDrops), c.share, 0.03f);
    if (c.share == 1) {
      EXPECT_NEAR(g.boss_b_timer, 1.35f - 0.04f * c.beaten, 1e-5f);
    }
  }
}

// The boss drops nothing while the player carries a bomb (the next comes 2 s after), nor while
// it is more than 6 ahead, where it falls back at 2 per second and its timer stands; it is never
// more than 20 ahead.
TEST(BossPacing, HoldsFireAndKeepsItsLead) {
  struct Case {
    const char* what;
    float lead;
    bool player_armed;
    float want_timer;
    float want_x;
  };
  const Case cases[] = {
      {"player carries a bomb", 3, true, 2 - kDt, 3 + 0.1f * kDt},
      {"too far ahead", 7, false, -1, 7 - 2 * kDt},
      {"pulled back to 20", 25, false, -1, 20},
      {"near: drops", 3, false, 0.8f, 3 + 0.1f * kDt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FightWorld f;
    game::GAME& g = *f.w.game;
    game::motobike* boss = f.add_boss({c.lead, 0, 0}, false);
    if (c.player_armed) f.player->bomb = f.w.scene().create("held");
    g.boss_b_timer = -1;
    g.control_boss();
    EXPECT_NEAR(g.boss_b_timer, c.want_timer, 1e-5f);
    EXPECT_EQ(bombs_in(f.w.scene()).size(), c.want_timer == 0.8f ? 1u : 0u);
    EXPECT_NEAR(boss->transform().position().x, c.want_x, 1e-4f);
  }
}

// Within 2.5 of either lava border the boss is turned back toward the middle.
TEST(BossPacing, TurnsBackAtTheBorders) {
  struct Case {
    float z;
    float want;
  };
  for (const Case& c : {Case{-3.6f, 45}, Case{3.6f, 135}}) {
    SCOPED_TRACE(c.z);
    FightWorld f;
    game::motobike* boss = f.add_boss({3, 0, c.z}, false);
    f.w.game->control_boss();
    EXPECT_FLOAT_EQ(boss->move_to_angle, c.want);
  }
}

// A crashed boss counts as beaten once the player is within 5 of it along the track: the points
// (20 per boss beaten, at most 300), the label, the next series and the countdown to the next
// boss; the wreck and its rider stay on the newest plane.
TEST(BossBeaten, PointsByBossesBeaten) {
  struct Case {
    int beaten_before;
    float lead;
    int points;  // 0: still waiting
  };
  const Case cases[] = {{0, 4, 20}, {1, 4, 40}, {14, 4, 300}, {15, 4, 300}, {0, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beaten_before);
    SCOPED_TRACE(c.lead);
    FightWorld f;
    game::GAME& g = *f.w.game;
    game::motobike* boss = f.add_boss({c.lead, 0, 0}, false);
    boss->god = false;
    boss->kill({});
    g.stat_cur_boss = c.beaten_before;
    g.stat_cur_score = 10;
    g.to_boss = 0;
    g.control_boss();
    if (c.points == 0) {
      EXPECT_TRUE(g.boss);
      EXPECT_EQ(g.stat_cur_score, 10);
      continue;
    }
    EXPECT_FALSE(g.boss);
    EXPECT_EQ(g.stat_cur_boss, c.beaten_before + 1);
    EXPECT_EQ(g.stat_cur_score, 10 + c.points);
    EXPECT_EQ(g.to_boss, g.boss_dist);
    EXPECT_EQ(g.boss_b_count, std::min(c.beaten_before + 4, 10));
    EXPECT_EQ(boss->object().parent(), f.plane);
    EXPECT_EQ(boss->rider->parent(), f.plane);
    gw::GameObject* label = f.w.scene().find("boss_score(Clone)");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->get_component<gw::TextMesh>()->text, "+" + std::to_string(c.points));
  }
}

}  // namespace
