// The command line of the program: flags, their strict parsing and the usage text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool seed_given = false;
  uint64_t seed = 1;
  bool frames_given = false;
  uint64_t frames = 0;
  bool dt_given = false;
  float dt = 1.0f / 60.0f;
  int width = 540, height = 960;
  bool fullscreen = false;
  std::string data_dir;  // empty: the user's data folder
  // "on" or "off": stored as the player's choice whether losing the window's focus pauses a
  // ride; empty leaves the stored choice as it is.
  std::string pause_on_focus_loss;
  std::string screen_shake;  // "on", "off" or empty (keep the stored choice)
  // "on" or "off": stored as whether the desktop stand-in has a rewarded video ready (windowed
  // runs without service answers); empty leaves the stored choice as it is.
  std::string video_ready;
  // "local", or the address of a shared leaderboard server ("redis://HOST:PORT[/DB]"): stored
  // as the player's choice of board; empty leaves the stored choice as it is.
  std::string leaderboard;
  std::string input_file;
  std::string dump_file;
  uint64_t dump_every = 1;
  std::string scene = "game";
  bool scene_given = false;       // --scene: a played game then skips its launch rule for the intro
  bool skip_intro = false;        // a played game opens on the title menu, whatever is stored
  std::vector<std::string> sets;  // OBJECT.FIELD=VALUE, in the order given
  bool autoplay = false;
  std::string screenshot;
  bool verbose = false;
  bool stats = false;           // print the run's frame, draw and memory figures at exit
  bool no_multisample = false;  // edges drawn without smoothing (4x where the driver gives it)
  bool multisample = false;     // 4x smoothing also on a renderer in software
};

enum class ParseOutcome { Run, Help, Error };

// Parses the arguments after the program name. "--flag value" and "--flag=value" both work.
// On Error, *error is one line naming the flag.
ParseOutcome parse_options(const std::vector<std::string>& args, Options* out, std::string* error);

std::string usage_text();

// Strict number parsing shared with the input script: the whole text must be the number.
bool parse_uint(const std::string& s, uint64_t* out);
bool parse_float(const std::string& s, float* out);

}  // namespace app
