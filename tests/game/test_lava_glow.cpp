// The glow and the scorch along the lava lag behind the walls as the corridor changes width. At
// every moment both must end under the walls: an end of either in view would read as a second,
// false lava edge on the safe ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/game/game_fixture.h"

namespace {

using game_test::GameScene;

// How far beyond the corridor's edge the strips of one lava layer end on the lava side: the
// least, over the layer's strips (the glow and the scorch, in one strip or in several), of their
// outermost reach.
float strips_reach_beyond_edge(GameScene& s, const char* layer_name, float side) {
  gw::GameObject* layer = s.game().gr_lava->find_child(layer_name);
  float least = 1e9f;
  std::vector<gw::GameObject*> strips{layer};
  for (gw::GameObject* child : layer->children()) strips.push_back(child);
  for (gw::GameObject* o : strips) {
    auto* r = o->get_component<gw::MeshRenderer>();
    if (!r || !r->mesh) continue;
    float outer = -1e9f;
    for (const auto& v : r->mesh->vertices)
      outer = std::max(outer, side * o->transform().transform_point(v.position).z);
    least = std::min(least, outer - s.game().lava_border);
  }
  return least;
}

TEST(LavaGlow, TheStripsEndUnderTheWallsWhileTheCorridorWidensAndNarrows) {
  GameScene s;
  s.launch();
  auto& g = s.game();
  g.lava_timer = 0;
  float least = 1e9f;
  for (float target : {6.0f, 2.4f}) {
    g.Set_lava_border = target;
    for (int f = 0; f < 8 * 60; ++f) {
      s.frame();
      least = std::min({least, strips_reach_beyond_edge(s, "lava2_add", 1),
                        strips_reach_beyond_edge(s, "lava1_add", -1)});
    }
    EXPECT_NEAR(g.lava_border, target, 0.05f);
  }
  // The wall's bank stones reach about 0.4 in from its edge: the strips end well beyond.
  EXPECT_GT(least, 1.0f);
}

}  // namespace
