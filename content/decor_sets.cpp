// The decor lists the controller lays from: the shared decor, and per zone colour index its own
// still decor with the hazards of that place, plus one hazard of a neighbouring place, so each
// zone reads as one place at a glance and yet holds a surprise. A template listed twice is drawn
// twice as often.
#include "content/decor_build.h"
#include "content/hazard_templates.h"
#include "content/template_zombie.h"

namespace content {

DecorParts build_decor(gw::Scene& scene) {
  DecorParts d;
  d.universal = build_universal_decor(scene);
  std::vector<std::vector<gw::GameObject*>> still = build_zone_decor(scene);
  gw::GameObject* leafy = make_tree_template(scene, TreeLook::Leafy);
  gw::GameObject* pine = make_tree_template(scene, TreeLook::Pine);
  gw::GameObject* frosted = make_tree_template(scene, TreeLook::Frosted);
  gw::GameObject* stone = make_stone_template(scene);
  gw::GameObject* spike = make_ice_template(scene);
  gw::GameObject* meteorite = make_meteorit_template(scene);
  gw::GameObject* zombie = make_zombie_template(scene);
  // What each place adds to its still decor.
  const std::vector<std::vector<gw::GameObject*>> hazards = {
      {stone, stone, meteorite},     // 0 dunes: rolling stones, a stray meteorite
      {leafy, leafy, leafy, stone},  // 1 meadow: trees, a stone rolled in from the dunes
      // 2 impact field: meteorites (each falls one try in five), a zombie strayed from its grave
      {meteorite, meteorite, meteorite, zombie},
      {pine, pine, zombie, zombie, spike},  // 3 graveyard: dark pines, zombies, frost creeping in
      {spike, spike, frosted, frosted},     // 4 frost: ice spikes and snowy pines
  };

  for (size_t i = 0; i < still.size(); ++i) {
    std::vector<gw::GameObject*> set = still[i];
    if (i < hazards.size()) set.insert(set.end(), hazards[i].begin(), hazards[i].end());
    d.zone_sets.push_back(set);
  }
  d.oil = build_oil_template(scene);
  return d;
}

}  // namespace content
