// The game-over offers' feedback: a countdown under the extra-life offer while it waits for the
// video's answer, and a notice that takes the checkpoint offer's place once a checkpoint is
// saved. The component offer_feedback shows, writes and hides both.
#include <vector>

#include "content/kit.h"
#include "content/menu_kit.h"
#include "content/menu_offers.h"
#include "content/palette.h"
#include "controller/game.h"
#include "frontend/offer_feedback.h"
#include "platform/meshes.h"

namespace content {

using gw::Color;
using gw::Vec3;
namespace shapes = menu_shapes;

void build_offer_feedback(gw::Scene& scene, const MenuRoot& root, game::GAME& g,
                          const shapes::Materials& m) {
  auto* feedback = scene.create("offer_feedback", root.holder);
  auto* c = feedback->add_component<game::offer_feedback>();

  // Under the offer's hint, on a dark plate of its own like the hint.
  if (gw::GameObject* offer = g.life4late_GO.get()) {
    auto* countdown = scene.create("countdown", offer);
    countdown->transform().set_local_position({0, -4.75f, 0});
    shapes::label(scene, countdown, m, "text", game::offer_feedback::countdown_text(20), {0, 0, 0},
                  44, 0.55f, palette::kSignal);
    shapes::shape(scene, countdown, m, "plate",
                  shapes::rounded_rect(7.4f, 0.9f, 0.45f, menu_kit::alpha(palette::kSky, 0.65f)),
                  {0, 0, 0.02f}, true);
    c->countdown = countdown;
  }

  // The notice: a plate the size of the checkpoint offer with a flag and two lines.
  auto* notice = scene.create("checkpoint_notice", root.menu);
  const Vec3 raise{0, 0.35f, 0};
  shapes::label(scene, notice, m, "text", "CHECKPOINT SAVED\nZONE 0",
                raise + Vec3{0.25f, 0, -0.02f}, 48, 0.5f, palette::kBone);
  std::vector<gw::meshes::MeshPart> parts = {
      kit::part(shapes::framed_plate(4.9f, 2.3f, 0.5f, 0.12f, palette::kHeart, shapes::kPlateLow,
                                     shapes::kPlateHigh),
                raise, Color::white())};
  parts.push_back(kit::part(shapes::rounded_rect(0.07f, 1.0f, 0.03f, palette::kBone),
                            raise + Vec3{-1.95f, 0.05f, -0.02f}, Color::white()));
  parts.push_back(kit::part(shapes::rounded_rect(0.55f, 0.38f, 0.04f, palette::kSignal),
                            raise + Vec3{-1.65f, 0.36f, -0.02f}, Color::white()));
  shapes::shape(scene, notice, m, "plate", gw::meshes::merge(parts));
  notice->set_active(false);
  c->notice = notice;
}

}  // namespace content
