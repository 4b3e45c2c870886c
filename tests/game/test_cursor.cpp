// The mouse cursor hides only while the bike rides with nothing else on screen; the frame step
// hands the decision to the window through the application services.
#include <gtest/gtest.h>

#include <functional>

#include "game_fixture.h"
#include "platform/app.h"

namespace {

TEST(Cursor, HiddenOnlyWhileTheBikeRidesWithNothingElseShown) {
  game_test::GameScene s;
  s.launch();
  auto& g = s.game();
  gw::GameObject* panel = s.scene().create("panel");
  panel->set_active(false);
  // The frame step decides at its start, from the state the last frame left.
  auto shown = [&] {
    s.frame();
    return s.engine().app().cursor_visible();
  };
  EXPECT_TRUE(shown()) << "at the start line";
  s.tap();
  ASSERT_TRUE(s.bike().rides && !s.bike().stay);
  EXPECT_FALSE(shown()) << "riding";

  // Anything on screen besides the ride brings it back, and it goes again when that closes.
  struct Case {
    const char* what;
    std::function<void(bool)> set;
  };
  const Case cases[] = {
      {"paused", [&](bool on) { g.pause = on; }},
      {"menu", [&](bool on) { g.menu = on ? panel : nullptr; }},
      {"quit dialog", [&](bool on) { g.Queting = on ? panel : nullptr; }},
      {"promotion", [&](bool on) { g.btn_gw2_promo = on ? panel : nullptr; }},
  };
  for (const Case& c : cases) {
    c.set(true);
    panel->set_active(true);
    EXPECT_TRUE(shown()) << c.what;
    panel->set_active(false);
    c.set(false);
    EXPECT_FALSE(shown()) << "after " << c.what;
  }
  s.bike().kill({});
  EXPECT_TRUE(shown()) << "after a crash";
}

}  // namespace
