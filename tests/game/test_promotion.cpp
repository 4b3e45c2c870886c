// The sequel's promotion overlay: on which launches it shows, how it grows in and takes taps,
// what it mutes and leaves alone meanwhile, and how a launch counts against the version's limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stored_settings.h"
#include "platform/input.h"
#include "platform/scripted/scripted_services.h"
#include "platform/settings.h"
#include "tests/game/overlay_fixture.h"

namespace {

using game_test::EffectLog;
using game_test::GameScene;
using game_test::Overlays;
using game_test::Spot;
namespace stored = game::stored;

class Promo {
 public:
  Promo() : o(s) {}
  // Launches with the overlay promoting link `promoted` (-1: no link promoted).
  void launch(int promoted = 0) {
    s.launch([&](game::GAME& g) {
      g.object().add_component<gw::AudioSource>();  // the music player
      o.build_promotion(g, promoted);
    });
    o.build_ride_screens();
    s.frame();  // the overlay's step has seen them
  }
  game::GAME& g() { return s.game(); }
  bool up() { return shown(g().btn_gw2_promo); }
  bool shown(const gw::ObjRef& o) { return o && o->active_in_hierarchy(); }
  std::string key() { return stored::promo_key(s.engine().app().version()); }
  void tap(Spot at) { s.tap(at.x, at.y); }
  float time_scale() { return s.engine().time().time_scale(); }

  GameScene s{3, "", true};
  Overlays o;
};

TEST(Promotion, ShowsWhileThisVersionsLimitLastsAndThereIsAPicture) {
  struct Case {
    const char* name;
    const char* version;  // of a stored limit; null: none stored
    int stored_limit;
    int promoted;
    bool shows;
  };
  const Case cases[] = {
      {"first launch", nullptr, 0, 0, true},
      {"one showing left", "this", 1, 0, true},
      {"used up", "this", 0, 0, false},
      {"below zero", "this", -2, 0, false},
      {"another version used up", "0.9", 0, 0, true},
      {"no picture", nullptr, 0, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Promo p;
    if (c.version)
      p.s.store().set_int(std::string(c.version) == "this" ? p.key() : stored::promo_key(c.version),
                          c.stored_limit);
    p.launch(c.promoted);
    EXPECT_EQ(p.up(), c.shows);
    if (!c.shows) continue;
    EXPECT_EQ(p.g().promoMAT->main_texture, p.g().WEBLINKS->links[0].tex2D);
  }
}

TEST(Promotion, GrowsInTakesATapOnEitherButtonAndCountsTheLaunch) {
  struct Case {
    const char* name;
    Spot button;
    bool opens_the_sequel;
    bool sound_stored_on, music_on;
  };
  const Case cases[] = {
      {"close", game_test::kPromoClose, false, true, true},
      {"to the sequel", game_test::kPromoGame, true, true, true},
      {"close, sound and music off", game_test::kPromoClose, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Promo p;
    p.s.store().set_int(p.key(), 2);
    stored::save_switch(p.s.store(), stored::kSound, c.sound_stored_on);
    stored::save_switch(p.s.store(), stored::kMusic, c.music_on);
    p.s.engine().time().set_time_scale(1.35f);  // the intro's pace
    p.launch();
    ASSERT_TRUE(p.up());
    game::GAME& g = p.g();
    // Effects are muted, the stored switch is not touched; the music plays as switched.
    EXPECT_FALSE(g.sound_on);
    EXPECT_TRUE(p.shown(g.btns.btn_nosound));
    EXPECT_FALSE(p.shown(g.btns.btn_sound));
    EXPECT_EQ(stored::switch_on(p.s.store(), stored::kSound), c.sound_stored_on);
    EXPECT_FLOAT_EQ(g.get_component<gw::AudioSource>()->volume, c.music_on ? 1.0f : 0.0f);
    EXPECT_EQ(p.shown(g.btns.btn_noadv), c.music_on);
    EXPECT_EQ(p.shown(g.btns.btn_story), !c.music_on);
    EXPECT_FALSE(p.shown(g.gr_number));
    EXPECT_FALSE(p.shown(g.menu3));
    EXPECT_FALSE(p.o.display()->active_self()) << "nothing of the ride shows behind it";
    // Neither the device keys nor the pause step run under it.
    p.s.key(gw::keys::kEscape);
    EXPECT_FALSE(g.isExiting);
    // A tap before the picture has grown in is ignored.
    p.tap(c.button);
    EXPECT_TRUE(p.up());
    EXPECT_FALSE(g.busy);
    EXPECT_LE(g.promo_scale, 0.99f);
    p.s.frames(30);
    EXPECT_FLOAT_EQ(g.promo_scale, 1);
    EXPECT_FLOAT_EQ(g.btn_gw2_promo_content->transform().local_scale().x, 1);
    EXPECT_FALSE(p.shown(g.btn_gw2_loading));
    EXPECT_FLOAT_EQ(p.time_scale(), 1.35f) << "the intro's pace holds under the overlay";
    EXPECT_EQ(g.promo_show_limit, 2) << "not counted before a button closes it";

    EffectLog effects(g);
    p.tap(c.button);
    EXPECT_FALSE(p.up());
    EXPECT_TRUE(p.shown(g.gr_number));
    EXPECT_EQ(g.promo_show_limit, 1);
    EXPECT_EQ(p.s.store().get_int(p.key()), 1);
    EXPECT_FALSE(p.s.store().dirty()) << "the count is saved at once";
    const std::vector<std::string> opened = p.s.services().links.opened;
    EXPECT_EQ(opened, c.opens_the_sequel ? std::vector<std::string>{"https://sequel.example"}
                                         : std::vector<std::string>{});
    EXPECT_EQ(g.sound_on, c.sound_stored_on);
    EXPECT_EQ(p.shown(g.btns.btn_sound), c.sound_stored_on);
    ASSERT_EQ(effects.since().size(), 1u);
    EXPECT_EQ(effects.since()[0].clip, "click");
    EXPECT_FLOAT_EQ(effects.since()[0].volume, 0) << "the closing click is silent";
    // From the next frame the device keys run again and set the pace back.
    p.s.frame();
    EXPECT_FLOAT_EQ(p.time_scale(), 1);
    EXPECT_FLOAT_EQ(g.volume, c.sound_stored_on ? 1.0f : 0.0f);
  }
}

}  // namespace
