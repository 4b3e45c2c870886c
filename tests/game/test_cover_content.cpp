// The game-over screen, its offers and the sequel's promotion as the game scene builds them: every
// object the controller drives is there and wired, every button has its collider, and on a phone
// at two resolutions and on a wide desktop window every button, in the pose in which the player
// meets it, lies inside the window and is big enough for a fingertip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/photo_rig.h"
#include "frontend/web_links_controller.h"
#include "platform/animation.h"
#include "tests/game/window_fixture.h"
#include "widgets/button_offseter.h"
#include "widgets/button_scale.h"

namespace {

using game_test::kWindows;
using game_test::Window;

// The game scene after its first frame, with the sequel's promotion up as at a first launch.
class Scene : public game_test::WindowedGame {
 public:
  explicit Scene(const Window& w)
      : WindowedGame(w, /*real_physics=*/false, /*promotion_seen=*/false) {
    engine_->step(1.0f / 60.0f);
    game = game::find_game(engine_->scene());
  }

  // A button the player can tap: shown, with a collider before the camera, inside the window and
  // at least a fingertip wide and high.
  void expect_tappable(const std::string& what, const gw::GameObject* button) {
    SCOPED_TRACE(what);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->get_component<gw::Collider>(), nullptr) << "no collider";
    EXPECT_TRUE(button->active_in_hierarchy());
    game_test::ScreenRect r = rect_of(*button);
    EXPECT_TRUE(r.in_front);
    expect_in_window_and_finger_sized(r);
  }

  // The game-over screen as the player meets it: panels slid in, the card in `card_pose`, the
  // share button with it, the rate-me button popped up, the checkpoint offer slid in, and the
  // extra-life offer up. The promotion stays up, so the controller leaves all this alone.
  void show_game_over() {
    game::GAME& g = *game;
    g.menu->set_active(true);
    g.menu->transform().set_local_scale({1, 1, 1});
    for (gw::GameObject* panel : {g.menu1.get(), g.menu2.get()}) {
      panel->set_active(true);
      panel->transform().set_local_position({0, 0, 2});
    }
    for (const gw::ObjRef& o : {g.FB_shot, g.FB_share, g.btns.btn_checkpoint, g.life4late_GO})
      o->set_active(true);
    g.btns.btn_checkpoint->transform().set_local_position({4.8f, 0.9f, 0.46f});
    engine_->step(1.0f / 60.0f);  // the groups take the window's poses
    auto* rate = g.btns.btn_rateme->get_component<gw::Animator>();
    rate->play("Take 001");
    rate->advance(1.0f);
  }
  void card_pose(bool enlarged) {
    gw::Transform& t = game->FB_shot->transform();
    t.set_local_position(enlarged ? gw::Vec3{-1, 0, -1.64f} : gw::Vec3{-4.54f, 0.2f, -0.64f});
    t.set_local_scale(enlarged ? 15.0f : 5.5f);
    t.set_local_euler_angles({0, 180, enlarged ? 0.0f : 15.0f});
  }
};

TEST(CoverContent, ThePromotionOverlayIsWiredAndUpAtLaunchWithTheSequelsPicture) {
  Scene s(kWindows[0]);
  game::GAME& g = *s.game;
  ASSERT_TRUE(g.WEBLINKS);
  const game::web_link* promoted = g.WEBLINKS->current_promo();
  ASSERT_NE(promoted, nullptr);
  EXPECT_EQ(promoted->name, "grimwheel2");
  ASSERT_NE(promoted->tex2D, nullptr);
  ASSERT_TRUE(g.promoMAT);
  EXPECT_EQ(g.promoMAT->main_texture, promoted->tex2D);
  // The picture is shown by a renderer of the overlay's content with that very material.
  ASSERT_TRUE(g.btn_gw2_promo && g.btn_gw2_loading && g.btn_gw2_promo_content);
  bool shows_picture = false;
  for (auto* r : g.btn_gw2_promo_content->get_components_in_children<gw::MeshRenderer>(true))
    shows_picture = shows_picture || r->shared_material == g.promoMAT;
  EXPECT_TRUE(shows_picture);
  EXPECT_TRUE(g.btn_gw2_promo->active_in_hierarchy());
  for (const gw::ObjRef& b : {g.btns.btn_gw2_promo_game, g.btns.btn_gw2_promo_close}) {
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->is_descendant_of(g.btn_gw2_promo_content.get())) << b->name();
  }
  // Grown from nothing where the growth starts (0.4), to exactly full size at the end,
  // overshooting a little before it.
  EXPECT_FLOAT_EQ(g.promo_show.evaluate(-0.5f), 0);
  EXPECT_FLOAT_EQ(g.promo_show.evaluate(0.4f), 0);
  EXPECT_FLOAT_EQ(g.promo_show.evaluate(1), 1);
  float peak = 0;
  for (float t = -0.5f; t <= 1; t += 0.01f) peak = std::max(peak, g.promo_show.evaluate(t));
  EXPECT_GT(peak, 1.02f);
  EXPECT_LT(peak, 1.15f);
}

TEST(CoverContent, ThePromotionsButtonsAreInsideEveryWindowAndFingerSized) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Scene s(w);
    game::GAME& g = *s.game;
    // Fully grown, as when it takes taps.
    g.btn_gw2_promo_content->transform().set_local_scale(g.promo_show.evaluate(1));
    s.expect_tappable("get", g.btns.btn_gw2_promo_game.get());
    s.expect_tappable("close", g.btns.btn_gw2_promo_close.get());
  }
}

TEST(CoverContent, TheGameOverScreenAndItsOffersAreWiredAsTheControllerDrivesThem) {
  Scene s(kWindows[0]);
  game::GAME& g = *s.game;
  ASSERT_TRUE(g.menu && g.menu1 && g.menu2);
  EXPECT_EQ(g.menu1->parent(), g.menu.get());
  EXPECT_EQ(g.menu2->parent(), g.menu.get());
  // The texts the controller writes, on the panels that slide in.
  for (const gw::ObjRef& text :
       {g.stat_go_stat, g.stat_go_score, g.stat_go_max_score, g.stat_go_max_score2}) {
    ASSERT_TRUE(text);
    EXPECT_NE(text->get_component<gw::TextMesh>(), nullptr) << text->name();
    EXPECT_TRUE(text->is_descendant_of(g.menu1.get()) || text->is_descendant_of(g.menu2.get()))
        << text->name();
  }
  // One best-score decoration shows: the ordinary one, until a run beats the best.
  ASSERT_TRUE(g.stat_go_new_score && g.stat_go_old_score);
  EXPECT_TRUE(g.stat_go_old_score->active_self());
  EXPECT_FALSE(g.stat_go_new_score->active_self());

  // The card shows the photo rig's picture and waits, inactive, for a photo.
  ASSERT_TRUE(g.FB_shot && g.photo_rig);
  EXPECT_FALSE(g.FB_shot->active_self());
  bool shows_photo = false;
  for (auto* r : g.FB_shot->get_components_in_children<gw::MeshRenderer>(true))
    shows_photo = shows_photo || r->shared_material->main_texture == g.photo_rig->RT;
  EXPECT_TRUE(shows_photo);
  EXPECT_TRUE(g.FB_shot->is_descendant_of(g.menu.get()));
  EXPECT_EQ(g.btns.btn_checkpoint->parent(), g.menu.get());

  // Where the controller pushes or shrinks a part, a widget brings it back.
  ASSERT_TRUE(g.FB_share);
  EXPECT_NE(g.FB_share->get_component<game::button_offseter>(), nullptr);
  ASSERT_TRUE(g.life4late_GO);
  ASSERT_GE(g.life4late_GO->child_count(), 2);
  EXPECT_NE(g.life4late_GO->child(0)->get_component<game::button_offseter>(), nullptr);
  EXPECT_NE(g.life4late_GO->child(1)->get_component<game::button_scale>(), nullptr);
  // The extra-life offer shows while the menu is hidden, so it stands outside it.
  EXPECT_FALSE(g.life4late_GO->is_descendant_of(g.menu.get()));

  // The rate-me button: hidden in "none", popped up in "Take 001".
  ASSERT_TRUE(g.btns.btn_rateme);
  auto* rate = g.btns.btn_rateme->get_component<gw::Animator>();
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->clips.count("none"), 1u);
  EXPECT_EQ(rate->clips.count("Take 001"), 1u);
  gw::GameObject* rate_button = g.btns.btn_rateme->child(0);
  rate->play("none");
  rate->advance(1.0f);
  EXPECT_LT(rate_button->transform().local_scale().x, 0.01f);
  rate->play("Take 001");
  rate->advance(1.0f);
  EXPECT_FLOAT_EQ(rate_button->transform().local_scale().x, 1);

  // The checkpoint offer's texts are its second and third children.
  ASSERT_TRUE(g.btns.btn_checkpoint);
  ASSERT_GE(g.btns.btn_checkpoint->child_count(), 3);
  EXPECT_NE(g.btns.btn_checkpoint->child(1)->get_component<gw::TextMesh>(), nullptr);
  EXPECT_NE(g.btns.btn_checkpoint->child(2)->get_component<gw::TextMesh>(), nullptr);
}

TEST(CoverContent, TheGameOverButtonsAreInsideEveryWindowAndFingerSized) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Scene s(w);
    game::GAME& g = *s.game;
    s.show_game_over();
    s.card_pose(false);
    s.expect_tappable("small card", g.FB_shot.get());
    s.expect_tappable("rate-me", g.btns.btn_rateme->child(0));
    s.expect_tappable("checkpoint offer", g.btns.btn_checkpoint.get());
    s.expect_tappable("extra life", g.life4late_GO->child(0));
    s.card_pose(true);
    s.expect_tappable("enlarged card", g.FB_shot.get());
    s.expect_tappable("share", g.FB_share.get());
  }
}

}  // namespace
