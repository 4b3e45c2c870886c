// Laying a recycled plane: the decor every zone shares (slots, chances, the gates' pause, the
// turn's marker), the zone's own decor (tries, the "block" and path clearances, the boss zone's
// open middle) and the oil slicks kept off the centre line. The controller's laying steps are
// called by hand on a plane standing still, with small stand-in templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/decor2path.h"
#include "tests/game/game_fixture.h"

namespace {

using game_test::GameScene;

constexpr float kPlaneX = 100;

// Decor is laid turned by -90 about x (its z axis up), so its Euler angles sit at the pitch where
// yaw and roll mix: read the yaw from where its x axis points instead, in [0, 360).
float yaw_of(const gw::GameObject& o) {
  gw::Vec3 x = o.transform().transform_direction({1, 0, 0});
  float yaw = std::atan2(-x.z, x.x) / gw::kDeg2Rad;
  return yaw < -0.01f ? yaw + 360 : yaw;
}
bool stands_up(const gw::GameObject& o) {
  return o.transform().transform_direction({0, 0, 1}).y > 0.9999f;
}

struct Population {
  GameScene s;
  gw::GameObject* plane = nullptr;

  explicit Population(uint64_t seed = 3) : s(seed) {
    s.launch();
    s.game().zone.resize(5);
    plane = &s.plane(0);
    plane->transform().set_position({kPlaneX, 0, 0});
    clear_plane();
    clear_path();
    s.game().turn_timer = 0;
  }
  game::GAME& g() { return s.game(); }
  // Path pieces far away, so no laying test meets them.
  void clear_path() {
    for (int i = 0; i < game::GAME::kPathPieces; ++i) s.put_piece(i, -1000 - i * 10.0f, 0);
  }
  // A straight centre line at z = `z` under the whole plane.
  void flat_path(float z) {
    for (int i = 0; i < game::GAME::kPathPieces; ++i) s.put_piece(i, kPlaneX - 20 + i, z);
  }
  gw::GameObject* make_template(const std::string& name, const std::string& tag = "") {
    auto* t = s.scene().create_template(name);
    if (!tag.empty()) t->set_tag(tag);
    t->add_component<gw::MeshRenderer>();
    return t;
  }
  std::vector<gw::GameObject*> laid(const std::string& name = "") {
    std::vector<gw::GameObject*> out;
    for (auto* c : plane->children())
      if (!c->pending_destroy() && (name.empty() || c->name() == name + "(Clone)"))
        out.push_back(c);
    return out;
  }
  void clear_plane() {
    const std::vector<gw::GameObject*> children = plane->children();
    for (auto* c : children) s.scene().destroy_immediate(c);
  }
  void universal_call(int go_timer) {
    g().GO_timer = go_timer;
    g().update_universal_decor(*plane, 2);
  }
};

TEST(TrackPopulation, UniversalSlotsFillByTheBossesBeaten) {
  struct Case {
    int bosses;
    double chance;
  } cases[] = {{0, 0.3}, {1, 0.3}, {5, 0.5}, {10, 0.8}, {40, 0.8}};
  for (const auto& c : cases) {
    Population p;
    p.g().universal_decor = {p.make_template("stone"), p.make_template("bush")};
    p.g().stat_cur_boss = c.bosses;
    const int planes = 300;
    int laid = 0;
    for (int i = 0; i < planes; ++i) {
      for (int call : {1, 5}) {
        p.universal_call(call);
        for (auto* item : p.laid()) {
          // Rear slots on the first call, front slots on the second, one unit apart.
          float b = item->transform().position().x - kPlaneX;
          EXPECT_EQ(b, std::round(b));
          EXPECT_TRUE(call == 1 ? (b >= -9 && b <= -1) : (b >= 0 && b <= 8)) << b;
          EXPECT_TRUE(stands_up(*item));
          EXPECT_NEAR(std::fmod(yaw_of(*item) + 0.01f, 90.0f), 0, 0.05f);
          EXPECT_EQ(item->get_component<gw::Renderer>()->material().main_color(),
                    game_test::test_zone_colors()[2]);
          EXPECT_LE(std::abs(item->transform().position().z), p.g().Set_lava_border);
        }
        laid += static_cast<int>(p.laid().size());
        p.clear_plane();
      }
    }
    EXPECT_NEAR(laid / (planes * 18.0), c.chance, 0.03) << "bosses " << c.bosses;
  }
}

TEST(TrackPopulation, GatesPauseForFourDrawnItemsWithinOneCall) {
  // Every template is gates, so every drawn item is gates: within a call two gates stand at
  // least five slots apart; the second call starts without the pause.
  Population p;
  p.g().universal_decor = {p.make_template("universal_gates"), p.make_template("universal_gates")};
  p.g().stat_cur_boss = 20;  // 8 in 10
  int smallest_gap_within = 100, smallest_gap_across = 100;
  for (int i = 0; i < 300; ++i) {
    std::vector<float> rear, front;
    p.universal_call(1);
    for (auto* gt : p.laid("universal_gates")) rear.push_back(gt->transform().position().x);
    p.clear_plane();
    p.universal_call(5);
    for (auto* gt : p.laid("universal_gates")) front.push_back(gt->transform().position().x);
    p.clear_plane();
    for (auto* xs : {&rear, &front}) {
      std::sort(xs->begin(), xs->end());
      for (size_t k = 1; k < xs->size(); ++k)
        smallest_gap_within = std::min(smallest_gap_within, int((*xs)[k] - (*xs)[k - 1]));
    }
    if (!rear.empty() && !front.empty())
      smallest_gap_across = std::min(smallest_gap_across, int(front.front() - rear.back()));
  }
  EXPECT_EQ(smallest_gap_within, 5);
  EXPECT_LT(smallest_gap_across, 5);
}

TEST(TrackPopulation, GatesStandOnTheCentreLineSquareToIt) {
  // The path falls toward -z ahead (descending) or rises (ascending).
  for (float slope : {-1.0f, 1.0f}) {
    Population p;
    p.g().universal_decor = {p.make_template("universal_gates"), p.make_template("rock")};
    p.g().stat_cur_boss = 20;
    for (int i = 0; i < game::GAME::kPathPieces; ++i)
      p.s.put_piece(i, kPlaneX - 20 + i, 0.3f + slope * 0.1f * (i - 20));
    int seen = 0;
    for (int i = 0; i < 60; ++i) {
      p.universal_call(1 + 4 * (i % 2));
      for (auto* gt : p.laid("universal_gates")) {
        gw::Vec3 at = gt->transform().position();
        EXPECT_FLOAT_EQ(at.z, p.g().find_z_path(at.x));
        EXPECT_TRUE(stands_up(*gt));
        float yaw = yaw_of(*gt);
        bool square = slope < 0 ? (std::abs(yaw - 45) < 0.1f || std::abs(yaw - 135) < 0.1f)
                                : (std::abs(yaw - 315) < 0.1f || std::abs(yaw - 45) < 0.1f);
        EXPECT_TRUE(square) << "slope " << slope << " yaw " << yaw;
        ++seen;
      }
      p.clear_plane();
    }
    EXPECT_GT(seen, 10);
  }
}

TEST(TrackPopulation, ACameraTurnMarksThePlanesRearEdgeWithTheSecondTemplate) {
  struct Case {
    float turn_timer;
    int go_timer;
    bool marked;
  } cases[] = {{0, 1, false}, {2.5f, 1, true}, {0.7f, 1, true}, {2.5f, 5, false}};
  for (const auto& c : cases) {
    Population p;
    auto* marker = p.make_template("marker");
    marker->add_component<game::decor2path>();
    p.g().universal_decor = {p.make_template("rock"), marker};
    for (int i = 0; i < 40; ++i) {
      p.g().turn_timer = c.turn_timer;
      p.universal_call(c.go_timer);
      int at_rear = 0;
      for (auto* item : p.laid()) {
        gw::Vec3 at = item->transform().position();
        if (at.x != kPlaneX - 11) continue;
        ++at_rear;
        EXPECT_EQ(item->name(), "marker(Clone)");
        EXPECT_EQ(at.z, 0);
        auto* push = item->get_component<game::decor2path>();
        EXPECT_TRUE(push == nullptr || push->pending_destroy()) << "the marker is not pushed";
      }
      EXPECT_EQ(at_rear, c.marked ? 1 : 0) << "turn " << c.turn_timer << " call " << c.go_timer;
      p.clear_plane();
    }
  }
}

TEST(TrackPopulation, ZoneDecorTriesByTheBossesBeaten) {
  struct Case {
    int bosses;
    int to_boss;
    int tries;
  } cases[] = {{0, 2, 4}, {3, 1, 7}, {26, 2, 30}, {50, 2, 30},
               {0, 0, 1}, {4, 0, 4}, {5, -1, 4},  {40, 0, 30}};
  for (const auto& c : cases) {
    Population p;
    p.g().zone[1].decor = {p.make_template("bush"), p.make_template("flowers")};
    p.g().stat_cur_boss = c.bosses;
    p.g().to_boss = c.to_boss;
    p.g().update_decor(*p.plane, 1);
    EXPECT_EQ(static_cast<int>(p.laid().size()), c.tries)
        << "bosses " << c.bosses << " to_boss " << c.to_boss;
    for (auto* item : p.laid()) {
      gw::Vec3 at = item->transform().position();
      EXPECT_LE(std::abs(at.x - kPlaneX), 9.5f);
      EXPECT_TRUE(stands_up(*item));
      EXPECT_NEAR(std::fmod(yaw_of(*item) + 0.01f, 90.0f), 45, 0.05f);
    }
  }
}

TEST(TrackPopulation, ZoneDecorKeepsClearOfBlocksAndThePathButMeteoritesFallAnywhere) {
  Population p;
  p.g().zone[0].decor = {p.make_template("boulder", "block")};
  p.g().stat_cur_boss = 26;  // 30 tries
  p.flat_path(-2.0f);
  int near_block = 0;
  for (int i = 0; i < 30; ++i) {
    p.g().update_decor(*p.plane, 0);
    auto all = p.laid();
    for (auto* a : all) {
      gw::Vec3 pa = a->transform().position();
      for (const gw::ObjRef& piece : p.g().paths)
        EXPECT_GE(gw::distance(pa, piece->transform().position()), 1.25f);
      for (auto* b : all)
        if (a != b) {
          float d = gw::distance(pa, b->transform().position());
          EXPECT_GE(d, 2.5f);
          if (d < 3.0f) ++near_block;
        }
    }
    p.clear_plane();
  }
  EXPECT_GT(near_block, 0) << "the clearance is met closely, not by chance alone";

  // Meteorites ignore the blocks (a field of them covers every place), one try in five.
  Population m;
  m.g().zone[2].decor = {m.make_template("meteorit")};
  m.g().stat_cur_boss = 26;
  for (float x = -10; x <= 10; x += 2)
    for (float z = -6; z <= 6; z += 2) {
      auto* b = m.s.scene().create("block", nullptr);
      b->set_tag("block");
      b->transform().set_position({kPlaneX + x, 0, z});
    }
  int laid = 0;
  for (int i = 0; i < 100; ++i) {
    m.g().update_decor(*m.plane, 2);
    laid += static_cast<int>(m.laid().size());
    m.clear_plane();
  }
  EXPECT_NEAR(laid / 3000.0, 0.2, 0.025);
}

TEST(TrackPopulation, BossZoneDecorLeavesTheMiddleOpenAndNoSharedDecorIsLaid) {
  Population p;
  p.g().zone[3].decor = {p.make_template("gravestone")};
  p.g().universal_decor = {p.make_template("rock"), p.make_template("grass")};
  p.g().stat_cur_boss = 40;  // 30 tries
  p.g().to_boss = 0;
  p.g().Set_lava_border = 6;
  int plus = 0, minus = 0;
  for (int i = 0; i < 20; ++i) {
    p.g().update_decor(*p.plane, 3);
    for (auto* item : p.laid()) {
      float z = item->transform().position().z;
      EXPECT_GE(std::abs(z), 2.0f);
      EXPECT_LE(std::abs(z), 6.0f);
      (z > 0 ? plus : minus) += 1;
    }
    p.clear_plane();
  }
  EXPECT_EQ(plus + minus, 600);
  EXPECT_NEAR(plus / 600.0, 0.5, 0.06);

  // The scheduler runs its whole course over a boss-zone plane: only zone decor appears.
  p.g().GO_obj = p.plane;
  p.g()._cur_zone = 3;
  for (int t = 1; t <= 30; ++t) {
    p.g().GO_timer = t;
    p.g().GO_updater();
  }
  EXPECT_TRUE(p.laid("rock").empty());
  EXPECT_TRUE(p.laid("grass").empty());
  EXPECT_EQ(p.laid("gravestone").size(), 30u);
}

TEST(TrackPopulation, SlicksByTheBossesBeaten) {
  struct Case {
    int bosses;
    int most;
  } cases[] = {{0, 0}, {3, 3}, {17, 17}, {30, 17}};
  for (const auto& c : cases) {
    Population p;
    p.g().OIL = p.make_template("OIL", "oil");
    p.g().stat_cur_boss = c.bosses;
    int fewest = 1000, most = -1;
    for (int i = 0; i < 200; ++i) {
      p.g().update_oil(*p.plane);
      int n = static_cast<int>(p.laid("OIL").size());
      fewest = std::min(fewest, n);
      most = std::max(most, n);
      for (auto* slick : p.laid("OIL")) {
        EXPECT_FLOAT_EQ(slick->transform().position().y, 0.01f);
        // Flat, its face (the local -z side) up, turned by 45 plus a quarter turn.
        EXPECT_GT(slick->transform().transform_direction({0, 0, -1}).y, 0.9999f);
        gw::Vec3 x = slick->transform().transform_direction({1, 0, 0});
        float yaw = std::atan2(-x.z, x.x) / gw::kDeg2Rad + 360;
        EXPECT_NEAR(std::fmod(yaw + 0.01f, 90.0f), 45, 0.05f);
      }
      p.clear_plane();
    }
    EXPECT_EQ(fewest, 0) << "bosses " << c.bosses;
    EXPECT_EQ(most, c.most) << "bosses " << c.bosses;
  }
}

TEST(TrackPopulation, ASlickNearTheCentreLineMovesToTwoAndAHalfBesideIt) {
  // The first slick's place is foreseen from a copy of the generator; the centre line is laid
  // at a chosen distance from it.
  struct Case {
    float drawn_beside;  // slick z minus centre line z, as drawn
    float ends_beside;
  } cases[] = {{1, 2.5f}, {-1, -2.5f}, {0, 2.5f}, {2.4f, 2.5f}, {3, 3}, {-4, -4}};
  for (const auto& c : cases) {
    Population p;
    p.g().OIL = p.make_template("OIL", "oil");
    p.g().stat_cur_boss = 1;
    gw::Rng foresee = p.s.engine().rng();
    int count = -1;
    float x = 0, z = 0;
    for (int tries = 0; tries < 100 && count != 1; ++tries) {
      count = foresee.int_from_to(0, 1);
      if (count == 1) {
        x = foresee.float_from_to(-7, 7);
        z = foresee.float_from_to(-7, 7);
      } else {
        p.g().update_oil(*p.plane);  // none laid; move on to a draw that lays one
        foresee = p.s.engine().rng();
      }
    }
    ASSERT_EQ(count, 1);
    const float line = z - c.drawn_beside;
    p.flat_path(line);
    p.g().update_oil(*p.plane);
    auto slicks = p.laid("OIL");
    ASSERT_EQ(slicks.size(), 1u);
    gw::Vec3 at = slicks[0]->transform().position();
    EXPECT_FLOAT_EQ(at.x, kPlaneX + x);
    EXPECT_NEAR(at.z - line, c.ends_beside, 1e-4f) << "drawn " << c.drawn_beside;
  }
}

TEST(TrackPopulation, SwitchesAndEmptyListsLayNothing) {
  Population p;
  p.g().universal_decor = {p.make_template("rock"), p.make_template("grass")};
  p.g().zone[0].decor = {p.make_template("bush")};
  p.g().OIL = p.make_template("OIL", "oil");
  p.g().stat_cur_boss = 30;
  p.g().universal_decor_on = p.g().decor_on = p.g().oil_on = false;
  for (int i = 0; i < 10; ++i) {
    p.universal_call(1);
    p.g().update_decor(*p.plane, 0);
    p.g().update_oil(*p.plane);
  }
  EXPECT_TRUE(p.laid().empty());
  p.g().universal_decor_on = p.g().decor_on = p.g().oil_on = true;
  p.g().universal_decor.clear();
  p.g().zone[0].decor.clear();
  p.g().OIL = static_cast<gw::GameObject*>(nullptr);
  p.universal_call(1);
  p.g().update_decor(*p.plane, 0);
  p.g().update_oil(*p.plane);
  EXPECT_TRUE(p.laid().empty());
}

}  // namespace
