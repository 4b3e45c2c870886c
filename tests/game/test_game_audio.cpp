// The game's sound: the effect pool's loudness by clip and its rotation; the music player, whose
// playlist runs one tune after another from the first, forever, which the music switch silences
// without stopping, while the sound switch reaches every later effect; and the one-shot sound
// object that removes itself once it has been heard.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sound.h"
#include "game_fixture.h"

namespace {

using game_test::GameScene;

std::shared_ptr<gw::AudioClip> tune(const std::string& name, float seconds) {
  auto c = std::make_shared<gw::AudioClip>();
  c->name = name;
  c->samples.assign(static_cast<size_t>(seconds * c->sample_rate), 0.0f);
  return c;
}

// Launches with a music player on the controller and the given playlist.
void launch_with_playlist(GameScene& s, std::vector<std::shared_ptr<gw::AudioClip>> playlist) {
  s.launch([&](game::GAME& g) {
    g.object().add_component<gw::AudioSource>();
    g.music = std::move(playlist);
  });
}

TEST(EffectPool, EachClipPlaysAtItsLoudnessAndAPitchedEffectAtTheBaseOne) {
  GameScene s;
  s.launch([](game::GAME& g) {
    // Every clip of the record its own, so no two compare equal by accident.
    g.snd = {};
    g.snd.s_turn_angle = tune("turn", 0.1f);
    g.snd.s_start_game = tune("start", 0.1f);
    g.snd.s_ice_up = tune("ice", 0.1f);
    g.snd.s_take_heart = tune("heart", 0.1f);
    g.snd.s_crash = tune("crash", 0.1f);
  });
  auto& g = s.game();
  struct Case {
    std::shared_ptr<gw::AudioClip> clip;
    float volume, loudness;
  } cases[] = {
      {g.snd.s_turn_angle, 1, 0.35f},
      {g.snd.s_start_game, 1, 0.25f},
      {g.snd.s_ice_up, 1, 0.5f},
      {g.snd.s_take_heart, 1, 0.6f},
      {g.snd.s_crash, 1, 0.8f},
      {g.snd.s_take_heart, 0, 0.0f},
      {nullptr, 1, 0.8f},  // a clip left unset is none of the special ones
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip ? c.clip->name : "none");
    g.volume = c.volume;
    g.s_play(c.clip);
    gw::AudioSource& voice = *g.audio_src[g.cur_audio_src];
    EXPECT_FLOAT_EQ(voice.volume, c.loudness);
    EXPECT_FLOAT_EQ(voice.pitch, 1.0f);
    EXPECT_EQ(voice.clip, c.clip);
    g.s_play_pitch(c.clip, 1.25f);
    EXPECT_FLOAT_EQ(g.audio_src[g.cur_audio_src]->volume, 0.8f * c.volume);
    EXPECT_FLOAT_EQ(g.audio_src[g.cur_audio_src]->pitch, 1.25f);
  }
}

TEST(EffectPool, APoolOfOneCutsEachEffectWithTheNext) {
  GameScene s;
  s.launch([](game::GAME& g) { g.audio_src.resize(1); });
  auto& g = s.game();
  g.s_play(g.snd.s_menubtn);
  gw::AudioSource& only = *g.audio_src[0];
  const uint64_t first = only.play_serial();
  g.s_play(g.snd.s_use_heart);
  EXPECT_EQ(g.cur_audio_src, 0);
  EXPECT_EQ(only.play_serial(), first + 1);
  EXPECT_EQ(only.clip, g.snd.s_use_heart);
}

TEST(SoundObject, RemovesItsObjectOnceItsSoundHasEnded) {
  GameScene s;
  s.launch();
  auto* ringing = s.scene().create("ringing");
  auto* source = ringing->add_component<gw::AudioSource>();
  source->clip = tune("bell", 0.1f);
  source->play();
  ringing->add_component<game::sound>();
  auto* silent = s.scene().create("silent");
  silent->add_component<gw::AudioSource>();
  silent->add_component<game::sound>();
  auto* bare = s.scene().create("bare");  // no source at all
  bare->add_component<game::sound>();
  s.frames(2);
  EXPECT_EQ(s.scene().find("silent"), nullptr);
  EXPECT_EQ(s.scene().find("bare"), nullptr);
  EXPECT_NE(s.scene().find("ringing"), nullptr) << "still sounding";
  s.frames(10);
  EXPECT_EQ(s.scene().find("ringing"), nullptr);
}

gw::AudioSource& player(GameScene& s) { return *s.game().get_component<gw::AudioSource>(); }

// Steps frames until the player starts its next tune; returns its name ("" if none came).
std::string next_tune(GameScene& s) {
  const uint64_t was = player(s).play_serial();
  for (int i = 0; i < 120; ++i) {
    s.frame();
    if (player(s).play_serial() != was) return player(s).clip ? player(s).clip->name : "";
  }
  return "";
}

TEST(Music, ThePlaylistPlaysInOrderFromTheFirstTuneAndWrapsAround) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::string> heard;  // the first tune, then each that follows
  } cases[] = {
      {{"a", "b", "c"}, {"a", "b", "c", "a", "b"}},
      {{"only"}, {"only", "only", "only"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.names.size());
    GameScene s;
    std::vector<std::shared_ptr<gw::AudioClip>> playlist;
    for (auto& n : c.names) playlist.push_back(tune(n, 0.1f));
    launch_with_playlist(s, playlist);
    ASSERT_TRUE(player(s).is_playing()) << "the music starts in the first frame";
    std::vector<std::string> heard = {player(s).clip->name};
    EXPECT_EQ(s.game().cur_music, 0) << "from the default index the first tune comes first";
    while (heard.size() < c.heard.size()) heard.push_back(next_tune(s));
    EXPECT_EQ(heard, c.heard);
  }
}

TEST(Music, AnIndexOutsideThePlaylistStartsItAgainAndAnEmptyOneStaysSilent) {
  GameScene s;
  launch_with_playlist(s, {});
  s.frames(3);
  EXPECT_FALSE(player(s).is_playing()) << "no playlist, no music, no crash";
  EXPECT_EQ(s.game().cur_music, 100) << "nothing to advance";

  s.game().music = {tune("a", 0.1f), tune("b", 0.1f)};
  s.game().cur_music = -7;  // set from outside (--set, a copy): any bad index means the start
  s.frame();
  ASSERT_TRUE(player(s).clip);
  EXPECT_EQ(player(s).clip->name, "a");
}

TEST(Music, TheSwitchesSilenceWithoutStopping) {
  GameScene s;
  launch_with_playlist(s, {tune("a", 0.1f), tune("b", 0.1f)});
  auto& g = s.game();
  EXPECT_EQ(player(s).volume, 1.0f);
  EXPECT_EQ(g.volume, 1.0f);

  g.music_on = false;
  g.sound_on = false;
  s.frame();
  EXPECT_EQ(player(s).volume, 0.0f);
  EXPECT_TRUE(player(s).is_playing()) << "music off keeps the playlist running, silently";
  EXPECT_EQ(next_tune(s), "b");
  EXPECT_EQ(g.volume, 0.0f);
  g.s_play(g.snd.s_menubtn);
  EXPECT_EQ(g.audio_src[g.cur_audio_src]->volume, 0.0f) << "effects start, at volume 0";

  g.sound_on = true;
  g.music_on = true;
  s.frame();
  EXPECT_EQ(g.volume, 1.0f);
  EXPECT_EQ(player(s).volume, 1.0f);
  g.s_play(g.snd.s_menubtn);
  EXPECT_FLOAT_EQ(g.audio_src[g.cur_audio_src]->volume, 0.8f);
}

}  // namespace
