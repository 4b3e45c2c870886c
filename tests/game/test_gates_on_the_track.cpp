// Gates stand on the centre line of the track, turned one of two ways a quarter turn apart, and
// the push off the path removes a gate whose trigger touches anything during its first second. So
// the gate, as the controller lays it, must keep its posts off the path pieces around it,
// whichever way it is turned and the path bends there, while its crossbars span the track above
// the bike. With real physics, since the removal answers trigger overlaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/field_override.h"
#include "content/decor_build.h"
#include "tests/game/e2e_fixture.h"
#include "tests/game/game_fixture.h"

namespace {

constexpr int kRemovalFrames = 65;  // the push, and with it the removal, lasts one second

// The game's gates, on their own in the shared list, laid by the controller's own steps: each
// round moves a plane 20 ahead, lays its stretch of the game's path as a recycled plane gets it,
// then its rear and front halves of shared decor.
struct GatesOnPlanes {
  game_test::GameScene s{11, "", true};
  gw::GameObject* plane = nullptr;

  GatesOnPlanes() {
    s.launch();
    for (auto* t : content::build_universal_decor(s.scene()))
      if (t->name() == "universal_gates") s.game().universal_decor = {t};
    s.game().stat_cur_boss = 20;  // eight slots in ten are drawn
    s.game().turn_timer = 0;
    plane = &s.plane(0);
  }
  std::vector<gw::ObjRef> lay_round(int round, float lava_border) {
    for (auto* c : std::vector<gw::GameObject*>(plane->children())) s.scene().destroy_immediate(c);
    plane->transform().set_position({100.0f + 20.0f * round, 0, 0});
    game::GAME& g = s.game();
    g.Set_lava_border = lava_border;
    g.update_path(*plane);
    for (int call : {1, 5}) {
      g.GO_timer = call;
      g.update_universal_decor(*plane, 2);
    }
    g.GO_timer = 0;  // the scheduler lays nothing more on it
    std::vector<gw::ObjRef> gates;
    for (auto* c : plane->children())
      if (c->name() == "universal_gates(Clone)") gates.emplace_back(c);
    return gates;
  }
};

// Where the gate's triggers stand, relative to its place on the centre line.
std::vector<gw::Vec3> trigger_offsets(const gw::GameObject& gate) {
  std::vector<gw::Vec3> out;
  for (const auto& comp : gate.components())
    if (auto* box = dynamic_cast<gw::BoxCollider*>(comp.get()))
      out.push_back(gate.transform().transform_point(box->center) - gate.transform().position());
  return out;
}

TEST(GatesOnTheTrack, NearlyEveryGateOnTheGamesOwnPathOutlastsTheRemovalAtEitherTurn) {
  // A post ahead of or behind the gate's place on the centre line meets the path wherever it
  // bends back to the line there: the old square, with two corners on the line at either turn,
  // kept about one gate in five. The posts stand at the four diagonal corners instead, far out to
  // either side, at both turns; nearly every gate must still stand when the push has ended, over
  // paths shaped by every lava width.
  GatesOnPlanes f;
  const float widths[] = {2.4f, 4.2f, 6.0f};
  int laid[2] = {}, kept[2] = {}, cornered = 0;
  for (int round = 0; round < 90; ++round) {
    std::vector<gw::ObjRef> gates = f.lay_round(round, widths[(round / 3) % 3]);
    std::vector<int> turn;
    for (const auto& gate : gates) {
      // The two turns tell apart by the gate's yaw: 45 or 225 against -45 or 135.
      const float yaw = gate->transform().euler_angles().y;
      turn.push_back(std::abs(std::sin((yaw - 45) * gw::kDeg2Rad)) < 0.5f ? 0 : 1);
      bool corners = true;
      for (const gw::Vec3& p : trigger_offsets(*gate))
        corners = corners && std::abs(p.x) > 7.5f && std::abs(p.z) > 7.5f;
      cornered += corners ? 1 : 0;
    }
    f.s.frames(kRemovalFrames);
    for (size_t i = 0; i < gates.size(); ++i) {
      ++laid[turn[i]];
      kept[turn[i]] += gates[i] ? 1 : 0;
    }
  }
  const int all = laid[0] + laid[1];
  EXPECT_GT(all, 150);
  EXPECT_EQ(cornered, all) << "every post at a diagonal corner";
  for (int t : {0, 1}) {
    EXPECT_GT(laid[t], all / 3) << "turn " << t;
    EXPECT_GE(kept[t], laid[t] * 95 / 100) << "turn " << t << ": " << kept[t] << " of " << laid[t];
  }
  std::printf("gates on the path: %d of %d and %d of %d kept\n", kept[0], laid[0], kept[1],
              laid[1]);
}

TEST(GatesOnTheTrack, ACrossbarSpansTheTrackAheadAndBehindAtEitherTurn) {
  // Seen from the bike, a gate is a bar across the corridor above riding height, from one post
  // to the other: at either turn, one such bar stands ahead of the gate's place and one behind.
  GatesOnPlanes f;
  bool seen[2] = {};
  for (int round = 0; round < 20 && !(seen[0] && seen[1]); ++round)
    for (const auto& gate : f.lay_round(round, 4.2f)) {
      const float yaw = gate->transform().euler_angles().y;
      const int turn = std::abs(std::sin((yaw - 45) * gw::kDeg2Rad)) < 0.5f ? 0 : 1;
      const auto* look = gate->get_component<gw::MeshRenderer>();
      ASSERT_TRUE(look && look->mesh);
      // Across the track at either end: how far the high parts reach to either side.
      float reach[2][2] = {};  // [behind, ahead][-z, +z]
      for (const auto& v : look->mesh->vertices) {
        gw::Vec3 w = gate->transform().transform_point(v.position) - gate->transform().position();
        if (w.y < 1.5f || std::abs(std::abs(w.x) - 8) > 0.5f) continue;
        float& r = reach[w.x > 0][w.z > 0];
        r = std::max(r, std::abs(w.z));
      }
      for (auto& end : reach)
        for (float r : end) EXPECT_GT(r, 7.5f) << "turn " << turn;
      seen[turn] = true;
    }
  EXPECT_TRUE(seen[0] && seen[1]);
}

TEST(GatesOnTheTrack, NearlyEveryGateOfARideOutlastsTheRemoval) {
  // The game as played from the command line: far from any boss, the bike unharmed, the camera
  // never turning, one tap to ride. A gate laid within the ride is looked for again once its
  // second of removal has passed. A few still go where a post stands in a wide corridor and meets
  // decor or the path; the old square kept about one in four.
  int laid = 0, kept = 0;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    game_test::E2eSetup setup;
    setup.seed = seed;
    game_test::E2eGame game(setup);
    for (const char* text : {"GAME.boss_dist=1000", "GAME.god_on=true", "GAME.stat_cur_boss=10",
                             "GAME.turn_cam_on=false"}) {
      app::FieldOverride o;
      std::string error;
      ASSERT_TRUE(app::parse_override(text, &o));
      ASSERT_TRUE(app::apply_override(game.engine().scene(), o, &error)) << error;
    }
    game.load("30 tap 0.75 0.5\n");
    const uint64_t last = 3000;
    struct Laid {
      gw::ObjRef gate;
      uint64_t frame;
    };
    std::vector<Laid> gates;
    for (uint64_t frame = 1; frame <= last; ++frame) {
      game.run_to(frame);
      // A gate not among those still standing is new (a removed one's place may be reused).
      std::set<const gw::GameObject*> standing;
      for (const Laid& l : gates)
        if (l.gate) standing.insert(l.gate.get());
      for (gw::GameObject* o : game.engine().scene().all_objects())
        if (o->name() == "universal_gates(Clone)" && !standing.count(o))
          gates.push_back({gw::ObjRef(o), frame});
      for (const Laid& l : gates)
        if (l.frame + kRemovalFrames == frame) {
          ++laid;
          kept += l.gate ? 1 : 0;
        }
    }
  }
  EXPECT_GT(laid, 100);
  EXPECT_GE(kept, laid * 9 / 10) << kept << " of " << laid;
  std::printf("gates of the rides: %d of %d kept\n", kept, laid);
}

}  // namespace
