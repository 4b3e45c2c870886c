// The photo rig: where it places its camera for the rider and for the boss fight (the view
// re-aimed over a tall thing that hides the rider, no photo of a crashed rider behind one, none
// without a player or with the boss exactly at the edge of the fight), the backdrop in the zone's
// colour while the picture is drawn, the timer that takes the photo late in the frame, the
// requests that set it, and the share: written first, handed to the sheet only once written.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/photo_rig.h"
#include "enemies/bomb.h"
#include "fight_fixture.h"
#include "game_fixture.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace {

using game::PhotoRig;
using game_test::GameScene;

// A renderer that draws nothing but notes what each photo would show.
struct PhotoProbe : gw::RenderBackend {
  struct Shot {
    bool backdrop_shown = false;
    gw::Color backdrop_color;
    gw::Vec3 backdrop_at, backdrop_euler;
  };
  std::vector<Shot> shots;
  PhotoRig* rig = nullptr;
  bool readable = true;
  void render(gw::Scene&) override {}
  bool read_back(gw::Texture& t) override {
    if (!readable) return false;
    for (size_t i = 0; i < t.rgba.size(); ++i) t.rgba[i] = static_cast<uint8_t>(i * 7);
    return true;
  }
  bool render_camera_now(gw::Scene&, gw::Camera&, const std::shared_ptr<gw::Texture>&) override {
    Shot s;
    gw::GameObject* b = rig->object().child(1);
    s.backdrop_shown = b->active_self();
    s.backdrop_color = b->child(1)->get_component<gw::Renderer>()->material().color("_Color2");
    s.backdrop_at = b->transform().position();
    s.backdrop_euler = b->transform().euler_angles();
    shots.push_back(s);
    return true;
  }
};

// The game scene with the game's own photo rig and a card, on real physics; the bike waits on
// the start line.
struct PhotoScene {
  explicit PhotoScene(uint64_t seed = 3) : s(seed, "", true) {
    s.launch([&](game::GAME& g) {
      g.photo_rig = content::build_photo_rig(s.scene());
      g.FB_shot = s.scene().create("FB_shot");
    });
    auto owned = std::make_unique<PhotoProbe>();
    probe = owned.get();
    s.engine().set_render_backend(std::move(owned));
    rig = s.game().photo_rig.get();
    probe->rig = rig;
  }
  game::GAME& g() { return s.game(); }
  gw::Vec3 player_at() { return g().player->transform().position(); }
  gw::GameObject& camera() { return *rig->object().child(0); }
  bool card_shown() { return g().FB_shot->active_self(); }
  GameScene s;
  PhotoProbe* probe = nullptr;
  PhotoRig* rig = nullptr;
};

// Degrees as the engine reports them (0 to 360), tested against ranges in -180 to 180.
bool yaw_in(float yaw, std::initializer_list<std::pair<float, float>> ranges) {
  for (float y : {yaw, yaw - 360, yaw + 360})
    for (auto [lo, hi] : ranges)
      if (y >= lo - 0.01f && y <= hi + 0.01f) return true;
  return false;
}

bool near(gw::Vec3 a, gw::Vec3 b, float eps = 1e-4f) { return (a - b).length() <= eps; }

float pitch_of(const gw::Transform& t) {
  float x = t.euler_angles().x;
  return x > 180 ? x - 360 : x;
}

TEST(PhotoPlacement, RiderBossAndNoPhotoByTheScene) {
  enum class View { Rider, Reaimed, Boss, None };
  struct Case {
    const char* what;
    bool player;
    int blocker_layer;  // -1: nothing around the rider
    bool rides;
    float boss_ahead;  // 0: no boss
    View view;
    bool drawn;
  };
  const Case cases[] = {
      {"open view", true, -1, true, 0, View::Rider, true},
      {"a tree hides the rider: from higher up", true, PhotoRig::kBlockingLayer, true, 0,
       View::Reaimed, true},
      {"hidden and crashed: no photo", true, PhotoRig::kBlockingLayer, false, 0, View::Reaimed,
       false},
      {"low decor on another layer hides nothing", true, 0, false, 0, View::Rider, true},
      {"boss within reach: the fight", true, -1, true, 5, View::Boss, true},
      {"boss just behind: the fight", true, -1, true, -3, View::Boss, true},
      {"boss far ahead: the rider", true, -1, true, 20, View::Rider, true},
      {"boss exactly at the edge: neither", true, -1, true, 8, View::None, false},
      {"no player", false, -1, true, 0, View::None, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      PhotoScene p(seed);
      game::GAME& g = p.g();
      g._cur_zone = 1;
      g._old_zone = 2;
      g._cur_zone_part = 0;  // a zone's first plane still shows the zone before
      const gw::Vec3 at = p.player_at();
      if (c.blocker_layer >= 0) {
        gw::GameObject* wall = p.s.scene().create("wall");
        wall->set_layer(c.blocker_layer);
        wall->transform().set_position(at);
        auto* box = wall->add_component<gw::BoxCollider>();
        box->size = {5, 5, 5};
        box->is_trigger = true;  // as the decor's obstacles are
        p.s.frame();             // the wall joins the physics world
      }
      g._moto->rides = c.rides;
      if (c.boss_ahead != 0) {
        gw::GameObject* boss = p.s.scene().create("boss");
        boss->transform().set_position(at + gw::Vec3{c.boss_ahead, 0, 1.5f});
        g.boss = boss;
      }
      if (!c.player) g.player = static_cast<gw::GameObject*>(nullptr);
      p.rig->take_shot();

      const gw::Transform& rig = p.rig->transform();
      const gw::Vec3 cam = p.camera().transform().local_position();
      switch (c.view) {
        case View::Rider:
          EXPECT_TRUE(yaw_in(rig.euler_angles().y, {{-180, -120}, {-60, 0}}))
              << rig.euler_angles().y;
          EXPECT_GE(pitch_of(rig), -6.01f);
          EXPECT_LE(pitch_of(rig), -1.99f);
          EXPECT_TRUE(near(cam, {0, 2.5f, -10}));
          EXPECT_TRUE(near(rig.position(), at));
          break;
        case View::Reaimed:
          EXPECT_TRUE(yaw_in(rig.euler_angles().y, {{-135, -105}, {-75, -45}}))
              << rig.euler_angles().y;
          EXPECT_GE(pitch_of(rig), 9.99f);
          EXPECT_LE(pitch_of(rig), 30.01f);
          EXPECT_TRUE(near(cam, {0, 2.5f, -15}));
          EXPECT_TRUE(near(rig.position(), at - gw::Vec3{2, 0, 0}));
          break;
        case View::Boss: {
          const gw::Vec3 boss_at = g.boss->transform().position();
          const float half = 0.5f * (boss_at - at).length();
          EXPECT_TRUE(near(rig.position(), (at + boss_at) * 0.5f));
          EXPECT_TRUE(std::fabs(cam.z + half + 5) < 1e-3f || std::fabs(cam.z + half + 6) < 1e-3f)
              << cam.z;
          EXPECT_TRUE(p.rig->boss_shot);
          break;
        }
        case View::None:
          break;
      }
      if (c.view != View::Boss) {
        EXPECT_FALSE(p.rig->boss_shot);
      }
      ASSERT_EQ(p.probe->shots.size(), c.drawn ? 1u : 0u);
      EXPECT_EQ(p.rig->some_shot, c.drawn);
      EXPECT_EQ(p.card_shown(), c.drawn);
      // Camera and backdrop are put away again, drawn or not.
      EXPECT_FALSE(p.camera().get_component<gw::Camera>()->enabled());
      EXPECT_FALSE(p.rig->object().child(1)->active_self());
      if (!c.drawn) continue;
      const PhotoProbe::Shot& shot = p.probe->shots[0];
      EXPECT_TRUE(shot.backdrop_shown);
      EXPECT_EQ(shot.backdrop_color.b, 1) << "the zone before: blue in the test colours";
      EXPECT_NEAR(shot.backdrop_at.y, 0, 1e-4f);
      EXPECT_NEAR(shot.backdrop_at.z, 0, 1e-4f);
      EXPECT_TRUE(near(shot.backdrop_euler, {0, 0, 0}, 1e-3f));
    }
  }
}

// A request runs out late in the frame and takes one photo; a timer at 0 or below waits.
TEST(PhotoTimer, TakesOnePhotoWhenItRunsOut) {
  PhotoScene p;
  p.g()._cur_zone = 1;
  p.g()._cur_zone_part = 1;
  p.rig->timer = 0.04f;
  p.s.frame();
  p.s.frame();
  EXPECT_TRUE(p.probe->shots.empty());
  p.s.frame();
  ASSERT_EQ(p.probe->shots.size(), 1u) << "three frames of a 60th run out 0.04 seconds";
  EXPECT_EQ(p.probe->shots[0].backdrop_color.g, 1) << "the current zone: green";
  p.s.frames(10);
  EXPECT_EQ(p.probe->shots.size(), 1u);
  EXPECT_LE(p.rig->timer, 0) << "left where it ran out";
}

// The secondary pointer button and a combo ask for a photo through the frame.
TEST(PhotoRequests, SecondaryButtonAndCombo) {
  {
    PhotoScene p;
    auto& in = p.s.engine().input();
    in.begin_frame();
    in.press(1);
    p.s.engine().step(1.0f / 60);
    EXPECT_NEAR(p.rig->timer, 0.05f - 1.0f / 60, 1e-5f) << "set, then counted down late";
  }
  int asked = 0;
  const int kTries = 30;
  for (int t = 0; t < kTries; ++t) {
    PhotoScene p(100 + t);
    game::GAME& g = p.g();
    g.kill_combo = 5;
    g.sc_kill_timet = 0.5f;
    p.rig->timer = 0;
    g.control_SC();
    EXPECT_TRUE(p.rig->timer == 0 || p.rig->timer == 0.2f) << p.rig->timer;
    asked += p.rig->timer == 0.2f;
  }
  EXPECT_GT(asked, 0);
  EXPECT_LT(asked, kTries) << "one combo in three on average";
}

// A bomb that hits the boss always asks; one that crashes the rider (with the crash's own
// request) only sometimes, and never once the fight has its photo.
TEST(PhotoRequests, BombsThatHitTheBossOrTheRider) {
  auto blast = [](fight_test::FightWorld& f, gw::GameObject* target, gw::Vec3 at) {
    game::bomb* b = f.lay_bomb(at, target);
    f.w.step();
    b->transform().set_position(at);
    b->_bang();
  };
  {
    fight_test::FightWorld f;
    auto* rig = f.w.scene().create("photo")->add_component<PhotoRig>();
    f.w.game->photo_rig = rig;
    game::motobike* boss = f.add_boss({10, 0, 0}, false);
    blast(f, &boss->object(), boss->transform().position());
    EXPECT_GE(rig->timer, 0.1f);
    EXPECT_LE(rig->timer, 0.5f);
  }
  int asked = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    for (bool boss_shot : {false, true}) {
      fight_test::FightWorld f;
      f.w.engine().rng().reseed(seed);
      auto* rig = f.w.scene().create("photo")->add_component<PhotoRig>();
      f.w.game->photo_rig = rig;
      rig->boss_shot = boss_shot;
      rig->some_shot = true;  // the crash's own request draws once in three and never with
      rig->timer = 0;         // the boss photo taken, so only the bomb's own is counted
      blast(f, &f.player->object(), f.player->transform().position());
      ASSERT_FALSE(f.player->rides);
      if (boss_shot) {
        EXPECT_EQ(rig->timer, 0);
      } else if (rig->timer != 0) {
        ++asked;
        EXPECT_GE(rig->timer, 0.05f);
        EXPECT_LE(rig->timer, 0.4f);
      }
    }
  }
  EXPECT_GT(asked, 0);
  EXPECT_LT(asked, 40);
}

// Both rebuilds of a run start it without a photo: the flags cleared, the card put away.
TEST(PhotoRestart, EveryRebuildForgetsTheRunsPhotos) {
  for (bool from_checkpoint : {false, true}) {
    SCOPED_TRACE(from_checkpoint ? "at the checkpoint" : "after a game over");
    PhotoScene p;
    p.rig->take_shot();
    p.rig->add_score(12);
    p.rig->boss_shot = true;
    ASSERT_TRUE(p.rig->some_shot && p.rig->added_score && p.card_shown());
    if (from_checkpoint)
      p.g().game_restart_checkpoint(false);
    else
      p.g().game_restart();
    EXPECT_FALSE(p.rig->some_shot);
    EXPECT_FALSE(p.rig->boss_shot);
    EXPECT_FALSE(p.rig->added_score);
    EXPECT_FALSE(p.card_shown());
  }
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The picture goes to the share sheet only once it is written; without a data folder or a
// picture nothing is written and the sheet stays closed.
TEST(PhotoShare, WrittenFirstThenShared) {
  struct Case {
    const char* what;
    bool data_dir;
    bool blocked_file;   // a folder stands where the picture goes
    bool linked_folder;  // the data folder is a link to another
    bool readable;
    bool shared;
  };
  const Case cases[] = {
      {"written and shared", true, false, false, true, true},
      {"no data folder", false, false, false, true, false},
      {"the write fails", true, true, false, true, false},
      {"the data folder is a link", true, false, true, true, false},
      {"nothing to read back", true, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string dir = ::testing::TempDir() + "photo_share_" + std::to_string(&c - cases);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (c.blocked_file) std::filesystem::create_directory(dir + "/screen_X.png");
    const std::string elsewhere = dir + "_elsewhere", link = dir + "_link";
    std::filesystem::remove_all(elsewhere);
    std::filesystem::remove(link);
    std::filesystem::create_directory(elsewhere);
    std::filesystem::create_directory_symlink(elsewhere, link);
    PhotoScene p;
    p.s.engine().app().set_data_dir(!c.data_dir ? "" : c.linked_folder ? link : dir);
    p.probe->readable = c.readable;
    std::vector<std::string> lines;
    p.s.engine().log().set_sink([&](gw::LogLevel, const std::string& l) { lines.push_back(l); });
    p.rig->my_share();
    const auto& asked = p.s.services().share.requests;
    ASSERT_EQ(asked.size(), c.shared ? 1u : 0u);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Start share");
    EXPECT_EQ(lines.back(), "end share");
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere)) << "nothing written through the link";
    if (!c.shared) continue;
    EXPECT_EQ(asked[0].file, dir + "/screen_X.png");
    EXPECT_EQ(asked[0].subject, "My Result!");
    EXPECT_EQ(asked[0].text, "#Grimwheel");
    EXPECT_EQ(lines[lines.size() - 2], "Share Image: " + dir + "/screen_X.png");
    EXPECT_EQ(read_file(dir + "/screen_X.png").substr(1, 3), "PNG");
    ASSERT_TRUE(p.rig->screenShot);
    EXPECT_EQ(p.rig->screenShot->rgba, p.rig->RT->rgba);
  }
}

}  // namespace
