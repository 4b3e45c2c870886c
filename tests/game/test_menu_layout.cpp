// The menus as a player sees them on a phone held upright at two resolutions and on a wide
// desktop window: what must be in view is, what must wait out of sight does, and every button is
// inside the window, big enough for a finger and clear of the buttons shown beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frontend/menu_focus.h"
#include "frontend/scene_button.h"
#include "layout/menu_fit.h"
#include "layout/row_caption.h"
#include "tests/game/window_fixture.h"

namespace {

using game_test::kWindows;
using game_test::Window;

// The title menu as it comes up, zoomed in, with the physics the tap test casts its ray with.
class Menus : public game_test::WindowedGame {
 public:
  explicit Menus(const Window& w)
      : WindowedGame(w, /*real_physics=*/true, /*promotion_seen=*/true) {
    // The title menu zooms in from five times its size over its first half second.
    for (int i = 0; i < 40; ++i) engine_->step(1.0f / 60.0f);
    game = game::find_game(engine_->scene());
  }
  // A point of `frame`'s local space on the screen, in fractions of the window; z <= 0 behind.
  gw::Vec3 on_screen(const gw::GameObject& frame, gw::Vec3 local) {
    gw::Vec3 s = camera().world_to_screen_point(frame.transform().transform_point(local));
    return {s.x / window.width, s.y / window.height, s.z};
  }
  // On the window, its edge included (a point laid out on the edge may round either way).
  bool in_view(const gw::GameObject& frame, gw::Vec3 local) {
    const float e = 1e-4f;
    gw::Vec3 s = on_screen(frame, local);
    return s.z > 0 && s.x >= -e && s.x <= 1 + e && s.y >= -e && s.y <= 1 + e;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // One frame; with `tap`, the primary button goes down at (x, y) in pixels; with `key`, that
  // device key goes down.
  void frame(bool tap = false, gw::Vec2 at = {}, int key = 0) {
    auto& in = engine_->input();
    in.begin_frame();
    in.release(0);
    if (tap) {
      in.move_pointer(at);
      in.press(0);
    }
    if (key) {
      in.key_press(key);
      in.key_release(key);
    }
    engine_->step(1.0f / 60.0f);
  }
};

TEST(MenuLayout, TheMenuFrameShowsItsSafeBoxAndHidesWhatWaitsAway) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Menus m(w);
    ASSERT_TRUE(m.game && m.game->menu);
    const gw::GameObject& menu = *m.game->menu;
    const float z = content::menu_frame::kPanelPlane;
    for (float x : {-8.0f, 8.0f})
      for (float y : {-8.0f, 8.0f}) EXPECT_TRUE(m.in_view(menu, {x, y, z})) << x << ", " << y;
    // The nearest content of a panel parked at 55 or -60 up or down (at most the tallest view's
    // half height from its middle) stays out of sight.
    content::MenuView view = content::menu_view(float(w.width) / w.height);
    EXPECT_FALSE(m.in_view(menu, {0, 55 - view.half_height - 0.1f, z}));
    EXPECT_FALSE(m.in_view(menu, {0, -60 + view.half_height + 0.1f, z}));
    // The view the anchors are laid out against is the one the window shows.
    gw::Vec3 top_right = m.on_screen(menu, {view.half_width, view.half_height, z});
    EXPECT_NEAR(top_right.x, 1, 1e-3);
    EXPECT_NEAR(top_right.y, 1, 1e-3);
    // Every menu stands behind the fade, which covers the view 1.5 in front of the camera.
    EXPECT_GT(m.on_screen(menu, {0, 0, -2}).z, 2.0f);
  }
}

// The buttons a screen shows together, by the field that wires each to the controller.
struct Button {
  const char* name;
  gw::ObjRef game::GAME::Menu_btns::*field;
};
using Btns = game::GAME::Menu_btns;
const Button kTitleButtons[] = {
    {"help", &Btns::btn_help},
    {"shop", &Btns::btn_awards},
    {"leaderboard", &Btns::btn_rating},
    {"sound on", &Btns::btn_sound},
    {"music on", &Btns::btn_noadv},
    {"sequel", &Btns::btn_grimwheel2_link},
    {"maker's site", &Btns::btn_tolvex_site_link},
};
// The other face of each switch, shown in its partner's place.
const Button kSwitchFaces[][2] = {
    {{"sound off", &Btns::btn_nosound}, {"sound on", &Btns::btn_sound}},
    {{"music off", &Btns::btn_story}, {"music on", &Btns::btn_noadv}}};

// Each button on its own, then every two of them together.
void expect_pressable_and_apart(Menus& m, const std::vector<const gw::GameObject*>& buttons,
                                const std::vector<std::string>& names) {
  std::vector<game_test::ScreenRect> rects;
  for (size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(names[i]);
    game_test::ScreenRect r = m.rect_of(*buttons[i]);
    m.expect_in_window_and_finger_sized(r);
    rects.push_back(r);
  }
  for (size_t i = 0; i < rects.size(); ++i)
    for (size_t j = i + 1; j < rects.size(); ++j)
      EXPECT_FALSE(rects[i].overlaps(rects[j])) << names[i] << " and " << names[j];
}

TEST(MenuLayout, TitleButtonsAreWiredInTheWindowFingerSizedAndApart) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Menus m(w);
    ASSERT_TRUE(m.game);
    ASSERT_TRUE(m.game->menu3 && m.game->menu3->active_in_hierarchy());
    std::vector<const gw::GameObject*> shown;
    std::vector<std::string> names;
    for (const Button& b : kTitleButtons) {
      const gw::ObjRef& obj = m.game->btns.*b.field;
      ASSERT_TRUE(obj) << b.name;
      EXPECT_TRUE(obj->active_in_hierarchy()) << b.name;
      EXPECT_NE(obj->get_component<gw::Collider>(), nullptr) << b.name;
      shown.push_back(obj.get());
      names.push_back(b.name);
    }
    // The way to the free ride among the blocks, beside the controller's own buttons.
    auto* door = m.game->object().get_component<game::SceneButton>();
    ASSERT_TRUE(door && door->button);
    EXPECT_TRUE(door->button->active_in_hierarchy());
    shown.push_back(door->button.get());
    names.push_back("free ride");
    expect_pressable_and_apart(m, shown, names);
    for (const auto& pair : kSwitchFaces) {
      const gw::ObjRef& other = m.game->btns.*pair[0].field;
      const gw::ObjRef& shown_face = m.game->btns.*pair[1].field;
      ASSERT_TRUE(other) << pair[0].name;
      EXPECT_FALSE(other->active_in_hierarchy()) << pair[0].name;
      EXPECT_NE(other->get_component<gw::Collider>(), nullptr) << pair[0].name;
      game_test::ScreenRect a = m.rect_of(*other), b = m.rect_of(*shown_face);
      EXPECT_NEAR(a.x0, b.x0, 0.5f) << pair[0].name;
      EXPECT_NEAR(a.y1, b.y1, 0.5f) << pair[0].name;
    }
    // The tap-to-play label is a text the controller writes.
    ASSERT_TRUE(m.game->btns.btn_play_checkpoint);
    EXPECT_NE(m.game->btns.btn_play_checkpoint->get_component<gw::TextMesh>(), nullptr);
  }
}

TEST(MenuLayout, SidePanelsShowOnlyWhenSlidInAndTheScoreResetFitsTheHelpPanel) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Menus m(w);
    ASSERT_TRUE(m.game && m.game->menu3);
    gw::GameObject* help = m.game->menu3->find_child("help_panel");
    gw::GameObject* shop = m.game->menu3->find_child("shop_panel");
    ASSERT_TRUE(help && shop);
    gw::GameObject* title = m.game->menu3->find_child("content");
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->active_in_hierarchy());
    EXPECT_FALSE(help->find_child("content")->active_in_hierarchy());
    EXPECT_FALSE(shop->find_child("content")->active_in_hierarchy());
    // Help: the title slides to -20 and the help panel stands in the middle.
    gw::GameObject* reset = m.game->btns.btn_reset_score.get();
    ASSERT_TRUE(reset);
    EXPECT_NE(reset->get_component<gw::Collider>(), nullptr);
    reset->set_active(true);  // as on a platform without the game service
    m.game->menu3_offs = -20;
    m.frames(30);
    EXPECT_FALSE(title->active_in_hierarchy());
    EXPECT_TRUE(help->find_child("content")->active_in_hierarchy());
    EXPECT_TRUE(m.in_view(*help, {0, 0, 0}));
    expect_pressable_and_apart(m, {reset}, {"score reset"});
    // Shop: the title slides to 20, the root follows, and the shop panel stands in the middle.
    m.game->menu3_offs = 20;
    m.frames(30);
    EXPECT_TRUE(shop->find_child("content")->active_in_hierarchy());
    EXPECT_FALSE(help->find_child("content")->active_in_hierarchy());
    EXPECT_FALSE(title->active_in_hierarchy());
    gw::Vec3 middle = m.on_screen(*shop, {0, 0, 0});
    EXPECT_NEAR(middle.x, 0.5f, 0.01f);
    EXPECT_NEAR(middle.y, 0.5f, 0.01f);
  }
}

TEST(MenuLayout, RideOverlaysAreWiredInTheWindowFingerSizedAndApart) {
  constexpr int kEscape = 27;
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Menus m(w);
    ASSERT_TRUE(m.game && m.game->skelet_counter);
    auto& g = *m.game;
    // The label that flashes on a restart from the first zone has a material of its own.
    ASSERT_TRUE(g.restart_from_start);
    auto* glow = g.restart_from_start->get_component<gw::Renderer>();
    ASSERT_NE(glow, nullptr);
    EXPECT_NE(glow->shared_material, nullptr);
    EXPECT_FALSE(g.restart_from_start->active_self());
    ASSERT_TRUE(g._pause && g.Queting);
    EXPECT_FALSE(g._pause->active_self());
    EXPECT_FALSE(g.Queting->active_self());

    m.frame(true, {w.width * 0.75f, w.height * 0.5f});  // starts the ride
    m.frames(2);
    gw::GameObject* display = g.skelet_counter->parent();
    ASSERT_TRUE(display->active_in_hierarchy());
    ASSERT_GE(display->child_count(), 2);
    gw::GameObject* pause = display->child(1);
    EXPECT_NE(pause->get_component<gw::Collider>(), nullptr);
    expect_pressable_and_apart(m, {pause}, {"pause"});

    m.frame(true, m.rect_of(*pause).middle());
    m.frames(1);
    ASSERT_TRUE(g.pause);
    ASSERT_TRUE(g._pause->active_in_hierarchy());
    ASSERT_NE(g._pause->child(0)->get_component<gw::TextMesh>(), nullptr);
    gw::GameObject* shake_on = g._pause->find_child(game::kPauseShakeOn);
    gw::GameObject* shake_off = g._pause->find_child(game::kPauseShakeOff);
    expect_pressable_and_apart(m, {g.btns.btn_P_sound.get(), g.btns.btn_P_music.get(), shake_on},
                               {"sound on", "music on", "shake on"});
    for (auto* other : {g.btns.btn_P_nosound.get(), g.btns.btn_P_nomusic.get(), shake_off}) {
      ASSERT_NE(other, nullptr);
      EXPECT_NE(other->get_component<gw::Collider>(), nullptr);
    }
    EXPECT_TRUE(g.btns.btn_P_menu);

    m.frame(false, {}, kEscape);
    ASSERT_TRUE(g.Queting->active_in_hierarchy());
    gw::GameObject* quit = g.Queting->child(0);
    EXPECT_NE(quit->get_component<gw::Collider>(), nullptr);
    expect_pressable_and_apart(m, {quit}, {"quit"});
  }
}

// What stands against a window edge keeps its distance from it on every window shape, both in
// the menus' holder and on the ride's display before the camera: the title's shade hangs from
// the top edge, and the pause button stands as far from the right edge, in window heights.
TEST(MenuLayout, WhatStandsAgainstAnEdgeKeepsToItOnEveryWindow) {
  std::vector<float> pause_from_right;
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Menus m(w);
    ASSERT_TRUE(m.game && m.game->menu3 && m.game->skelet_counter);
    gw::GameObject* title = m.game->menu3->find_child("content");
    ASSERT_NE(title, nullptr);
    gw::GameObject* shade = title->find_child("shade_top");
    ASSERT_NE(shade, nullptr);
    EXPECT_NEAR(m.on_screen(*shade, {0, 0, 0}).y, 1, 1e-3);

    m.frame(true, {w.width * 0.75f, w.height * 0.5f});  // starts the ride: the display shows
    m.frames(2);
    gw::GameObject* pause = m.game->skelet_counter->parent()->child(1);
    ASSERT_NE(pause, nullptr);
    gw::Vec3 at = m.on_screen(*pause, {0, 0, 0});
    pause_from_right.push_back((1 - at.x) * w.width / w.height);
  }
  for (float d : pause_from_right) EXPECT_NEAR(d, pause_from_right[0], 1e-3);
}

// The hint under the bike says the left half starts from the first zone only while a saved
// checkpoint makes the right half start elsewhere.
TEST(MenuLayout, TheLeftHalfHintShowsOnlyWhileACheckpointIsSaved) {
  Menus m(kWindows[0]);
  ASSERT_TRUE(m.game && m.game->menu3);
  gw::GameObject* title = m.game->menu3->find_child("content");
  ASSERT_NE(title, nullptr);
  gw::GameObject* hint = title->find_child("tap_hint");
  ASSERT_NE(hint, nullptr);
  auto* text = hint->get_component<gw::TextMesh>();
  ASSERT_NE(text, nullptr);
  const std::string left_half = "LEFT HALF";
  for (int zone : {0, 2, 0}) {
    SCOPED_TRACE(zone);
    m.game->checkpoint_zone = zone;
    m.frames(1);
    EXPECT_EQ(text->text.find(left_half) != std::string::npos, zone >= 1);
    EXPECT_NE(text->text.find("TAP ANYWHERE TO RIDE"), std::string::npos);
  }
}

// With a checkpoint saved, a tap on the left half starts from the first zone and one on the right
// half from the checkpoint: each start label stands wholly on the half whose tap it names; without
// one, the single label stands in the middle.
TEST(MenuLayout, EachStartLabelStandsOnTheHalfWhoseTapItNames) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Menus m(w);
    ASSERT_TRUE(m.game && m.game->btns.btn_play_checkpoint);
    gw::GameObject* resume = m.game->btns.btn_play_checkpoint.get();
    gw::GameObject* first = resume->parent()->find_child("btn_play_first");
    ASSERT_NE(first, nullptr);
    // The plate's extent across the screen, in shares of the width.
    auto across = [&](gw::GameObject* label) {
      gw::GameObject* plate = label->find_child("plate");
      float lo = 2, hi = -2;
      for (const auto& v : plate->get_component<gw::MeshRenderer>()->mesh->vertices) {
        float x = m.on_screen(*plate, v.position).x;
        lo = std::min(lo, x), hi = std::max(hi, x);
      }
      return std::pair<float, float>{lo, hi};
    };
    for (int zone : {0, 3, 0}) {
      SCOPED_TRACE(zone);
      m.game->checkpoint_zone = zone;
      m.frames(2);
      auto [lo, hi] = across(resume);
      EXPECT_GT(lo, 0.0f);
      EXPECT_LT(hi, 1.0f);
      EXPECT_EQ(first->active_self(), zone >= 1);
      if (zone < 1) {
        EXPECT_NEAR((lo + hi) / 2, 0.5f, 0.01f) << "alone in the middle";
        continue;
      }
      EXPECT_GT(lo, 0.5f) << "the checkpoint's label wholly on the right half";
      auto [first_lo, first_hi] = across(first);
      EXPECT_GT(first_lo, 0.0f);
      EXPECT_LT(first_hi, 0.5f) << "the first zone's label wholly on the left half";
    }
  }
}

// The row's caption walks the shown buttons one after another, each named once a round, and
// names the button the keys highlight (above it and inside the window) or a mouse hovers over.
TEST(MenuLayout, TheRowCaptionNamesEachTitleButton) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Menus m(w);
    ASSERT_TRUE(m.game && m.game->btns.btn_help);
    gw::GameObject* row = m.game->btns.btn_help->parent();
    gw::GameObject* caption = row->find_child("caption");
    ASSERT_NE(caption, nullptr);
    auto* names = caption->get_component<content::row_caption>();
    auto* text = caption->get_component<gw::TextMesh>();
    ASSERT_TRUE(names && text);
    std::set<std::string> seen;
    for (int i = 0; i < 7; ++i) {
      m.frames(static_cast<int>(names->seconds_each * 60));
      EXPECT_TRUE(text->enabled());
      seen.insert(text->text);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"GRIMWHEEL 2", "HOW TO RIDE", "RIDERS", "BEST SCORES",
                                           "SOUND", "MUSIC", "OUR WEBSITE"}));
    auto* focus = m.game->object().get_component<game::MenuFocus>();
    ASSERT_NE(focus, nullptr);
    focus->focused = m.game->btns.btn_rating;
    m.frames(1);
    EXPECT_EQ(text->text, "BEST SCORES");
    auto button = m.rect_of(*m.game->btns.btn_rating);
    gw::Vec3 at = m.on_screen(*caption, {0, 0, 0});
    EXPECT_NEAR(at.x * w.width, button.middle().x, 1.0f);
    EXPECT_GT(at.y * w.height, button.y1);
    const float half = names->width_of(text->text) / 2;
    for (float side : {-half, half}) EXPECT_TRUE(m.in_view(*caption, {side, 0, 0}));
    // A mouse hovering over a button, nothing highlighted, names that one.
    focus->drop();
    auto& in = m.engine().input();
    in.begin_frame();
    in.move_pointer(m.rect_of(*m.game->btns.btn_awards).middle());
    m.engine().step(1.0f / 60.0f);
    EXPECT_EQ(text->text, "RIDERS");
  }
}

}  // namespace

// The help panel's lines, the row of what crashes the bike among them, stand one under another
// on every window: their drawings in view, clear of each other, under the heading's rule and
// above the back strip.
TEST(MenuLayout, HelpLinesStandApartBetweenTheHeadingAndTheBackStrip) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Menus m(w);
    ASSERT_TRUE(m.game && m.game->menu3);
    m.game->menu3_offs = -20;
    m.frames(30);
    gw::GameObject* content = m.game->menu3->find_path("help_panel/content");
    ASSERT_NE(content, nullptr);
    auto screen_rect = [&](const gw::GameObject& o) {
      game_test::ScreenRect r;
      const auto* mesh = o.get_component<gw::MeshRenderer>()->mesh.get();
      for (int corner = 0; corner < 4; ++corner) {
        gw::Vec3 local{corner & 1 ? mesh->bounds_max.x : mesh->bounds_min.x,
                       corner & 2 ? mesh->bounds_max.y : mesh->bounds_min.y, 0};
        gw::Vec3 s = m.on_screen(o, local);
        r.x0 = std::min(r.x0, s.x), r.x1 = std::max(r.x1, s.x);
        r.y0 = std::min(r.y0, s.y), r.y1 = std::max(r.y1, s.y);
      }
      return r;
    };
    gw::GameObject* rule = content->find_child("rule");
    ASSERT_NE(rule, nullptr);
    const float rule_bottom = screen_rect(*rule).y0;
    std::vector<game_test::ScreenRect> drawings;
    for (const auto& child : content->children()) {
      if (child->name() != "line") continue;
      gw::GameObject* icon = child->find_child("icon");
      ASSERT_NE(icon, nullptr);
      game_test::ScreenRect r = screen_rect(*icon);
      EXPECT_GE(r.x0, 0);
      EXPECT_LE(r.x1, 1);
      EXPECT_LT(r.y1, rule_bottom);
      EXPECT_GT(r.y0, 0.175f) << "above the back strip";
      for (const auto& other : drawings) EXPECT_FALSE(r.overlaps(other)) << drawings.size();
      drawings.push_back(r);
    }
    EXPECT_EQ(drawings.size(), 8u);
  }
}
