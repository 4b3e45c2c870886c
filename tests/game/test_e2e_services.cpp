// The outside services end to end in the game scene: the input script's answers reach the game's
// components between frames, in the frame the script names, through the scripted services.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "content/content.h"
#include "controller/game.h"
#include "frontend/web_links_controller.h"
#include "platform/engine.h"
#include "platform/scripted/scripted_services.h"
#include "shop/AdsInitializer.h"

namespace {

// The game scene run the way the runner runs it headless, with a script of answers.
class ScriptedGame {
 public:
  explicit ScriptedGame(const std::string& script_text) {
    engine_ = std::make_unique<gw::Engine>(gw::scripted_config(&services_));
    engine_->log().set_quiet(true);
    engine_->log().set_sink([this](gw::LogLevel level, const std::string& line) {
      if (level != gw::LogLevel::Info || line == "REWARD!") log.push_back(line);
    });
    std::istringstream in(script_text);
    std::string error;
    EXPECT_TRUE(app::InputScript::parse(in, "script", &script_, &error)) << error;
    content::build_game_scene(*engine_);
    game_ = game::find_game(engine_->scene());
  }
  // Runs frames up to and including `last`.
  void run_to(uint64_t last) {
    while (frame_ < last) {
      ++frame_;
      engine_->input().begin_frame();
      script_.apply(frame_, engine_->input());
      script_.services().deliver(frame_, *services_);
      engine_->step(1.0f / 60.0f);
    }
  }
  gw::Engine& engine() { return *engine_; }
  game::GAME& game() { return *game_; }
  gw::ScriptedServices& services() { return *services_; }
  std::vector<std::string> log;  // warnings, errors and the reward line

 private:
  std::unique_ptr<gw::Engine> engine_;
  gw::ScriptedServices* services_ = nullptr;  // the engine's
  app::InputScript script_;
  game::GAME* game_ = nullptr;
  uint64_t frame_ = 0;
};

TEST(ServicesEndToEnd, RewardedVideoResultsReachTheWrapperInTheirFrame) {
  ScriptedGame run(
      "1 ad ready 1\n"
      "10 ad result skipped\n"
      "20 ad result finished\n"
      "25 ad ready 0\n"
      "40 ad ready 1\n"
      "50 ad result failed\n");
  run.run_to(2);
  game::AdsInitializer* ads = run.game().ADS.get();
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->G.get(), &run.game());
  ASSERT_EQ(run.services().video.initializations.size(), 1u);
  EXPECT_EQ(run.services().video.initializations[0].game_id, GW_ADS_GAME_ID);
  EXPECT_TRUE(ads->isReady());

  ads->Show_add4life();
  run.run_to(9);
  EXPECT_TRUE(run.log.empty());
  run.run_to(10);
  EXPECT_EQ(run.log, (std::vector<std::string>{"The player skipped the video - DO NOT REWARD!"}));

  // Asked for with no skin on offer (the shop is closed): watched to the end, it pays nothing.
  run.log.clear();
  ads->Show_skin();
  run.run_to(19);
  EXPECT_TRUE(run.log.empty());
  run.run_to(20);
  EXPECT_EQ(run.log, (std::vector<std::string>{"The video's offer has ended - NO REWARD"}));

  run.run_to(26);
  EXPECT_FALSE(ads->isReady());
  ads->Show_megabomb();  // no video ready: nothing shown
  EXPECT_EQ(run.services().video.shows.size(), 2u);

  // A wrapper gone before its result: the late result finds nobody and does nothing.
  run.run_to(41);
  ads->Show_checkpoint();
  EXPECT_EQ(run.services().video.shows.size(), 3u);
  run.engine().scene().destroy(&ads->object());
  run.run_to(50);
  EXPECT_FALSE(run.game().ADS);
  EXPECT_EQ(run.log, (std::vector<std::string>{"The video's offer has ended - NO REWARD"}));
}

// Signs in at its first run, loads the board when signed in, reports its best plus one.
class BoardProbe : public gw::Component {
  GW_COMPONENT(BoardProbe)
 public:
  std::vector<std::string> seen;
  void on_first_run() override {
    game_service().activate();
    game_service().authenticate([this](bool ok) {
      note(std::string("signed in ") + (ok ? "ok" : "fail"));
      if (ok) game_service().load_scores("leaderboard01", [this](const auto& e) { scores(e); });
    });
  }
  void scores(const std::vector<gw::ScoreEntry>& entries) {
    for (const gw::ScoreEntry& e : entries) {
      note("score " + e.user_id + " " + e.formatted_score);
      if (e.user_id != game_service().local_user_id()) continue;
      game_service().report_score(std::stoll(e.formatted_score) + 1, "leaderboard01",
                                  [this](bool ok) { note(ok ? "reported" : "report failed"); });
    }
  }
  void note(const std::string& what) {
    seen.push_back(what + " @" + std::to_string(time().frame_count() + 1));
  }
};

TEST(ServicesEndToEnd, SignInScoresAndReportFollowTheScript) {
  struct Case {
    std::string script;
    std::vector<std::string> seen;
  };
  const std::vector<Case> cases = {
      {"4 scores leaderboard01 rival:300,120\n3 signin ok\n6 report ok\n",
       {"signed in ok @3", "score rival 300 @4", "score local 120 @4", "reported @6"}},
      {"3 signin fail\n4 scores leaderboard01 120\n", {"signed in fail @3"}},
      {"", {}},  // a service that never answers grants nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ScriptedGame run(c.script);
    // The game's own sign-in at its creation is the first waiting: it fails, so the game loads
    // nothing and the script's answers are the probe's.
    run.services().game.answer_sign_in(false);
    auto* probe = run.engine().scene().create("probe")->add_component<BoardProbe>();
    run.run_to(8);
    EXPECT_EQ(probe->seen, c.seen);
    EXPECT_EQ(run.services().game.activations, 2);  // the game's own at its creation, the probe's
    if (c.seen.size() == 4) {
      ASSERT_EQ(run.services().game.reports.size(), 1u);
      EXPECT_EQ(run.services().game.reports[0].score, 121);
    }
  }
}

TEST(ServicesEndToEnd, ShareSheetGetsFileSubjectAndTextAndClosesWhenTheScriptSays) {
  ScriptedGame run("5 share done\n");
  run.run_to(1);
  std::vector<uint64_t> closed_at;
  run.engine().share_sheet().share("data/screen_X.png", "My Result!", "#Grimwheel", [&](bool ok) {
    if (ok) closed_at.push_back(run.engine().time().frame_count() + 1);
  });
  run.run_to(4);
  EXPECT_TRUE(closed_at.empty());
  run.run_to(6);
  EXPECT_EQ(closed_at, (std::vector<uint64_t>{5}));
  ASSERT_EQ(run.services().share.requests.size(), 1u);
  const auto& r = run.services().share.requests[0];
  EXPECT_EQ(r.file + "|" + r.subject + "|" + r.text, "data/screen_X.png|My Result!|#Grimwheel");
}

TEST(ServicesEndToEnd, LinksOpenByNameThroughTheLinkListAndTheBuildAddresses) {
  ScriptedGame run("");
  run.run_to(1);
  game::web_links_controller* links = run.game().WEBLINKS.get();
  ASSERT_NE(links, nullptr);
  // The sequel is promoted at launch, with its picture, and the overlay shows it.
  const game::web_link* promoted = links->current_promo();
  ASSERT_NE(promoted, nullptr);
  EXPECT_EQ(promoted->name, "grimwheel2");
  ASSERT_NE(promoted->tex2D, nullptr);
  EXPECT_GT(promoted->tex2D->width * promoted->tex2D->height, 0);
  EXPECT_EQ(run.game().promoMAT->main_texture, promoted->tex2D);
  EXPECT_TRUE(run.game().btn_gw2_promo->active_self());
  links->links.push_back({"grimwheel2", "", "https://second.example", nullptr});
  links->links.push_back({"empty", "https://other-platform.example", "", nullptr});
  links->open_link("grimwheel2");  // the first of two with that name
  links->open_link("empty");       // no address for this platform: nothing
  links->open_link("unknown");
  EXPECT_TRUE(run.engine().links().open("maker_site"));
  EXPECT_FALSE(run.engine().links().open("unknown"));
  const std::string sequel = run.engine().links().address("grimwheel2");
  // The addresses are the build's settings.
  EXPECT_EQ(sequel, GW_LINK_SEQUEL);
  EXPECT_EQ(run.engine().links().address("maker_site"), GW_LINK_MAKER_SITE);
  EXPECT_EQ(run.engine().links().address("store_page"), GW_LINK_STORE_PAGE);
  EXPECT_EQ(run.services().links.opened,
            (std::vector<std::string>{sequel, run.engine().links().address("maker_site")}));
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The program itself: a script that answers every service runs, and repeats its dump exactly.
// The answers leave the ride as it was: the board holds only a rival, and a fresh player's best
// of 0 is nothing to report.
TEST(ServicesEndToEnd, TheProgramRunsScriptsWithAnswersRepeatably) {
  std::string base = testing::TempDir() + "gw_services_cli_" + std::to_string(::getpid());
  std::ofstream(base + "_answers.txt")
      << "1 ad ready 1\n2 signin ok\n3 scores leaderboard01 rival:5\n"
         "4 ad result finished\n5 report ok\n6 share done\n"
         "8 tap 0.5 0.5\n";
  // The taps alone, on the scripted game service as well (its sign-in fails): a run on the desktop
  // one would build the leaderboard screen that service draws, and hold more objects.
  std::ofstream(base + "_taps.txt") << "2 signin fail\n8 tap 0.5 0.5\n";
  auto dump = [&](const std::string& script, const std::string& name) {
    std::string out = base + "_" + name + ".jsonl";
    std::string cmd = std::string(GW_BINARY) +
                      " --headless --frames 90 --dump-every 30 --data-dir " + base + "_data_" +
                      name + " --input " + base + script + " --dump " + out + " 2>/dev/null";
    int raw = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << cmd;
    return read_file(out);
  };
  std::string first = dump("_answers.txt", "a"), again = dump("_answers.txt", "b");
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, again);
  EXPECT_EQ(first, dump("_taps.txt", "c"));
}

}  // namespace
