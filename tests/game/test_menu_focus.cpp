// Keyboard and gamepad in the menus: which button the arrows and Tab pick, and the highlight on a
// small panel of three buttons in front of a camera, with real physics for the tap test.
#include <gtest/gtest.h>

#include <memory>

#include "content/menu_focus_frame.h"
#include "controller/game.h"
#include "frontend/menu_focus.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"

namespace {

using game::FocusStep;

TEST(MenuFocus, ArrowsPickTheNearestButtonThatWayOnScreen) {
  // A title-like layout: a row of three, one above the middle off to the right, one far above.
  const std::vector<gw::Vec2> buttons = {
      {100, 480},  // 0 left
      {270, 480},  // 1 middle
      {440, 480},  // 2 right
      {320, 600},  // 3 above, a little to the right
      {270, 900},  // 4 far above, straight
      {270, 100},  // 5 below
  };
  struct Case {
    int from;
    FocusStep step;
    int expected;
  };
  const Case cases[] = {
      {1, FocusStep::Left, 0},
      {1, FocusStep::Right, 2},
      {1, FocusStep::Down, 5},
      {1, FocusStep::Up, 3},  // nearer, though off to the side: 120 + 2 x 50 beats 420
      {3, FocusStep::Up, 4},
      {0, FocusStep::Left, -1},  // nothing that way
      {2, FocusStep::Right, -1},
      {4, FocusStep::Up, -1},
      {0, FocusStep::Up, 3},  // the row's neighbour is level, not above
      {5, FocusStep::Up, 1},
      {2, FocusStep::Left, 1},  // the nearest of the row, not the far end
      {4, FocusStep::Down, 3},  // 300 + 2 x 50 beats the middle's 420
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::nearest_in_direction(buttons[c.from], c.step, buttons, c.from), c.expected)
        << "from " << c.from << " step " << static_cast<int>(c.step);
}

TEST(MenuFocus, TabReadsRowsFromTheTopLeftToRight) {
  // Two rows, the second slightly uneven, listed out of order.
  const std::vector<gw::Vec2> buttons = {
      {400, 300}, {100, 700}, {120, 305}, {300, 700}, {260, 296}};
  EXPECT_EQ(game::reading_order(buttons, 20), (std::vector<int>{1, 3, 2, 4, 0}));
}

// A controller and the highlight in a scene of their own: three buttons on a panel ten units in
// front of the camera (left, right, and one above the middle) and a quit dialog with one button.
class FocusPanel : public ::testing::Test {
 protected:
  FocusPanel() {
    engine_ = std::make_unique<gw::Engine>(gw::EngineConfig{});
    engine_->log().set_quiet(true);
    engine_->set_physics_backend(gw::create_bullet_physics());
    auto& sc = engine_->scene();
    camera_obj_ = sc.create("Main Camera");
    camera_obj_->set_tag("MainCamera");
    camera_ = camera_obj_->add_component<gw::Camera>();
    auto* controller = sc.create("GAME");
    game_ = controller->add_component<game::GAME>();
    content::build_menu_focus(sc, camera_obj_, controller, *game_);
    focus_ = controller->get_component<game::MenuFocus>();
    menu_ = sc.create("menu", camera_obj_);
    menu_->transform().set_local_position({0, 0, 10});
    left_ = button("left", menu_, {-2, 0, 0});
    right_ = button("right", menu_, {2, 0, 0});
    up_ = button("up", menu_, {0.5f, 3, 0});
    label_ = sc.create("hint", menu_);
    label_->transform().set_local_position({0, -3, 0});
    label_->add_component<gw::TextMesh>()->text = "TAP ANYWHERE";
    focus_->tap_labels.push_back(label_);
    game_->menu = menu_;
    dialog_ = sc.create("quit_dialog", camera_obj_);
    dialog_->transform().set_local_position({0, 0, 8});
    quit_ = button("quit", dialog_, {0, -1, 0});
    dialog_->set_active(false);
    game_->Queting = dialog_;
    in().move_pointer({500, 900});  // the player's pointer rests in a corner
  }

  gw::GameObject* button(const char* name, gw::GameObject* parent, gw::Vec3 at) {
    auto* b = engine_->scene().create(name, parent);
    b->transform().set_local_position(at);
    b->add_component<gw::BoxCollider>()->size = {1.5f, 0.8f, 0.1f};
    return b;
  }
  gw::Input& in() { return engine_->input(); }
  // One frame of the focus step with the given key (0 for none) pressed.
  void frame(int key = 0) {
    in().begin_frame();
    if (pending_release_) in().release(0), pending_release_ = false;
    if (key) in().key_press(key);
    if (key == gw::keys::kConfirm) in().press(0), pending_release_ = true;
    game::control_menu_focus(*game_);
    if (key) in().key_release(key);
  }
  gw::GameObject* focused() { return focus_->focused.get(); }
  bool frame_shown() { return focus_->frame->active_self(); }
  gw::Vec2 screen_of(gw::GameObject* o) {
    gw::Vec3 p = camera_->world_to_screen_point(o->transform().position());
    return {p.x, p.y};
  }

  std::unique_ptr<gw::Engine> engine_;
  gw::GameObject *camera_obj_, *menu_, *left_, *right_, *up_, *label_, *dialog_, *quit_;
  gw::Camera* camera_;
  game::GAME* game_;
  game::MenuFocus* focus_;
  bool pending_release_ = false;
};

TEST_F(FocusPanel, ArrowsMoveAHighlightThatFramesItsButton) {
  frame();
  EXPECT_EQ(focused(), nullptr);
  EXPECT_FALSE(frame_shown());
  frame(gw::keys::kRight);  // a first press starts from the middle of the screen
  EXPECT_EQ(focused(), right_);
  ASSERT_TRUE(frame_shown());
  // The highlight stands on its button's centre, just in front of it, square to the screen.
  gw::Vec3 at = camera_->world_to_screen_point(focus_->frame->transform().position());
  EXPECT_NEAR(at.x, screen_of(right_).x, 0.5f);
  EXPECT_NEAR(at.y, screen_of(right_).y, 0.5f);
  EXPECT_LT(at.z, 10);
  EXPECT_GT(at.z, 9);
  // Its top bar lies above the button's top edge, its left bar left of the button's left edge.
  gw::Vec3 top =
      camera_->world_to_screen_point(focus_->frame->find_child("top")->transform().position());
  gw::Vec3 edge = camera_->world_to_screen_point(right_->transform().transform_point({0, 0.4f, 0}));
  EXPECT_GT(top.y, edge.y);
  frame(gw::keys::kUp);
  EXPECT_EQ(focused(), up_);
  frame(gw::keys::kLeft);
  EXPECT_EQ(focused(), left_);
  frame(gw::keys::kLeft);  // nothing further left: it stays
  EXPECT_EQ(focused(), left_);
  frame(gw::keys::kTab);  // reading order: up, left, right, the label below
  EXPECT_EQ(focused(), right_);
  frame(gw::keys::kTab);
  EXPECT_EQ(focused(), label_);
  frame(gw::keys::kTab);
  EXPECT_EQ(focused(), up_);
  frame(gw::keys::kBackTab);  // and back round
  EXPECT_EQ(focused(), label_);
}

TEST_F(FocusPanel, ATapLabelTakesTheHighlightAndItsPressLandsOffTheButtons) {
  frame(gw::keys::kDown);
  ASSERT_EQ(focused(), label_);
  // The highlight is wider than it is high, about the letters' size (12 letters of 48 pixels at
  // 0.1 / 10 world units each, ten units away).
  gw::Vec3 top =
      camera_->world_to_screen_point(focus_->frame->find_child("top")->transform().position());
  gw::Vec3 side =
      camera_->world_to_screen_point(focus_->frame->find_child("right")->transform().position());
  EXPECT_GT(side.x - screen_of(label_).x, 2 * (top.y - screen_of(label_).y));
  frame(gw::keys::kConfirm);
  EXPECT_TRUE(in().button_down(0));
  EXPECT_FALSE(game_->hit(left_) || game_->hit(right_) || game_->hit(up_));
  // Centred, it stands just right of the middle: not the left half's start from the first zone.
  EXPECT_GT(in().pointer_position().x, in().screen_width() * 0.5f);
  EXPECT_NEAR(in().pointer_position().y, screen_of(label_).y, 1);
  label_->set_active(false);
  frame();
  EXPECT_EQ(focused(), nullptr);
}

TEST_F(FocusPanel, ConfirmPutsThePointerOnTheButtonForTheTapThenGivesItBack) {
  frame(gw::keys::kConfirm);  // no highlight: the tap lands where the pointer is
  EXPECT_EQ(in().pointer_position(), (gw::Vec2{500, 900}));
  EXPECT_FALSE(game_->hit(left_) || game_->hit(right_) || game_->hit(up_));
  frame(gw::keys::kLeft);
  frame(gw::keys::kConfirm);
  EXPECT_TRUE(in().button_down(0));
  EXPECT_TRUE(game_->hit(left_)) << "the button's own tap test takes the key's tap";
  EXPECT_FALSE(game_->hit(right_));
  EXPECT_FALSE(in().pointer_moved()) << "not a motion of the player's";
  EXPECT_EQ(game_->OldCMP, camera_->screen_to_world_point(
                               {in().pointer_position().x, in().pointer_position().y, 25}))
      << "the shop must not read the jump as a drag";
  frame();  // the press is over
  EXPECT_EQ(in().pointer_position(), (gw::Vec2{500, 900}));
  EXPECT_EQ(focused(), left_) << "the highlight stays for the next press";
}

TEST_F(FocusPanel, TheHighlightGoesWithMouseMotionAndWithItsButton) {
  frame(gw::keys::kRight);
  ASSERT_EQ(focused(), right_);
  in().begin_frame();
  in().move_pointer({10, 10});
  game::control_menu_focus(*game_);
  EXPECT_EQ(focused(), nullptr);
  EXPECT_FALSE(frame_shown());

  frame(gw::keys::kRight);
  ASSERT_EQ(focused(), right_);
  right_->set_active(false);
  frame();
  EXPECT_EQ(focused(), nullptr);
  EXPECT_FALSE(frame_shown());
  frame(gw::keys::kRight);  // the hidden button cannot be highlighted
  EXPECT_NE(focused(), right_);
}

TEST_F(FocusPanel, AnOpenQuitDialogTakesTheHighlightAlone) {
  frame(gw::keys::kRight);
  ASSERT_EQ(focused(), right_);
  dialog_->set_active(true);
  frame();
  EXPECT_EQ(focused(), nullptr) << "the menu's button is not pressable under the dialog";
  for (int key : {gw::keys::kLeft, gw::keys::kUp, gw::keys::kTab}) {
    frame(key);
    EXPECT_EQ(focused(), quit_);
  }
  frame(gw::keys::kConfirm);
  EXPECT_TRUE(game_->hit(quit_));
}

}  // namespace
