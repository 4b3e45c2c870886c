// The music player: the playlist runs one tune after another from the first, forever; the music
// switch silences it without stopping it, and the sound switch reaches every later effect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
  EXPECT_FLOAT_EQ(g.audio_src[g.cur_audio_src]->volume, 0.7f);
}

}  // namespace
