// The game-over screen's cards and offers, built beside its panels (menu_game_over.cpp): the
// screenshot card with its share button, the rate-me button, the checkpoint offer and the
// extra-life offer.
#pragma once

#include "content/menu_shapes.h"
#include "content/menus.h"

namespace content {

// menu_offer_feedback.cpp: the hold's countdown under the extra-life offer and the notice of a
// saved checkpoint.
void build_offer_feedback(gw::Scene& scene, const MenuRoot& root, game::GAME& g,
                          const menu_shapes::Materials& m);

void build_game_over_offers(gw::Scene& scene, const MenuRoot& root, game::GAME& g,
                            const menu_shapes::Materials& m);

}  // namespace content
