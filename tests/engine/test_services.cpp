// Outside services: results delivered between frames in posting order, the set the engine's
// caller hands it, the scripted services' pairing of requests and answers, the input script's
// answer lines, and the desktop stand-ins.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/input_script.h"
#include "platform/desktop_services.h"
#include "platform/engine.h"
#include "platform/picture_copy.h"
#include "platform/pictures_share.h"
#include "platform/scripted/scripted_services.h"

namespace {

using gw::ShowResult;

// Asks the game service for a sign-in in its frame step and notes when the answer comes.
class SignInProbe : public gw::Component {
  GW_COMPONENT(SignInProbe)
 public:
  // Must be set before the first step, since on_frame writes through it without a check.
  std::vector<std::string>* journal = nullptr;
  bool asked = false;
  void on_frame() override {
    journal->push_back("frame " + std::to_string(time().frame_count()));
    if (asked) return;
    // Set before the request goes out, so later frames only log their number and exactly one
    // sign-in is asked for.
    asked = true;
    // The callback holds this, so the probe has to stay alive until the queue has run the answer.
    game_service().authenticate([this](bool ok) {
      journal->push_back("signed in " + std::string(ok ? "ok" : "fail") + " at clock frame " +
                         std::to_string(time().frame_count()));
    });
    // Written after the request returns. An answer delivered inside the call would put "signed in"
    // ahead of "asked".
    journal->push_back("asked");
  }
};

TEST(ServiceQueue, RunsDueResultsInPostingOrderAndDefersWhatTheyPost) {
  gw::ServiceQueue q;
  std::vector<std::string> ran;
  // Posted first but due at 5.0, so it must not hold up the results behind it.
  q.post_at(5.0, [&] { ran.push_back("late"); });
  q.post([&] {
    ran.push_back("a");
    // Posted while the queue is running. It waits for the next run_due, which keeps a result that
    // posts another from extending the current run.
    q.post([&] { ran.push_back("posted by a"); });
  });
  q.post([&] { ran.push_back("b"); });
  q.run_due(1.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  // At 4.9 the timed result is still early, while the one posted by "a" needs no time and runs.
  q.run_due(4.9);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "posted by a"}));
  // The due time is inclusive: a result for 5.0 runs at exactly 5.0.
  q.run_due(5.0);
  EXPECT_EQ(ran.back(), "late");
  EXPECT_EQ(q.waiting(), 0u);
}

// Services that wait on the network hand their results over from threads of their own while
// the frame thread runs the queue: each result runs once, on the frame thread, in its thread's
// order, after the results already waiting.
TEST(ServiceQueue, ResultsHandedOverFromOtherThreadsRunOnTheFrameThreadInTheirOrder) {
  gw::ServiceQueue q;
  const int kThreads = 4, kEach = 2000;
  std::vector<std::vector<int>> seen(kThreads);
  const auto frame_thread = std::this_thread::get_id();
  bool elsewhere = false;
  std::vector<std::string> first;
  q.post([&] { first.push_back("posted here"); });
  q.post_from_any_thread([&] { first.push_back("handed over"); });
  q.run_due(0);
  EXPECT_EQ(first, (std::vector<std::string>{"posted here", "handed over"}));
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        q.post_from_any_thread([&, t, i] {
          elsewhere = elsewhere || std::this_thread::get_id() != frame_thread;
          seen[t].push_back(i);
        });
    });
  auto all_seen = [&] {
    size_t n = 0;
    for (const auto& s : seen) n += s.size();
    return n == size_t{kThreads} * kEach;
  };
  while (!all_seen()) q.run_due(0);
  for (auto& th : threads) th.join();
  q.run_due(0);
  EXPECT_FALSE(elsewhere);
  for (const auto& s : seen) {
    ASSERT_EQ(s.size(), size_t{kEach});
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(s[i], i);
  }
  EXPECT_EQ(q.waiting(), 0u);
}

TEST(ServiceQueue, EngineRunsResultsBeforeTheNextFramesClockAndFrameSteps) {
  gw::ScriptedServices* services = nullptr;
  gw::Engine engine(gw::scripted_config(&services));
  std::vector<std::string> journal;
  engine.scene().create("probe")->add_component<SignInProbe>()->journal = &journal;
  services->game.answer_sign_in(true);  // given before the request: it waits
  engine.step(1 / 60.0f);
  // The answer was there already, yet the callback did not run inside the asking call.
  EXPECT_EQ(journal, (std::vector<std::string>{"frame 1", "asked"}));
  engine.step(1 / 60.0f);
  EXPECT_EQ(journal, (std::vector<std::string>{"frame 1", "asked", "signed in ok at clock frame 1",
                                               "frame 2"}));
}

// A links stand-in that notes its own end, to show how long the engine keeps the caller's set.
struct OwnLinks : gw::Links {
  bool open_address(const std::string&) override { return true; }
};

TEST(EngineServices, GameGetsTheCallersServicesAndDesktopStandInsForWhatItLeavesOut) {
  // No maker: all four are the desktop stand-ins.
  {
    gw::Engine engine(gw::EngineConfig{});
    EXPECT_NE(dynamic_cast<gw::DesktopRewardedVideo*>(&engine.rewarded_video()), nullptr);
    EXPECT_NE(dynamic_cast<gw::BoardGameService*>(&engine.game_service()), nullptr);
    EXPECT_NE(dynamic_cast<gw::PicturesShareSheet*>(&engine.share_sheet()), nullptr);
    EXPECT_NE(dynamic_cast<gw::OpenerLinks*>(&engine.links()), nullptr);
  }
  // A maker that gives links only: it is built once, on the engine's own queue, app services and
  // clock, its set lives exactly as long as the engine, and the rest are desktop stand-ins.
  {
    int made = 0;
    gw::ServiceQueue* queue = nullptr;
    gw::AppServices* app = nullptr;
    gw::ServiceClock clock;
    std::weak_ptr<OwnLinks> kept;
    gw::EngineConfig cfg;
    cfg.make_services = [&](const gw::ServiceContext& context) {
      ++made;
      queue = &context.queue;
      app = &context.app;
      clock = context.clock;
      auto links = std::make_shared<OwnLinks>();
      kept = links;
      gw::OutsideServices set;
      set.links = links.get();
      set.owner = links;
      return set;
    };
    {
      gw::Engine engine(cfg);
      EXPECT_EQ(made, 1);
      EXPECT_EQ(queue, &engine.service_queue());
      EXPECT_EQ(app, &engine.app());
      EXPECT_EQ(&engine.links(), kept.lock().get());
      EXPECT_NE(dynamic_cast<gw::DesktopRewardedVideo*>(&engine.rewarded_video()), nullptr);
      EXPECT_NE(dynamic_cast<gw::BoardGameService*>(&engine.game_service()), nullptr);
      EXPECT_NE(dynamic_cast<gw::PicturesShareSheet*>(&engine.share_sheet()), nullptr);
      engine.time().set_time_scale(0);  // the services' clock is the unscaled one
      engine.step(0.5f);
      EXPECT_EQ(clock(), 0.5);
      EXPECT_FALSE(kept.expired());
    }
    EXPECT_TRUE(kept.expired());
  }
  // Scripted services: the caller's handle names the four the game is handed.
  {
    gw::ScriptedServices* services = nullptr;
    gw::Engine engine(gw::scripted_config(&services));
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(&engine.rewarded_video(), &services->video);
    EXPECT_EQ(&engine.game_service(), &services->game);
    EXPECT_EQ(&engine.share_sheet(), &services->share);
    EXPECT_EQ(&engine.links(), &services->links);
  }
}

TEST(ScriptedServices, RequestsAndAnswersPairInOrderWhicheverComesFirst) {
  // Declared before the services, which post their results to it.
  gw::ServiceQueue q;
  gw::ScriptedServices s(q);
  std::vector<std::string> got;
  // Not initialised, then not ready: no show, no result, nothing recorded.
  s.video.show("p", [&](ShowResult) { got.push_back("unexpected"); });
  s.video.initialize("id", true);
  s.video.show("p", [&](ShowResult) { got.push_back("unexpected"); });
  // A refused show is not recorded either, so it cannot later use up an answer meant for a real
  // one.
  EXPECT_TRUE(s.video.shows.empty());
  s.video.set_ready(true);
  s.video.answer(ShowResult::Skipped);  // waits for the first show
  s.video.show("p", [&](ShowResult r) { got.push_back(std::string("1 ") + show_result_name(r)); });
  s.video.show("p", [&](ShowResult r) { got.push_back(std::string("2 ") + show_result_name(r)); });
  // The first show took the waiting "skipped" at once, so only the second is still without an
  // answer.
  EXPECT_EQ(s.video.shows_waiting(), 1u);
  // Pairs with the second show, but both callbacks go through the queue and nothing runs until
  // run_due.
  s.video.answer(ShowResult::Finished);
  EXPECT_TRUE(got.empty()) << "answered inside the call";
  q.run_due(0);
  EXPECT_EQ(got, (std::vector<std::string>{"1 skipped", "2 finished"}));

  // Scores answer only a load of their own board; the local player is known once signed in.
  std::vector<gw::ScoreEntry> board;
  s.game.load_scores("b1", [&](const std::vector<gw::ScoreEntry>& e) { board = e; });
  // Names another board, so the load of "b1" must stay open until its own answer comes further
  // down.
  s.game.answer_scores("other", {{"", "5"}});
  // A request without a callback is allowed; the sign-in still takes effect.
  s.game.authenticate({});
  s.game.answer_sign_in(true);
  EXPECT_EQ(s.game.local_user_id(), "");
  q.run_due(0);
  EXPECT_EQ(s.game.local_user_id(), gw::ScriptedGameService::kLocalUser);
  EXPECT_TRUE(board.empty());
  s.game.answer_scores("b1", {{"", "120"}, {"rival", "300"}});
  q.run_due(0);
  EXPECT_EQ(board, (std::vector<gw::ScoreEntry>{{"local", "120"}, {"rival", "300"}}));
}

// The outcome of one parse, with the script and the error text side by side so a failed check can
// print the reason.
struct Parsed {
  bool ok;
  std::string error;
  app::InputScript script;
};

Parsed parse(const std::string& text) {
  Parsed p;
  std::istringstream in(text);
  // The name given here is what error messages begin with, as the test of bad lines expects.
  p.ok = app::InputScript::parse(in, "s.txt", &p.script, &p.error);
  return p;
}

// The lines are deliberately out of frame order. Parsing sends the tap to the input events and the
// other seven lines to the service answers, which deliver hands over once their frame has come.
TEST(InputScript, ServiceAnswerLinesReachTheScriptedServicesInTheirFrame) {
  Parsed p = parse(
      "4 signin ok\n"
      "1 ad ready 1\n"
      "2 tap 0.5 0.5\n"
      "3 scores lb 10,rival:20\n"
      "3 scores empty\n"
      "4 ad result skipped\n"
      "5 report fail\n"
      "5 share cancelled\n");
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.script.events().size(), 1u);  // the tap
  ASSERT_EQ(p.script.services().answers().size(), 7u);
  // The frame 1 line stands second in the text but comes first here, so answers are ordered by
  // frame.
  EXPECT_EQ(p.script.services().answers()[0].kind, app::ServiceAnswer::Kind::AdReady);

  gw::ServiceQueue q;
  gw::ScriptedServices s(q);
  s.video.initialize("id", false);
  std::vector<std::string> got;
  // Reads two entries without checking the count, which fits the two that the script gives for
  // this board.
  s.game.load_scores("lb", [&](const std::vector<gw::ScoreEntry>& e) {
    got.push_back("lb " + e[0].user_id + "=" + e[0].formatted_score + " " + e[1].user_id + "=" +
                  e[1].formatted_score);
  });
  s.game.load_scores("empty", [&](const std::vector<gw::ScoreEntry>& e) {
    got.push_back("empty " + std::to_string(e.size()));
  });
  // Hands over what is due up to frame 2, here the "ad ready" of frame 1. The loads stay open
  // because their answers belong to frame 3.
  p.script.services().deliver(2, s);
  EXPECT_TRUE(s.video.is_ready("any"));
  q.run_due(0);
  EXPECT_TRUE(got.empty());
  p.script.services().deliver(3, s);
  q.run_due(0);
  // In "10,rival:20" the bare score goes to the local player and the other to the named user. A
  // board line without scores is still an answer, with an empty list.
  EXPECT_EQ(got, (std::vector<std::string>{"lb local=10 rival=20", "empty 0"}));
  s.video.show("p", [&](ShowResult r) { got.push_back(show_result_name(r)); });
  s.share.share("f.png", "subject", "text",
                [&](bool shared) { got.push_back(shared ? "shared" : "not shared"); });
  p.script.services().deliver(9, s);  // frames 4 and 5 were missed: their answers still count
  q.run_due(0);
  // The video's answer is from frame 4 and the share's from frame 5, so catching up keeps frame
  // order: "skipped" lands at index 2 and the share result last.
  EXPECT_EQ(got.back(), "not shared");
  EXPECT_EQ(got[2], "skipped");
}

// The board lines fill the scripted service's leaderboard screen: rows ranked by score, the
// player's own wherever it ranks; and a script with one offers that screen.
TEST(InputScript, BoardLinesFillTheScriptedLeaderboardScreen) {
  Parsed p = parse(
      "1 board label shared\n"
      "1 board rows a:Ann:5:rinchi,local:Me:9,b:Bo:7\n"
      "2 board offline no answer\n"
      "2 text two  words\n");
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_TRUE(p.script.services().uses_drawn_board());
  EXPECT_FALSE(parse("1 signin ok\n").script.services().uses_drawn_board());
  gw::ServiceQueue q;
  gw::ScriptedServices s(q);
  p.script.services().deliver(1, s);
  const gw::BoardPage& page = s.game.board_screen().page();
  ASSERT_EQ(page.top.size(), 3u);
  EXPECT_EQ(page.top[0].name + page.top[1].name + page.top[2].name, "MeBoAnn");
  EXPECT_EQ(page.top[2].rank, 3);
  EXPECT_EQ(page.top[2].skin, "rinchi");
  EXPECT_TRUE(page.has_own);
  EXPECT_EQ(page.own.rank, 1);
  EXPECT_EQ(page.board_label, "shared");
  EXPECT_TRUE(page.reachable);
  p.script.services().deliver(2, s);
  EXPECT_FALSE(page.reachable);
  EXPECT_EQ(page.problem, "no answer");
  gw::Input in;
  in.begin_frame();
  p.script.apply(2, in);
  EXPECT_EQ(in.typed_text(), "two words");
  in.begin_frame();
  EXPECT_EQ(in.typed_text(), "") << "typed for its frame only";
}

TEST(InputScript, BadServiceLinesNameFileAndLine) {
  const std::vector<std::string> bad = {
      "3 ad",
      "3 ad ready",
      "3 ad ready yes",
      "3 ad result",
      "3 ad result ok",
      "3 ad play 1",
      "3 signin",
      "3 signin yes",
      "3 signin ok 1",
      "3 scores",
      "3 scores lb 1,,2",
      "3 scores lb :5",
      "3 scores lb a:",
      "3 scores lb 1 2",
      "3 report",
      "3 share done now",
      "0 share done",
      "x signin ok",
      // the leaderboard screen's page, and typed text
      "3 board",
      "3 board rows",
      "3 board rows u:Ann",
      "3 board rows :Ann:5",
      "3 board rows u::5",
      "3 board rows u:Ann:x",
      "3 board rows u:Ann:5:s:t",
      "3 board hold",
      "3 board hold 2",
      "3 board label",
      "3 board shuffle now",
      "3 text",
  };
  for (const auto& line : bad) {
    Parsed p = parse("1 tap 0.5 0.5\n\n" + line + "\n");
    EXPECT_FALSE(p.ok) << line;
    EXPECT_EQ(p.error.rfind("s.txt:3: ", 0), 0u) << line << " -> " << p.error;
  }
}

// --- desktop stand-ins -------------------------------------------------------------------------

std::string temp_dir(const std::string& name) {
  // The process id keeps test programs running at the same time out of each other's folders.
  std::string d = testing::TempDir() + "gw_services_" + std::to_string(::getpid()) + "_" + name;
  std::string cmd = "rm -rf '" + d + "' && mkdir -p '" + d + "'";
  // A fatal ASSERT needs a function returning void, so a failure here is only recorded and the
  // path is returned regardless.
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  return d;
}

// A file that cannot be opened reads as empty, so comparing with real content also proves that the
// file exists.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_all(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the caller goes on.
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(PictureCopy, CopiesUnderAFreshNameAndNeverOverwrites) {
  std::string dir = temp_dir("copy");
  std::string picture(200000, '\0');
  // The second term shifts the pattern every 256 bytes: byte 0 is 0 and byte 256 is 1. A
  // neighbouring block repeated or swapped by the copy would show.
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 7 + i / 256);
  write_all(dir + "/shot.png", picture);
  std::string pictures = dir + "/Pictures";  // missing: created
  write_all(dir + "/keep", "");
  std::string error;
  std::string first = gw::copy_to_fresh_name(dir + "/shot.png", pictures, "gw", "png", &error);
  ASSERT_EQ(first, pictures + "/gw-1.png") << error;
  EXPECT_EQ(read_all(first), picture);
  // Takes the next number in advance, so the second copy has to move on to 3 and leave this file
  // as it was.
  write_all(pictures + "/gw-2.png", "the player's own file");
  std::string second = gw::copy_to_fresh_name(dir + "/shot.png", pictures, "gw", "png", &error);
  EXPECT_EQ(second, pictures + "/gw-3.png") << error;
  EXPECT_EQ(read_all(second), picture);
  EXPECT_EQ(read_all(pictures + "/gw-2.png"), "the player's own file");
}

TEST(PictureCopy, RefusesLinksFifosHugeFilesAndLinkedFoldersWithoutWaiting) {
  std::string dir = temp_dir("refuse");
  write_all(dir + "/shot.png", "png");
  ASSERT_EQ(::symlink((dir + "/shot.png").c_str(), (dir + "/link.png").c_str()), 0);
  // Opening a fifo for reading normally blocks until someone writes, and nobody does here. A copy
  // that opened it that way would hang the test.
  ASSERT_EQ(::mkfifo((dir + "/fifo.png").c_str(), 0600), 0);
  int fd = ::open((dir + "/huge.png").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  // Sets the length to one byte over the limit without writing data, so the refusal is tested at
  // the boundary and costs almost no disk space.
  ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(gw::kMaxPictureBytes + 1)), 0);  // sparse
  ::close(fd);
  ASSERT_EQ(::mkdir((dir + "/real").c_str(), 0755), 0);
  ASSERT_EQ(::symlink((dir + "/real").c_str(), (dir + "/linked").c_str()), 0);
  struct Case {
    std::string source, folder;
  };
  const std::vector<Case> cases = {
      {dir + "/link.png", dir + "/out"},
      {dir + "/fifo.png", dir + "/out"},
      {dir + "/huge.png", dir + "/out"},
      {dir + "/missing.png", dir + "/out"},
      {dir + "/shot.png", dir + "/linked"},
      {dir + "/shot.png", dir + "/shot.png"},  // a file where the folder should be
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a message found afterwards must come from this call.
    std::string error;
    EXPECT_EQ(gw::copy_to_fresh_name(c.source, c.folder, "gw", "png", &error), "") << c.source;
    EXPECT_FALSE(error.empty());
  }
  // This file served as a source and as a would-be folder, and must have kept its bytes through
  // both.
  EXPECT_EQ(read_all(dir + "/shot.png"), "png");
  // Nothing may have been written through the link into the real folder behind it.
  EXPECT_EQ(std::system(("test -z \"$(ls -A '" + dir + "/real')\"").c_str()), 0);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied into a string because setenv may invalidate the pointer from getenv.
    // had_ tells a variable that was unset from one that was set to nothing.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    ::setenv(name, value.c_str(), 1);
  }
  // Runs when an ASSERT leaves the test early too, so later tests see the environment as it was
  // before.
  ~ScopedEnv() {
    if (had_)
      ::setenv(name_, old_.c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(PictureCopy, PicturesFolderComesFromUserDirsOrDefaultsToHomePictures) {
  std::string dir = temp_dir("xdg");
  ScopedEnv home("HOME", dir + "/home");
  ScopedEnv config("XDG_CONFIG_HOME", dir + "/config");
  // The config folder does not exist yet, so this is the fallback when there is no user-dirs file
  // at all.
  EXPECT_EQ(gw::user_pictures_dir(), dir + "/home/Pictures");
  ASSERT_EQ(::mkdir((dir + "/config").c_str(), 0755), 0);
  struct Case {
    std::string line, expected;
  };
  // $HOME is expanded and an absolute path is taken as it stands; a relative path or a missing
  // closing quote falls back to Pictures under the home folder.
  const std::vector<Case> cases = {
      {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", dir + "/home/Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/pics\"", "/srv/pics"},
      {"XDG_PICTURES_DIR=\"relative\"", dir + "/home/Pictures"},
      {"XDG_PICTURES_DIR=\"$HOME/unclosed", dir + "/home/Pictures"},
  };
  for (const Case& c : cases) {
    // The comment and the music entry ahead of the line must be skipped. Rewriting the file
    // between calls works only because each call reads it again.
    write_all(dir + "/config/user-dirs.dirs", "# comment\nXDG_MUSIC_DIR=\"$HOME/M\"\n" + c.line);
    EXPECT_EQ(gw::user_pictures_dir(), c.expected) << c.line;
  }
}

// The desktop stand-in plays its video for its length of the engine's unscaled clock: it
// finishes then, unless skipped first (and a skip is never also a finish); a show while one plays
// fails at once; with no video ready nothing plays and nothing answers. Every answer comes between
// frames, and the video holds the screen until its answer has been handed on.
TEST(DesktopServices, TheVideoFinishesAfterItsLengthASkipIsSkippedAndNotReadyIsSilent) {
  const double length = gw::DesktopRewardedVideo::kVideoSeconds;
  ASSERT_GE(length, 8.0);
  ASSERT_LE(length, 10.0);
  struct Case {
    const char* what;
    bool ready;
    double skip_at;  // seconds into the video; below 0: never
    bool paused;     // the game's time scale is 0 meanwhile
    std::vector<std::string> answers;
    int answer_frame;  // the frame (at 0.25 s a frame) whose start brings the failed show's answer
  };
  const int end_frame = static_cast<int>(length / 0.25) + 1;
  const Case cases[] = {
      {"watched", true, -1, false, {"2 failed", "1 finished"}, 1},
      {"watched while the game is paused", true, -1, true, {"2 failed", "1 finished"}, 1},
      {"skipped after 3 s", true, 3, false, {"2 failed", "1 skipped"}, 1},
      {"no video ready", false, -1, false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gw::Engine engine(gw::EngineConfig{});  // the desktop stand-ins
    engine.log().set_quiet(true);
    gw::RewardedVideo& video = engine.rewarded_video();
    auto* desktop = dynamic_cast<gw::DesktopRewardedVideo*>(&video);
    ASSERT_NE(desktop, nullptr);
    gw::DrawnVideo* drawn = video.drawn_video();
    ASSERT_EQ(drawn, desktop);
    EXPECT_FALSE(video.is_ready("p"));  // not before it is initialised
    video.initialize("id", false);
    desktop->set_ready(c.ready);
    EXPECT_EQ(video.is_ready("p"), c.ready);
    if (c.paused) engine.time().set_time_scale(0);
    std::vector<std::string> got;
    std::vector<int> at;
    auto note = [&](const char* show) {
      return [&, show](ShowResult r) {
        got.push_back(std::string(show) + " " + show_result_name(r));
        at.push_back(engine.time().frame_count() + 1);
      };
    };
    video.show("p", note("1"));
    EXPECT_EQ(drawn->playing(), c.ready);
    video.show("p", note("2"));  // while the first plays
    EXPECT_TRUE(got.empty()) << "never inside the call";
    bool skipped = false;
    for (int frame = 1; frame <= end_frame + 4; ++frame) {
      if (!skipped && c.skip_at >= 0 && drawn->elapsed() >= c.skip_at) {
        EXPECT_TRUE(drawn->skip());
        EXPECT_FALSE(drawn->skip()) << "once";
        skipped = true;
        EXPECT_TRUE(drawn->playing()) << "until its answer has come";
      }
      if (drawn->playing()) {
        EXPECT_GE(drawn->elapsed(), 0.0);
        EXPECT_LE(drawn->elapsed(), length);
      }
      engine.step(0.25f);
    }
    EXPECT_EQ(got, c.answers);
    EXPECT_FALSE(drawn->playing());
    if (c.answers.empty()) continue;
    EXPECT_EQ(at.front(), c.answer_frame) << "the failed show";
    const int ends = c.skip_at >= 0 ? static_cast<int>(c.skip_at / 0.25) + 1 : end_frame;
    EXPECT_EQ(at.back(), ends) << "the first show's answer opens the frame at its end";
  }
}

TEST(DesktopServices, LocalBoardKeepsTheBestReportedScoreAfterSignIn) {
  gw::Engine engine(gw::EngineConfig{});  // the desktop stand-ins
  engine.log().set_quiet(true);
  gw::GameService& service = engine.game_service();
  std::vector<std::string> got;
  auto done = [&](const char* what) {
    return [&got, what](bool ok) { got.push_back(std::string(what) + (ok ? " ok" : " fail")); };
  };
  service.report_score(50, "lb", done("early report"));
  service.authenticate(done("sign-in"));
  engine.step(0.1f);
  EXPECT_EQ(service.local_user_id(), gw::identity_from_seed(0).user_id);
  service.report_score(120, "lb", done("report"));
  service.report_score(80, "lb", done("lower report"));
  std::vector<gw::ScoreEntry> board;
  service.load_scores("lb", [&](const std::vector<gw::ScoreEntry>& e) { board = e; });
  engine.step(0.1f);
  EXPECT_EQ(got, (std::vector<std::string>{"early report fail", "sign-in ok", "report ok",
                                           "lower report ok"}));
  EXPECT_EQ(board, (std::vector<gw::ScoreEntry>{{gw::identity_from_seed(0).user_id, "120"}}));
}

// The desktop's sheet keeps each shared picture under a dated name beside the earlier ones, puts
// the words on the clipboard and opens the folder; a picture it cannot copy gets neither.
TEST(DesktopServices, ShareSheetCopiesThePictureAndAnswersNextFrame) {
  std::string dir = temp_dir("share");
  write_all(dir + "/screen_X.png", "picture bytes");
  gw::EngineConfig cfg;  // headless: the folder's opener is only recorded
  gw::Engine engine(cfg);
  engine.log().set_quiet(true);
  std::vector<std::string> lines;
  engine.log().set_sink([&](gw::LogLevel, const std::string& l) { lines.push_back(l); });
  gw::PicturesShareSheet sheet(engine.service_queue(), engine.app(), dir + "/pics");
  std::vector<bool> got;
  for (const char* file : {"/screen_X.png", "/screen_X.png", "/missing.png"})
    sheet.share(dir + file, "My Result!", "#Grimwheel", [&](bool ok) { got.push_back(ok); });
  EXPECT_TRUE(got.empty());
  engine.service_queue().run_due(0);
  EXPECT_EQ(got, (std::vector<bool>{true, true, false}));
  const std::string prefix =
      dir + "/pics/" + gw::PicturesShareSheet::dated_prefix(static_cast<long long>(time(nullptr)));
  EXPECT_EQ(read_all(prefix + "-1.png"), "picture bytes");
  EXPECT_EQ(read_all(prefix + "-2.png"), "picture bytes") << "the first copy is never replaced";
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find(prefix + "-1.png"), std::string::npos) << lines[0];
  EXPECT_EQ(engine.app().clipboard_text(), "My Result!\n#Grimwheel");
  EXPECT_EQ(engine.app().opened_folders(),
            (std::vector<std::string>{dir + "/pics", dir + "/pics"}));
}

// Only an existing folder, by an absolute path that is no link, goes to the opener; the
// clipboard keeps a text of a sensible size.
TEST(DesktopServices, OpensOnlyRealFoldersAndKeepsClipboardTexts) {
  std::string dir = temp_dir("open_folder");
  write_all(dir + "/file", "x");
  ASSERT_EQ(::symlink(dir.c_str(), (dir + "/link").c_str()), 0);
  gw::EngineConfig cfg;
  gw::Engine engine(cfg);
  engine.log().set_quiet(true);
  gw::AppServices& app = engine.app();
  EXPECT_TRUE(app.open_folder(dir));
  for (const std::string& bad : {dir + "/file", dir + "/link", dir + "/none", std::string("rel"),
                                 dir + "/\nx", std::string()})
    EXPECT_FALSE(app.open_folder(bad)) << bad;
  EXPECT_EQ(app.opened_folders(), (std::vector<std::string>{dir}));
  EXPECT_TRUE(app.set_clipboard_text("words"));
  EXPECT_FALSE(app.set_clipboard_text(std::string(gw::AppServices::kMaxClipboardText + 1, 'a')));
  EXPECT_EQ(app.clipboard_text(), "words");
  std::string handed;
  engine.set_clipboard_writer([&](const std::string& t) {
    handed = t;
    return false;
  });
  EXPECT_FALSE(app.set_clipboard_text("more")) << "the desktop refused it";
  EXPECT_EQ(handed, "more");
}

}  // namespace
