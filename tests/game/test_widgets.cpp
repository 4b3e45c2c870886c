// The widget animations of the menus: buttons easing back to their rest pose, pulsing labels,
// spinning icons, the ground strip that follows the camera in steps, the two billboards, how each
// behaves while the game is paused, and the content helper that puts them on panel objects.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/widget_kit.h"
#include "platform/engine.h"
#include "widgets/_sprite.h"
#include "widgets/_sprite2.h"
#include "widgets/button_offseter.h"
#include "widgets/button_scale.h"
#include "widgets/font_alpha.h"
#include "widgets/rotator.h"
#include "widgets/ruller.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct WidgetWorld {
  WidgetWorld() { engine.time().set_max_delta_time(0.25f); }
  gw::Scene& scene() { return engine.scene(); }
  void step(float dt = kFrame, int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step(dt);
  }
  gw::Engine engine{gw::EngineConfig{}};
};

void expect_near(gw::Vec3 a, gw::Vec3 b, float tolerance = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// An angle reported in [0, 360) as one in [-180, 180).
float signed_degrees(float a) { return a >= 180 ? a - 360 : a; }

// ------------------------------------------------------------------------- easing back

TEST(ButtonEaseBack, ClosesTheFramesShareOfTheGapAndNeverOvershoots) {
  struct Case {
    const char* what;
    float dt;
    float share;  // of the gap to the rest pose closed in the frame
  };
  const Case cases[] = {
      {"a 60 Hz frame", 1.0f / 60, 1.0f / 6},
      {"a 20 Hz frame", 0.05f, 0.5f},
      {"a tenth of a second lands exactly", 0.1f, 1},
      {"a longer frame lands exactly, no further", 0.25f, 1},
      {"a tiny frame still closes a thousandth", 1e-5f, 0.001f},
  };
  const gw::Vec3 rest_pos{1, 2, -3}, rest_scale{1, 1.5f, 2};
  const gw::Vec3 pushed_pos = rest_pos + gw::Vec3(2, 0, -1), pushed_scale{0, 0, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WidgetWorld w;
    auto* button = w.scene().create("button");
    button->add_component<game::button_offseter>()->start_pos = rest_pos;
    button->add_component<game::button_scale>()->start_scale = rest_scale;
    button->transform().set_local_position(pushed_pos);
    button->transform().set_local_scale(pushed_scale);
    w.step(c.dt);
    expect_near(button->transform().local_position(),
                pushed_pos + (rest_pos - pushed_pos) * c.share);
    expect_near(button->transform().local_scale(), rest_scale * c.share);
    if (c.share == 1) {
      EXPECT_EQ(button->transform().local_position(), rest_pos);
      EXPECT_EQ(button->transform().local_scale(), rest_scale);
    }
  }
}

TEST(ButtonEaseBack, SettlesInTheParentsFrameWithinHalfASecond) {
  WidgetWorld w;
  auto* panel = w.scene().create("panel");
  panel->transform().set_position({10, 0, 0});
  panel->transform().set_euler_angles({0, 90, 0});
  auto* button = w.scene().create("button", panel);
  auto* ease = button->add_component<game::button_offseter>();
  ease->start_pos = {0, 1, 0};
  button->transform().set_local_position({2, 1, 0});  // pushed as the game-over screen does
  w.step(kFrame, 30);
  float gap = (button->transform().local_position() - ease->start_pos).length();
  EXPECT_GT(gap, 0);
  EXPECT_LT(gap, 2 * 0.01f);  // (5/6)^30 of the push is left: under 1%
  w.step(kFrame, 60);
  expect_near(button->transform().local_position(), {0, 1, 0});
}

// ------------------------------------------------------------------------- pulsing labels

TEST(PulsingLabel, BreathesAroundItsFirstScaleOnTheGameClockInRadians) {
  WidgetWorld w;
  auto* label = w.scene().create("label");
  label->transform().set_local_scale({2, 2, 1});
  auto* pulse = label->add_component<game::font_alpha>();
  pulse->offset = 0.5f;
  w.step(0.05f, 6);  // t = 0.3: the wave stands at sin(1.5 + 0.5) = 0.909
  EXPECT_EQ(pulse->size, gw::Vec3(2, 2, 1));
  expect_near(label->transform().local_scale(), gw::Vec3(2, 2, 1) * 1.0227324f);
  // Without the timer it never stops, and stays within 2.5% of the base.
  float low = 10, high = 0;
  for (int i = 0; i < 600; ++i) {
    w.step();
    low = std::min(low, label->transform().local_scale().x);
    high = std::max(high, label->transform().local_scale().x);
  }
  EXPECT_NEAR(low, 2 * 0.975f, 1e-3f);
  EXPECT_NEAR(high, 2 * 1.025f, 1e-3f);
}

TEST(PulsingLabel, WithTheTimerPulsesASecondPerShowAndKeepsItsFirstBase) {
  WidgetWorld w;
  auto* label = w.scene().create("label");
  label->transform().set_local_scale({1, 1, 1});
  auto* pulse = label->add_component<game::font_alpha>();
  pulse->timer_on = true;
  for (int show = 0; show < 2; ++show) {
    SCOPED_TRACE(show == 0 ? "first show" : "shown again");
    EXPECT_FLOAT_EQ(pulse->timer, 1);  // each enable gives one second
    std::vector<float> scales;
    for (int i = 0; i < 90; ++i) {
      w.step();
      scales.push_back(label->transform().local_scale().x);
    }
    EXPECT_EQ(pulse->timer, 0);
    // Pulsing for a second, then standing where the last pulse frame left it.
    EXPECT_NE(scales[40], scales[41]);
    EXPECT_EQ(scales[60], scales[89]);
    EXPECT_NE(scales[58], scales[59]);
    EXPECT_NEAR(scales[89], 1, 0.025f + 1e-6f);
    label->set_active(false);
    w.step();
    label->set_active(true);
  }
  // The base is still the scale of the first run, not where a pulse left it.
  EXPECT_EQ(pulse->size, gw::Vec3(1, 1, 1));
}

// ------------------------------------------------------------------------- spinning icons

TEST(SpinningIcon, TurnsFiftyDegreesASecondAboutTheWorldsVertical) {
  WidgetWorld w;
  auto* holder = w.scene().create("holder");
  holder->transform().set_euler_angles({0, 30, 0});
  auto* icon = w.scene().create("icon", holder);
  icon->add_component<game::rotator>();
  w.step(kFrame, 60);
  EXPECT_NEAR(icon->transform().euler_angles().y, 80, 1e-2f);
  w.step(kFrame, 6 * 60);  // six more turns of 50 degrees: 380 in all, reported as 20
  EXPECT_NEAR(signed_degrees(icon->transform().euler_angles().y), 20, 0.1f);

  // A tilted icon keeps its tilt and swings it round the vertical, not round its own axis.
  auto* tilted = w.scene().create("tilted");
  tilted->transform().set_euler_angles({20, 0, 10});
  gw::Vec3 up = tilted->transform().up(), forward = tilted->transform().forward();
  tilted->add_component<game::rotator>();
  w.step(kFrame, 60);
  gw::Quat turn = gw::Quat::angle_axis(50, gw::Vec3::up());
  expect_near(tilted->transform().up(), turn * up, 1e-3f);
  expect_near(tilted->transform().forward(), turn * forward, 1e-3f);
}

// ------------------------------------------------------------------------- ground strip

TEST(GroundStrip, StandsOnTheNearestMultipleOfTwentyTiesToEven) {
  struct Case {
    float camera_x, strip_x;
  };
  const Case cases[] = {{30, 40}, {10, 0},  {-30, -40}, {29, 20},   {50, 40},
                        {-10, 0}, {70, 80}, {0, 0},     {-51, -60}, {9.99f, 0}};
  WidgetWorld w;
  auto* camera = w.scene().create("Main Camera");
  auto* holder = w.scene().create("holder");
  holder->transform().set_position({3, 4, 5});
  auto* strip = w.scene().create("strip", holder);
  strip->transform().set_local_position({1, 1, 1});
  content::widget_kit::follow_in_steps(strip, camera);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.camera_x);
    camera->transform().set_position({c.camera_x, 7, -2});
    w.step();
    EXPECT_EQ(strip->transform().position(), gw::Vec3(c.strip_x, 0, 0));  // world, not local
  }
  // With its camera gone it keeps its last place.
  w.scene().destroy(camera);
  w.step(kFrame, 2);
  EXPECT_EQ(strip->transform().position(), gw::Vec3(0, 0, 0));
}

// ------------------------------------------------------------------------- billboards

// Moves its object during the frame step, as the game's camera does, so the billboards are seen
// to follow where the camera ends the frame.
class mover : public gw::Component {
  GW_COMPONENT(mover)
 public:
  gw::Vec3 per_frame;
  void on_frame() override { transform().translate(per_frame); }
};

TEST(Billboard, LooksAtOrTurnsWithTheCameraWhereItEndsTheFrameAndFindsANewOne) {
  WidgetWorld w;
  auto* camera = w.scene().create("Main Camera");
  camera->transform().set_position({0, 5, -10});
  camera->transform().set_euler_angles({20, 10, 0});
  camera->add_component<mover>()->per_frame = {1, 0, 0};
  auto* panel = w.scene().create("panel");
  panel->transform().set_euler_angles({0, 45, 30});
  auto* looking = w.scene().create("looking", panel);
  looking->transform().set_local_position({2, 1, 3});
  auto* turning = w.scene().create("turning", panel);
  auto* look = content::widget_kit::look_at_camera(looking);
  content::widget_kit::turn_with_camera(turning);

  auto check = [&](gw::GameObject* cam) {
    gw::Vec3 to_camera =
        (cam->transform().position() - looking->transform().position()).normalized();
    expect_near(looking->transform().forward(), to_camera);
    EXPECT_GT(looking->transform().up().y, 0);  // upright, not rolled over
    expect_near(turning->transform().forward(), cam->transform().forward());
    expect_near(turning->transform().up(), cam->transform().up());
  };
  w.step();
  EXPECT_EQ(look->cam, camera);
  check(camera);
  w.step(kFrame, 3);
  check(camera);

  // The camera replaced by another of the same name: both find the new one.
  w.scene().destroy(camera);
  w.step();
  auto* second = w.scene().create("Main Camera");
  second->transform().set_position({-4, 2, 8});
  second->transform().set_euler_angles({0, 200, 0});
  w.step();
  EXPECT_EQ(look->cam, second);
  check(second);
}

// ------------------------------------------------------------------------- pause

TEST(WidgetsInAPause, StandStillWhileTheTimeScaleIsZeroAndGoOnAfter) {
  WidgetWorld w;
  auto* button = w.scene().create("button");
  button->add_component<game::button_offseter>()->start_pos = {0, 0, 0};
  button->add_component<game::button_scale>()->start_scale = {1, 1, 1};
  auto* icon = w.scene().create("icon");
  icon->transform().set_euler_angles({15, 0, 10});
  icon->add_component<game::rotator>();
  auto* label = w.scene().create("label");
  auto* pulse = label->add_component<game::font_alpha>();
  pulse->timer_on = true;
  w.step(kFrame, 20);
  button->transform().set_local_position({2, 0, 0});  // pushed and hidden as the pause opens
  button->transform().set_local_scale(0);

  struct Pose {
    gw::Vec3 position, scale, icon_euler, label_scale;
    float timer;
  };
  auto pose = [&] {
    return Pose{button->transform().local_position(), button->transform().local_scale(),
                icon->transform().local_euler_angles(), label->transform().local_scale(),
                pulse->timer};
  };
  w.engine.time().set_time_scale(0);
  Pose paused = pose();
  w.step(kFrame, 600);
  Pose after = pose();
  EXPECT_EQ(after.position, paused.position);
  EXPECT_EQ(after.scale, paused.scale);
  EXPECT_EQ(after.icon_euler, paused.icon_euler);
  EXPECT_EQ(after.label_scale, paused.label_scale);
  EXPECT_EQ(after.timer, paused.timer);
  EXPECT_GT(after.timer, 0);

  w.engine.time().set_time_scale(1);
  w.step();
  EXPECT_NE(button->transform().local_position(), paused.position);
  EXPECT_NE(button->transform().local_scale(), paused.scale);
  EXPECT_NE(icon->transform().local_euler_angles(), paused.icon_euler);
  EXPECT_NE(label->transform().local_scale(), paused.label_scale);
  EXPECT_LT(pulse->timer, paused.timer);
}

// ------------------------------------------------------------------------- content helper

TEST(WidgetKit, TakesThePoseAsLaidAndPhasesLabelsInTurn) {
  WidgetWorld w;
  auto* panel = w.scene().create("panel");
  auto* button = w.scene().create("button", panel);
  button->transform().set_local_position({0.5f, -1, 0});
  button->transform().set_local_scale({1.2f, 0.6f, 1});
  content::widget_kit::ease_back(button);
  button->transform().set_local_position({2.5f, -1, 0});
  button->transform().set_local_scale(0);
  w.step(0.1f);
  EXPECT_EQ(button->transform().local_position(), gw::Vec3(0.5f, -1, 0));
  EXPECT_EQ(button->transform().local_scale(), gw::Vec3(1.2f, 0.6f, 1));

  std::vector<gw::GameObject*> labels;
  for (int i = 0; i < 3; ++i) labels.push_back(w.scene().create("label", panel));
  content::widget_kit::pulse_in_turn(labels, 0.8f, true);
  for (int i = 0; i < 3; ++i) {
    auto* pulse = labels[i]->get_component<game::font_alpha>();
    ASSERT_NE(pulse, nullptr);
    EXPECT_FLOAT_EQ(pulse->offset, -0.8f * i);
    EXPECT_TRUE(pulse->timer_on);
  }
}

}  // namespace
