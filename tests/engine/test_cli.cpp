// The command line: error exits, the input script, overrides and repeatable state dumps. What an
// override and a dump line do in process is in test_field_override.cpp.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/input_script.h"
#include "app/options.h"
#include "app/stored_choices.h"
#include "core/stored_settings.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sqlite/sqlite_settings.h"

namespace {

std::string temp_path(const std::string& name) {
  return testing::TempDir() + "gw_cli_" + std::to_string(::getpid()) + "_" + name;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

struct Result {
  int status;
  std::string out, err;
};

// Runs the program with the given arguments (already shell-quoted where needed).
Result run(const std::string& args, const std::string& env = "") {
  std::string out = temp_path("stdout"), err = temp_path("stderr");
  std::string cmd = env + " " + GW_BINARY + " " + args + " >" + out + " 2>" + err;
  int raw = std::system(cmd.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(out), read_file(err)};
}

std::string headless(const std::string& more) {
  return "--headless --data-dir " + temp_path("data") + " " + more;
}

TEST(Cli, HelpListsTheFlagsAndExitsZero) {
  Result r = run("--help");
  EXPECT_EQ(r.status, 0);
  for (const char* flag : {"--headless", "--seed", "--frames", "--dt", "--window", "--fullscreen",
                           "--data-dir", "--input", "--dump", "--dump-every", "--scene", "--set",
                           "--autoplay", "--screenshot", "--verbose", "--skip-intro", "--version"})
    EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
}

// The intro asks for the game scene once it is over, and the program switches between two frames:
// the dump of the last frame holds the game's controller and nothing of the intro.
TEST(Cli, TheIntroHandsOverToTheGameScene) {
  for (const auto& [frames, in_intro] : {std::pair{"30", true}, std::pair{"560", false}}) {
    const std::string dump = temp_path(std::string("intro_") + frames + ".jsonl");
    Result r = run(headless(std::string("--scene intro --frames ") + frames +
                            " --dump-every 100000 --dump " + dump));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string last = read_file(dump);
    EXPECT_EQ(last.find("\"type\":\"cutscene\"") != std::string::npos, in_intro) << frames;
    EXPECT_EQ(last.find("\"type\":\"GAME\"") != std::string::npos, !in_intro) << frames;
  }
}

TEST(Cli, BadArgumentsExitWithTwoAndOneLineNamingTheFlag) {
  struct Case {
    std::string args, named;
  };
  const std::vector<Case> cases = {
      {"--bogus", "--bogus"},
      {"--frames", "--frames"},  // missing value
      {"--frames 12x", "--frames"},
      {"--frames -3", "--frames"},
      {"--frames=", "--frames"},
      {"--seed 1.5", "--seed"},
      {"--seed 99999999999999999999", "--seed"},
      {"--dt nan", "--dt"},
      {"--dt 0", "--dt"},
      {"--dt -0.01", "--dt"},
      {"--dt 1.5", "--dt"},
      {"--dt 0.1s", "--dt"},
      {"--window 540", "--window"},
      {"--window 63x960", "--window"},
      {"--window 540x8193", "--window"},
      {"--window 540x960x2", "--window"},
      {"--dump-every 0", "--dump-every"},
      {"--headless=1", "--headless"},
      {"--skip-intro=1", "--skip-intro"},
      {"--version=1", "--version"},
      {"--set GAME", "--set"},
      {"--set .x=1", "--set"},
      {"--screenshot shot.png", "--screenshot"},  // needs --frames
      {"--input " + temp_path("missing.txt"), "missing.txt"},
      {"--frames 1 --scene nowhere", "--scene"},
      {"--frames 1 --scene demo --set NoSuchThing.x=1", "NoSuchThing"},
      {"--frames 1 --set GAME._cur_zone=5", "_cur_zone wants an integer from 0 to 4"},
      {"--leaderboard nowhere", "--leaderboard"},
      {"--leaderboard redis://host:99999", "--leaderboard"},
      {"--leaderboard redis://:pw@host:6379", "GRIMWHEEL_REDIS_PASSWORD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    Result r = run(headless(c.args));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
  }
}

// Integer fields that the game adds to refuse values past their range: at 2147483647 the next
// tune, kill or combo overflowed them (undefined behaviour, which the sanitizer build reports).
// From the top of its range, each runs a ride of the built-in player with its kills and combos.
TEST(Cli, CountersTheGameAddsToRefuseValuesPastTheirRange) {
  struct Case {
    std::string field, top;
  };
  for (const Case& c : {Case{"cur_music", "4096"}, Case{"kill_combo", "1000"},
                        Case{"stat_cur_score", "1000000000"}}) {
    SCOPED_TRACE(c.field);
    Result refused = run(headless("--frames 600 --autoplay --set GAME." + c.field + "=2147483647"));
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find(c.field + " wants an integer from 0 to " + c.top), std::string::npos)
        << refused.err;
    EXPECT_EQ(lines_of(refused.err).size(), 1u) << refused.err;
    Result top = run(headless("--frames 600 --autoplay --set GAME." + c.field + "=" + c.top));
    EXPECT_EQ(top.status, 0) << top.err;
  }
}

// An override of a value the controller reads when it is created takes effect: the chosen
// skin's bike rides, not the bike of skin 0 beside a dump that names skin 1.
TEST(Cli, OverridesAreInPlaceBeforeTheControllerIsCreated) {
  const std::string dump = temp_path("skin.jsonl");
  Result r =
      run(headless("--frames 2 --dump-every 100 --dump " + dump + " --set GAME.shop.cur_player=1"));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string line = read_file(dump);
  EXPECT_NE(line.find("\"shop.cur_player\":1,"), std::string::npos);
  // The bike is named after skin 1, as the dump's skin list names it.
  const std::string key = "\"shop.skin[1].name\":\"";
  const size_t at = line.find(key);
  ASSERT_NE(at, std::string::npos);
  const std::string skin1 =
      line.substr(at + key.size(), line.find('"', at + key.size()) - at - key.size());
  EXPECT_NE(line.find("\"player\":\"" + skin1 + "(Clone)\""), std::string::npos) << skin1;
  EXPECT_EQ(line.find("rinchi(Clone)"), std::string::npos) << "no bike of skin 0";
}

// The path piece set to the controller's own object, and the bike's trail set to the bike: the
// copies are refused with one error line and the ride goes on (it used to overflow the stack, or
// grow by a bike every frame).
TEST(Cli, OverridesThatMakeACopyContainOrRepeatItselfAreRefused) {
  struct Case {
    std::string args, error;
  };
  const std::vector<Case> cases = {
      {"--frames 10 --set GAME.path=GAME", "refused to copy 'GAME' into its own subtree"},
      {"--frames 120 --autoplay --set 'rinchi(Clone).trails_source=rinchi(Clone)'",
       "refused to copy 'rinchi(Clone)' from a hook of its own components"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    Result r = run(headless(c.args), "timeout 60");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
  }
}

// Numbers beyond what a flag can take say so and give the range; the ends of each range pass
// (parsed only: --help exits after reading every flag).
TEST(Cli, NumbersOutOfAFlagsRangeNameTheFlagAndTheRange) {
  const std::pair<const char*, const char*> out_of_range[] = {
      {"--frames 1000000001", "--frames"},
      {"--frames 99999999999999999999", "--frames"},
      {"--seed 18446744073709551616", "--seed"},
      {"--dump-every 1000000001", "--dump-every"},
      {"--window 540x9000", "--window"},
      {"--window 99999999999999999999x960", "--window"},
      {"--dt 1e-7", "--dt"},
      {"--dt 2", "--dt"},
  };
  for (const auto& [args, flag] : out_of_range) {
    SCOPED_TRACE(args);
    Result r = run(headless(args));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind(std::string("grimwheel: ") + flag + ": ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("out of range ("), std::string::npos) << r.err;
    EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
  }
  for (const char* args : {"--seed 18446744073709551615", "--frames 1000000000", "--dt 1e-6",
                           "--dt 1", "--window 64x8192", "--dump-every 1000000000"}) {
    SCOPED_TRACE(args);
    Result r = run(std::string("--help ") + args);
    EXPECT_EQ(r.status, 0) << r.err;
  }
}

TEST(Cli, MalformedScriptLinesNameFileAndLine) {
  const std::vector<std::string> bad = {
      "0 tap 0.5 0.5",
      "x tap 0.5 0.5",
      "3 jump 0.5 0.5",
      "3 tap 0.5",
      "3 tap 0.5 0.5 1",
      "3 tap 1.5 0.5",
      "3 move 0.5 -0.1",
      "3 key space",
      "3 key",
      "3 focus",
      "3 focus away",
      "3 tap nan 0.5",
      "3",
      "3 ad ready maybe",
      "3 signin",
  };
  for (const auto& line : bad) {
    SCOPED_TRACE(line);
    std::string script = temp_path("bad_script.txt");
    write_file(script, "# taps\n\n" + line + "\n5 tap 0.5 0.5\n");
    Result r = run(headless("--frames 1 --input " + script));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(script + ":3"), std::string::npos) << r.err;
  }
}

// A script that is not a plain file of a sound size is an error naming it, never an empty script
// (a folder), an endless read (/dev/zero) or a start that waits for a writer (a FIFO).
TEST(Cli, InputScriptMustBeARegularFileOfBoundedSize) {
  std::string folder = temp_path("script_folder"), fifo = temp_path("script.fifo");
  std::string script = temp_path("good_script.txt"), link = temp_path("script_link");
  std::string huge = temp_path("huge_script.txt"), wide = temp_path("wide_script.txt");
  ::mkdir(folder.c_str(), 0755);
  ::unlink(fifo.c_str());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  write_file(script, "2 tap 0.5 0.5\n");
  ::unlink(link.c_str());
  ASSERT_EQ(::symlink(script.c_str(), link.c_str()), 0);
  // Comment lines only, so the size alone is at fault.
  std::string comments;
  while (comments.size() <= app::InputScript::kMaxBytes) comments += std::string(99, '#') + "\n";
  write_file(huge, comments);
  write_file(wide, "1 tap 0.5 0.5\n2 tap 0.5 0.5 " + std::string(2000, ' ') + "\n");
  struct Case {
    std::string path, says, named;
  };
  for (const Case& c : {Case{"/dev/zero", "device", "/dev/zero"}, Case{folder, "folder", folder},
                        Case{fifo, "FIFO", fifo}, Case{link, "symbolic link", link},
                        Case{huge, "larger", huge}, Case{wide, "longer", wide + ":2"}}) {
    SCOPED_TRACE(c.path);
    Result r = run(headless("--frames 1 --input " + c.path));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
  }
  EXPECT_EQ(run(headless("--frames 1 --input " + script)).status, 0);
}

// A write past the file-size limit is a failed write like any other: the dump reports it with
// exit status 2 and leaves no half file behind, rather than the limit's signal ending the game.
TEST(Cli, ADumpPastTheFileSizeLimitFailsCleanly) {
  const std::string folder = temp_path("limit");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
  Result r = run(headless("--frames 200 --dump " + folder + "/d.jsonl"), "ulimit -f 64;");
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("--dump"), std::string::npos) << r.err;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
  std::filesystem::remove_all(folder);
}

TEST(Cli, SameSeedInputAndFlagsGiveIdenticalDumps) {
  std::string script = temp_path("script.txt");
  write_file(script,
             "2 tap 0.5 0.5  # start\n"
             "10 press 0.2 0.8\n11 move 0.7 0.8\n12 release 0.7 0.8\n"
             "20 rtap 0.5 0.5\n30 key back\n");
  // The demo with scripted input, and the game ridden by the built-in player.
  for (const std::string& scene :
       std::vector<std::string>{"demo --input " + script, "game --autoplay"}) {
    SCOPED_TRACE(scene);
    std::string a = temp_path("a.jsonl"), b = temp_path("b.jsonl");
    std::string common = "--scene " + scene + " --seed 42 --frames 45 --dump ";
    // Each run starts from a fresh data folder: what the first one stores (the promotion's
    // showings, say) is the second one's input, not part of "the same flags".
    for (const std::string& out : {a, b}) {
      std::string data = temp_path("fresh_data");
      std::filesystem::remove_all(data);
      ASSERT_EQ(run("--headless --data-dir " + data + " " + common + out).status, 0);
    }
    std::string first = read_file(a);
    EXPECT_EQ(first, read_file(b));
    auto lines = lines_of(first);
    ASSERT_EQ(lines.size(), 45u);
    EXPECT_EQ(lines[0].rfind("{\"frame\":1,\"time\":", 0), 0u) << lines[0].substr(0, 80);
    EXPECT_NE(lines[44].find("\"seed\":42,\"objects\":["), std::string::npos);
  }

  // Every K frames, and the last frame in any case.
  std::string c = temp_path("c.jsonl");
  ASSERT_EQ(run(headless("--scene demo --frames 70 --dump-every 30 --dump " + c)).status, 0);
  auto sparse = lines_of(read_file(c));
  ASSERT_EQ(sparse.size(), 3u);
  EXPECT_EQ(sparse[0].rfind("{\"frame\":30,", 0), 0u);
  EXPECT_EQ(sparse[1].rfind("{\"frame\":60,", 0), 0u);
  EXPECT_EQ(sparse[2].rfind("{\"frame\":70,", 0), 0u);
}

// A fresh, empty folder for one test's targets.
std::string fresh_folder(const std::string& name) {
  std::string folder = temp_path(name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory(folder);
  return folder;
}

std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    out.push_back(e.path().filename());
  std::sort(out.begin(), out.end());
  return out;
}

// The dump and the screenshot replace only an absent target or a regular file, through a file
// of their own, and a write that fails is an error naming the file that leaves the target as it
// was. Before, a failed screenshot deleted its target whatever it was, a dump or a screenshot
// wrote through a symbolic link, and a dump that could not be written exited 0.
TEST(Cli, OutputFilesReplaceOnlyRegularFilesAndReportFailedWrites) {
  std::string folder = fresh_folder("outputs");
  std::string kept = folder + "/kept.txt", link = folder + "/link", full = folder + "/full";
  write_file(kept, "kept");
  ASSERT_EQ(::symlink(kept.c_str(), link.c_str()), 0);
  // A copy of /dev/full (writes fail): only a privileged run can make one, so the real one
  // stands in for the dump, which never writes before the run ends.
  const bool have_device = ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
  struct Case {
    std::string args, named;
  };
  std::vector<Case> cases = {
      {"--headless --frames 3 --dump /dev/full", "/dev/full"},
      {"--headless --frames 3 --dump " + link, link},
      {"--frames 2 --screenshot " + link, link},
  };
  if (have_device) cases.push_back({"--frames 2 --screenshot " + full, full});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Result r = run("--data-dir " + temp_path("data") + " " + c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
  }
  EXPECT_EQ(read_file(kept), "kept");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  std::vector<std::string> expected = {"kept.txt", "link"};
  if (have_device) {
    EXPECT_TRUE(std::filesystem::is_character_file(full));
    expected.insert(expected.begin(), "full");
  }
  EXPECT_EQ(names_in(folder), expected);

  // Writes that fail midway (past a file size limit, with its signal ignored) keep the old dump.
  std::string dump = folder + "/dump.jsonl";
  write_file(dump, "old");
  Result r = run(headless("--scene demo --frames 40 --dump " + dump), "trap '' XFSZ; ulimit -f 8;");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find(dump + ": cannot write"), std::string::npos) << r.err;
  EXPECT_EQ(read_file(dump), "old");
  // Without a limit, the dump replaces the old one.
  ASSERT_EQ(run(headless("--scene demo --frames 4 --dump " + dump)).status, 0);
  EXPECT_EQ(lines_of(read_file(dump)).size(), 4u);
  // "-" is standard output, not a file of that name.
  Result piped = run(headless("--scene demo --frames 4 --dump -"), "cd " + folder + " &&");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(lines_of(piped.out).size(), 4u);
  expected.push_back("dump.jsonl");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names_in(folder), expected);
}

// Every file in a folder with its bytes, to tell whether anything in it changed.
std::map<std::string, std::string> contents_of(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const std::string& name : names_in(folder)) out[name] = read_file(folder + "/" + name);
  return out;
}

// Where two texts part, for a short failure message instead of two whole dumps.
std::string first_difference(const std::string& a, const std::string& b) {
  size_t i = std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first -
             a.begin();
  if (i == a.size() && i == b.size()) return "";
  size_t from = i < 80 ? 0 : i - 80;
  return "at byte " + std::to_string(i) + ": ..." + a.substr(from, 120) + "\n vs ..." +
         b.substr(from, 120);
}

// A headless run without --data-dir neither reads nor writes the player's data folder: it starts
// from nothing kept, so runs with the same seed, input and flags repeat, and a player's saved
// game stays as it was. Before, each run counted a showing of the promotion into the player's
// database, and the next run's promotion and score differed.
TEST(Cli, HeadlessRunsWithoutADataFolderKeepNothingAndRepeat) {
  const std::string home = fresh_folder("home"), xdg = fresh_folder("xdg");
  const std::string saved = home + "/.local/share/grimwheel";
  const std::string ride = "--headless --seed 7 --autoplay --frames 600 --dump-every 1000 ";
  // The player's saved game, made by a run that is told to use that folder.
  ASSERT_EQ(run(ride + "--data-dir " + saved + " --dump " + temp_path("saved.jsonl")).status, 0);
  const auto before = contents_of(saved);
  const std::vector<std::string> saved_names = names_in(saved);
  ASSERT_FALSE(saved_names.empty());
  for (const std::string& env : {"env -u XDG_DATA_HOME HOME=" + home, "env XDG_DATA_HOME=" + xdg}) {
    SCOPED_TRACE(env);
    std::vector<std::string> dumps;
    for (int i = 0; i < 3; ++i) {
      const std::string dump = temp_path("repeat" + std::to_string(i) + ".jsonl");
      Result r = run(ride + "--dump " + dump, env);
      ASSERT_EQ(r.status, 0) << r.err;
      dumps.push_back(read_file(dump));
    }
    ASSERT_FALSE(dumps[0].empty());
    for (int i : {1, 2}) {
      const std::string difference = first_difference(dumps[0], dumps[i]);
      EXPECT_TRUE(difference.empty()) << "run " << i + 1 << " differs " << difference;
    }
  }
  EXPECT_EQ(names_in(saved), saved_names);
  EXPECT_TRUE(contents_of(saved) == before) << "the saved game's files changed";
  EXPECT_TRUE(names_in(xdg).empty());
}

// The dump streamed into a pipe whose reader stops early (`| head -c 100`): the failed write is
// reported as for any file, with exit status 2, and the settings are still saved at exit. Before,
// the program died of SIGPIPE (status 141) without a word and without the save.
TEST(Cli, ADumpIntoAClosedPipeIsReportedAndTheSettingsAreStillSaved) {
  const std::string data = temp_path("pipe_data"), status = temp_path("pipe_status"),
                    err = temp_path("pipe_stderr");
  std::filesystem::remove_all(data);
  const std::string cmd = std::string("{ ") + GW_BINARY + " --headless --frames 100 --data-dir " +
                          data + " --dump - 2>" + err + "; echo $? >" + status +
                          "; } | head -c 100 >/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(read_file(status), "2\n");
  const std::string message = read_file(err);
  EXPECT_NE(
      message.find("grimwheel: --dump: standard output: " + std::string(std::strerror(EPIPE))),
      std::string::npos)
      << message;
  EXPECT_EQ(lines_of(message).size(), 1u) << message;
  // The first start marks that no checkpoint is kept; nothing saves it before the exit.
  gw::Log log;
  log.set_quiet(true);
  EXPECT_TRUE(gw::open_sqlite_settings(data, log)->has("checkpoint_type"));
}

// The player's choice whether losing the focus pauses a ride is kept with the settings: a run
// given the flag follows it, and later runs without the flag keep following it.
TEST(Cli, PauseOnFocusLossIsAStoredChoice) {
  const std::string data = temp_path("focus_data"), script = temp_path("focus.txt"),
                    dump = temp_path("focus.jsonl");
  std::filesystem::remove_all(data);
  // No promotion (its showings would differ from run to run), start a ride, lose the focus
  // while riding.
  write_file(script, "100 tap 0.75 0.5\n130 focus lost\n");
  struct Case {
    std::string flag;
    bool paused;
  };
  const std::vector<Case> runs = {{"", true},
                                  {"--pause-on-focus-loss off", false},
                                  {"", false},
                                  {"--pause-on-focus-loss=on", true}};
  for (const auto& c : runs) {
    SCOPED_TRACE(c.flag);
    Result r =
        run("--headless --frames 140 --dump-every 1000 --set GAME.promo_show_limit=0 "
            "--data-dir " +
            data + " --input " + script + " --dump " + dump + " " + c.flag);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = lines_of(read_file(dump));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(c.paused ? "\"pause\":true" : "\"pause\":false"),
              std::string::npos);
  }
  Result bad = run(headless("--frames 1 --pause-on-focus-loss maybe"));
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--pause-on-focus-loss"), std::string::npos) << bad.err;
}

// Whether the desktop stand-in has a rewarded video ready is kept with the settings the same way:
// a run given the flag follows it, later runs without it keep following it.
TEST(Cli, TheDesktopVideoBeingReadyIsAStoredChoice) {
  gw::Engine engine(gw::EngineConfig{});  // the desktop stand-ins, the settings in memory
  engine.log().set_quiet(true);
  engine.rewarded_video().initialize("id", false);
  struct Case {
    std::string flag;
    bool ready;
  };
  for (const Case& c : {Case{"", true}, {"off", false}, {"", false}, {"on", true}}) {
    SCOPED_TRACE(c.flag);
    app::Options opts;
    opts.video_ready = c.flag;
    app::apply_stored_choices(engine, opts);
    EXPECT_EQ(engine.rewarded_video().is_ready("newRewardedVideo"), c.ready);
  }
  EXPECT_EQ(engine.settings().get_string("desktop_video_ready"), "on");
  EXPECT_FALSE(engine.settings().dirty()) << "saved";
  Result bad = run(headless("--frames 1 --video-ready maybe"));
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--video-ready"), std::string::npos) << bad.err;
}

// The "reduce screen shake" choice likewise: a run given the flag stores it, later runs without it
// keep it; the game reads it as full strength unless stored "off".
TEST(Cli, TheScreenShakeChoiceIsStored) {
  gw::Engine engine(gw::EngineConfig{});
  engine.log().set_quiet(true);
  struct Case {
    std::string flag;
    bool full;
  };
  for (const Case& c : {Case{"", true}, {"off", false}, {"", false}, {"on", true}}) {
    SCOPED_TRACE(c.flag);
    app::Options opts;
    opts.screen_shake = c.flag;
    app::apply_stored_choices(engine, opts);
    EXPECT_EQ(game::stored::screen_shake_on(engine.settings()), c.full);
  }
  EXPECT_FALSE(engine.settings().dirty()) << "saved";
  app::Options parsed;
  std::string error;
  EXPECT_EQ(app::parse_options({"--screen-shake", "off"}, &parsed, &error), app::ParseOutcome::Run);
  EXPECT_EQ(parsed.screen_shake, "off");
  Result bad = run(headless("--frames 1 --screen-shake maybe"));
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--screen-shake"), std::string::npos) << bad.err;
  EXPECT_NE(run("--help").out.find("--screen-shake on|off"), std::string::npos);
}

// The options panel's choices outlive the run that made them: a run on a data folder opens the
// panel from the title's gear and turns the effects down a step and the larger text on; the next
// run on that folder plays its effects at that loudness from the start.
TEST(Cli, TheOptionsPanelsChoicesAreKeptForTheNextRun) {
  const std::string data = temp_path("options_data"), script = temp_path("options.txt");
  // The sequel's promotion closed, the gear, left of the sound slider's bar, the last row.
  write_file(script,
             "30 tap 0.889 0.771\n120 tap 0.080 0.846\n130 tap 0.15 0.649\n"
             "140 tap 0.5 0.341\n");
  ASSERT_EQ(run("--headless --frames 150 --data-dir " + data + " --input " + script).status, 0);
  gw::Log log;
  log.set_quiet(true);
  auto stored = gw::open_sqlite_settings(data, log);
  EXPECT_EQ(game::stored::volume_percent(*stored, game::stored::kSoundVolume), 90);
  EXPECT_TRUE(game::stored::switch_set(*stored, game::stored::kLargerText));
  stored.reset();
  write_file(script, "30 tap 0.889 0.771\n");  // the promotion silences the effects while it shows
  Result next =
      run("--headless --frames 60 --data-dir " + data + " --input " + script + " --dump -");
  ASSERT_EQ(next.status, 0);
  EXPECT_NE(next.out.find("\"cur_music\":0,\"volume\":0.9,"), std::string::npos);
}

TEST(Cli, PlayingWithoutADisplaySaysSoInOneLine) {
  Result r = run("--frames 1 --data-dir " + temp_path("data"), "env -u DISPLAY -u WAYLAND_DISPLAY");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST(InputScript, TapsPressThisFrameAndReleaseTheNext) {
  std::istringstream text("2 tap 0.5 0.25\n2 key menu\n3 focus lost\n4 rtap 1 1\n4 focus gained\n");
  app::InputScript script;
  std::string error;
  ASSERT_TRUE(app::InputScript::parse(text, "s", &script, &error)) << error;
  gw::Input in;
  in.set_screen_size(200, 400);
  std::vector<std::pair<uint64_t, bool>> focus;
  auto frame = [&](uint64_t f) {
    in.begin_frame();
    script.apply(f, in, [&](bool focused) { focus.push_back({f, focused}); });
  };
  frame(1);
  EXPECT_FALSE(in.button_held(0));
  frame(2);
  EXPECT_TRUE(in.button_down(0));
  EXPECT_TRUE(in.key_down(gw::keys::kMenu));
  EXPECT_EQ(in.pointer_position(), gw::Vec2(100, 100));
  frame(3);
  EXPECT_TRUE(in.button_up(0));
  EXPECT_FALSE(in.button_held(0));
  EXPECT_FALSE(in.key_held(gw::keys::kMenu));
  frame(4);
  EXPECT_TRUE(in.button_down(1));
  EXPECT_FALSE(in.button_down(0));
  EXPECT_EQ(in.pointer_position(), gw::Vec2(200, 400));
  EXPECT_EQ(focus, (std::vector<std::pair<uint64_t, bool>>{{3, false}, {4, true}}));
}

}  // namespace
