// The bike template check: a skin built by the content builders passes, and each part the
// bike's controller relies on is named when it is missing or broken.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bike/bike_template.h"
#include "bike/motobike.h"
#include "content/skins.h"
#include "game_fixture.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace {

// Each Bench builds its own engine and a fresh bike template, so damage done to one bike cannot
// reach another case. The engine owns the scene the bike is built in; bike and moto are plain
// pointers into it and must not be used after the Bench is gone.
struct Bench {
  Bench() : engine(std::make_unique<gw::Engine>(gw::EngineConfig{})) {
    engine->log().set_quiet(true);
    bike = content::build_bike_template(engine->scene(), content::skin_looks()[0], nullptr);
    moto = bike->get_component<game::motobike>();
  }
  std::unique_ptr<gw::Engine> engine;
  gw::GameObject* bike = nullptr;
  game::motobike* moto = nullptr;
};

TEST(BikeTemplate, ASkinFromTheBuildersIsComplete) {
  Bench b;
  std::vector<std::string> warnings;
  // The sink ignores the level, so a line of any severity logged by the check fails the test.
  b.engine->log().set_sink(
      [&](gw::LogLevel, const std::string& line) { warnings.push_back(line); });
  EXPECT_TRUE(game::check_bike_template(*b.bike, b.engine->log()));
  EXPECT_TRUE(warnings.empty());
  // A copy points into itself, so it passes as well.
  auto* copy = b.engine->scene().instantiate(*b.bike);
  // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
  // parts reported missing.
  EXPECT_EQ(game::missing_bike_parts(*copy), std::vector<std::string>{});
}

TEST(BikeTemplate, EachMissingOrBrokenPartIsNamed) {
  struct Case {
    const char* what;
    std::function<void(Bench&)> damage;
    std::vector<std::string> missing;
  };
  // The lists are exact and ordered, so damage may not bring up unrelated complaints. With wheel1
  // as the rider, for example, the "not part of the bike" message stays away because the wheel
  // does belong to the bike, and only the body and the posable children are named.
  const Case cases[] = {
      {"untagged", [](Bench& b) { b.bike->set_tag("Untagged"); }, {"not tagged \"bike\""}},
      {"solid collider",
       [](Bench& b) { b.bike->get_component<gw::Collider>()->is_trigger = false; },
       {"its Collider is not a trigger"}},
      {"dynamic body",
       [](Bench& b) { b.bike->get_component<gw::RigidBody>()->is_kinematic = false; },
       {"no kinematic RigidBody"}},
      {"no rider",
       [](Bench& b) { b.moto->rider = static_cast<gw::GameObject*>(nullptr); },
       {"no rider"}},
      {"rider elsewhere",
       [](Bench& b) { b.moto->rider = b.engine->scene().create("stranger"); },
       {"rider is not part of the bike"}},
      {"wheel as rider",
       [](Bench& b) { b.moto->rider = b.moto->wheel1; },
       {"the rider has no kinematic RigidBody", "the rider has fewer than two posable children"}},
      {"no wheel2",
       [](Bench& b) { b.moto->wheel2 = static_cast<gw::GameObject*>(nullptr); },
       {"no wheel2"}},
      {"oil without spray",
       [](Bench& b) { b.moto->oil = b.moto->wheel2; },
       {"oil has no ParticleEmitter"}},
      {"empty trails",
       [](Bench& b) { b.moto->trails_source = b.engine->scene().create_template("bare_trails"); },
       {"trails_source has no trail1", "trails_source has no trail2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bench b;
    c.damage(b);
    EXPECT_EQ(game::missing_bike_parts(*b.bike), c.missing);
  }
}

TEST(BikeTemplate, ABareObjectIsRefusedWithOneWarningPerPart) {
  gw::Engine engine{gw::EngineConfig{}};
  engine.log().set_quiet(true);
  std::vector<std::string> warnings;
  // Only warnings are collected here, so log lines of other levels do not disturb the count.
  engine.log().set_sink([&](gw::LogLevel l, const std::string& line) {
    if (l == gw::LogLevel::Warning) warnings.push_back(line);
  });
  gw::GameObject* bare = engine.scene().create_template("bare");
  EXPECT_FALSE(game::check_bike_template(*bare, engine.log()));
  // Without a motobike there are no rider, wheel, oil or trail references to look at, so its
  // absence gives one entry and none for those parts. Each line carries the name of the checked
  // object.
  const std::vector<std::string> expected = {
      "bike template \"bare\": not tagged \"bike\"",
      "bike template \"bare\": no engine sound (AudioSource)",
      "bike template \"bare\": no kinematic RigidBody", "bike template \"bare\": no Collider",
      "bike template \"bare\": no motobike"};
  EXPECT_EQ(warnings, expected);
}

TEST(BikeTemplate, TheGameNamesWhatThePlayersBikeLacksWhenItLoadsIt) {
  game_test::GameScene s;
  // The tag is taken off the first skin's template, and exactly one warning is expected; the check
  // reports the defect but does not stop the player's bike from being created.
  s.launch([](game::GAME& g) { g.shop.skin[0].go->set_tag("Untagged"); });
  EXPECT_EQ(s.warnings, std::vector<std::string>{"bike template \"rinchi\": not tagged \"bike\""});
  EXPECT_TRUE(s.game().player) << "the bike still loads";
}

}  // namespace
