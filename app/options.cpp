/*
 * Turns the command line into an Options record and refuses what does not fit with a message.
 * parse_options walks the arguments once: a flag found in the value_flags table passes its value
 * to a small checking function, and any other must be one of the plain switches. It fills a local
 * record and copies it out only on success, so after an error the caller's Options is untouched.
 * The number parsers accept a text only when the whole of it is a number; the input script reader
 * uses them too.
 */
#include "app/options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "platform/redis/redis_address.h"

namespace app {

// Accepts plain decimal digits only: no sign, blank or empty text. *out is written on success
// alone, so a caller's default survives a refusal.
bool parse_uint(const std::string& s, uint64_t* out) {
  if (s.empty()) return false;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    auto digit = static_cast<uint64_t>(c - '0');
    // Tests before multiplying, as unsigned arithmetic would wrap silently. With v at
    // 1844674407370955161, the digit 5 gives a limit equal to v and passes, reaching UINT64_MAX
    // exactly, while 6 gives a limit one lower and fails.
    if (v > (UINT64_MAX - digit) / 10) return false;
    v = v * 10 + digit;
  }
  *out = v;
  return true;
}

bool parse_float(const std::string& s, float* out) {
  // strtod would skip leading blanks, and this parser wants the number to start at once, so they
  // are turned away first together with an empty text.
  if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // An end pointer short of the text's end means trailing characters, as in '0.5s'; ERANGE means
  // the number is beyond what a double holds; isfinite turns away 'inf' and 'nan', which strtod
  // reads as numbers.
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(v)) return false;
  *out = static_cast<float>(v);
  // A finite double can still be too large for a float: 1e39 becomes infinite here. *out has been
  // written by then, so callers must go by the result.
  return std::isfinite(*out);
}

namespace {

// Frame counts stay below what the built-in player's frame counters (32 bits) hold; 10^9 frames
// are more than 190 days of riding at 60 frames a second.
constexpr uint64_t kMaxFrames = 1'000'000'000;
constexpr uint64_t kMinSide = 64, kMaxSide = 8192;
// Below a microsecond, a frame's movements vanish in the rounding of the positions they add to.
constexpr float kMinDt = 1e-6f, kMaxDt = 1;

// Tells a number too long for 64 bits from text that is no number, since parse_uint refuses both.
bool all_digits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// A whole number from lo to hi. A number outside that range (or beyond 64 bits) sets *why.
bool uint_in(const std::string& s, uint64_t lo, uint64_t hi, uint64_t* out, std::string* why) {
  uint64_t v;
  bool is_number = parse_uint(s, &v);
  if (is_number && v >= lo && v <= hi) {
    *out = v;
    return true;
  }
  // '99999999999999999999' fails parse_uint but is all digits, so it is reported as out of range.
  // For '12a' *why stays empty and parse_options falls back to its 'bad value' message. v is read
  // only when is_number holds, as it is unset otherwise.
  if (is_number || all_digits(s))
    *why = "'" + s + "' is out of range (" + std::to_string(lo) + " to " + std::to_string(hi) + ")";
  return false;
}

bool parse_size(const std::string& s, int* w, int* h, std::string* why) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  uint64_t a, b;
  // Both sides must fit before *w or *h is written. '540x960' splits into 540 and 960; in
  // '540x960x2' the second part is '960x2', which is no number. The upper bound also makes the
  // casts to int lossless.
  if (!uint_in(s.substr(0, x), kMinSide, kMaxSide, &a, why) ||
      !uint_in(s.substr(x + 1), kMinSide, kMaxSide, &b, why))
    return false;
  *w = static_cast<int>(a);
  *h = static_cast<int>(b);
  return true;
}

// Flags that take a value: each returns false when the value does not fit, and says why in
// *why when there is more to say than that the value is bad.
using ValueFlag = std::function<bool(Options&, const std::string&, std::string* why)>;

// Built at the first call and shared afterwards. An entry here is all that parsing a new value
// flag needs, as parse_options looks names up in this table before it tries the switches.
const std::map<std::string, ValueFlag>& value_flags() {
  static const std::map<std::string, ValueFlag> flags = {
      {"--seed",
       [](Options& o, const std::string& v, std::string* why) {
         return o.seed_given = uint_in(v, 0, UINT64_MAX, &o.seed, why);
       }},
      {"--frames",
       [](Options& o, const std::string& v, std::string* why) {
         // Zero is a valid count, so frames_given, not the number, tells whether the flag was
         // present.
         return o.frames_given = uint_in(v, 0, kMaxFrames, &o.frames, why);
       }},
      {"--dt",
       [](Options& o, const std::string& v, std::string* why) {
         float dt;
         if (!parse_float(v, &dt)) return false;
         if (!(dt >= kMinDt && dt <= kMaxDt)) {
           *why = "'" + v + "' is out of range (1e-6 to 1 seconds)";
           return false;
         }
         o.dt = dt;
         return o.dt_given = true;
       }},
      {"--window", [](Options& o, const std::string& v,
                      std::string* why) { return parse_size(v, &o.width, &o.height, why); }},
      {"--data-dir",
       [](Options& o, const std::string& v, std::string*) {
         o.data_dir = v;
         return !v.empty();
       }},
      {"--pause-on-focus-loss",
       [](Options& o, const std::string& v, std::string* why) {
         if (v != "on" && v != "off") {
           *why = "wants on or off, not '" + v + "'";
           return false;
         }
         o.pause_on_focus_loss = v;
         return true;
       }},
      {"--screen-shake",
       [](Options& o, const std::string& v, std::string* why) {
         if (v != "on" && v != "off") {
           *why = "wants on or off, not '" + v + "'";
           return false;
         }
         o.screen_shake = v;
         return true;
       }},
      {"--video-ready",
       [](Options& o, const std::string& v, std::string* why) {
         if (v != "on" && v != "off") {
           *why = "wants on or off, not '" + v + "'";
           return false;
         }
         o.video_ready = v;
         return true;
       }},
      {"--leaderboard",
       [](Options& o, const std::string& v, std::string* why) {
         gw::RedisAddress address;
         if (v != "local" && !gw::parse_redis_address(v, &address, why)) {
           // Text that is no redis address at all gets a message listing the accepted forms; a
           // finer reason from the parser is passed on as it is. The test depends on the opening
           // words of parse_redis_address's message, so rewording that message means changing this
           // line too.
           if (why->rfind("not a redis", 0) == 0)
             *why = "wants local or redis://HOST:PORT[/DB], not '" + v + "'";
           return false;
         }
         // Only the text is kept; the parsed address served as a check, and setup_board_service
         // parses the stored server again.
         o.leaderboard = v;
         return true;
       }},
      {"--input",
       [](Options& o, const std::string& v, std::string*) {
         o.input_file = v;
         return !v.empty();
       }},
      {"--dump",
       [](Options& o, const std::string& v, std::string*) {
         o.dump_file = v;
         return !v.empty();
       }},
      {"--dump-every",
       [](Options& o, const std::string& v, std::string* why) {
         return uint_in(v, 1, kMaxFrames, &o.dump_every, why);
       }},
      {"--scene",
       [](Options& o, const std::string& v, std::string*) {
         o.scene = v;
         o.scene_given = true;
         return !v.empty();
       }},
      {"--set",
       [](Options& o, const std::string& v, std::string*) {
         // Appends where the other flags overwrite, so repeated --set flags all count, in the
         // order given, while for the rest the last one wins.
         o.sets.push_back(v);
         return true;  // checked once the scene exists
       }},
      {"--screenshot",
       [](Options& o, const std::string& v, std::string*) {
         o.screenshot = v;
         return !v.empty();
       }},
  };
  return flags;
}

}  // namespace

ParseOutcome parse_options(const std::vector<std::string>& args, Options* out, std::string* error) {
  Options o;
  bool help = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i], value;
    bool inline_value = false;
    if (flag.rfind("--", 0) == 0) {
      // Splits at the first '=', which leaves later ones in the value: '--set=GAME.volume=0.5'
      // gives the flag '--set' and the value 'GAME.volume=0.5'.
      auto eq = flag.find('=');
      if (eq != std::string::npos) {
        value = flag.substr(eq + 1);
        flag = flag.substr(0, eq);
        inline_value = true;
      }
    }
    auto it = value_flags().find(flag);
    if (it != value_flags().end()) {
      if (!inline_value) {
        if (i + 1 >= args.size()) {
          *error = flag + ": missing value";
          return ParseOutcome::Error;
        }
        // Takes the next argument whatever it looks like, which lets '--dump -' work, and moves i
        // past it so that the loop does not read it as a flag.
        value = args[++i];
      }
      std::string why;
      if (!it->second(o, value, &why)) {
        *error = flag + ": " + (why.empty() ? "bad value '" + value + "'" : why);
        return ParseOutcome::Error;
      }
      continue;
    }
    // Ends up pointing at the bool that the switch sets, or stays null for an unknown name. A new
    // switch needs its own line below.
    bool* sw = nullptr;
    if (flag == "--headless") sw = &o.headless;
    if (flag == "--fullscreen") sw = &o.fullscreen;
    if (flag == "--autoplay") sw = &o.autoplay;
    if (flag == "--skip-intro") sw = &o.skip_intro;
    if (flag == "--verbose") sw = &o.verbose;
    if (flag == "--stats") sw = &o.stats;
    if (flag == "--no-multisample") sw = &o.no_multisample;
    if (flag == "--multisample") sw = &o.multisample;
    if (flag == "--help" || flag == "-h") sw = &help;
    if (!sw) {
      *error = "unknown flag '" + args[i] + "' (see --help)";
      return ParseOutcome::Error;
    }
    if (inline_value) {
      *error = flag + ": takes no value";
      return ParseOutcome::Error;
    }
    *sw = true;
  }
  // Checked after the loop because --frames may come before or after --screenshot.
  if (!o.screenshot.empty() && !o.frames_given) {
    *error = "--screenshot: needs --frames N";
    return ParseOutcome::Error;
  }
  *out = o;
  // Help is reported only when everything else parsed, so '--help' beside a bad flag yields the
  // error.
  return help ? ParseOutcome::Help : ParseOutcome::Run;
}

// The limits, defaults and names here are written out by hand: a change to kMaxFrames, the window
// or dt bounds, or the script's key and event names needs the same change in this text.
std::string usage_text() {
  return "Usage: grimwheel [flags]\n"
         "\n"
         "  --headless             no window, no sound: simulate only\n"
         "  --seed N               random seed (default 1; random when playing)\n"
         "  --frames N             stop after N frames, up to 1000000000\n"
         "  --dt SECONDS           fixed frame time, 1e-6 to 1 (default 1/60 headless)\n"
         "  --window WxH           window or screen size, 64..8192 (default 540x960)\n"
         "  --fullscreen           start in full screen (F11 toggles)\n"
         "  --data-dir DIR         where the settings and photos are kept (default: the\n"
         "                         user's data folder for a played game, nothing kept for\n"
         "                         --headless and --screenshot runs)\n"
         "  --pause-on-focus-loss on|off\n"
         "                         whether a ride pauses when the window loses the focus\n"
         "                         (kept with the settings; on until changed)\n"
         "  --screen-shake on|off  whether blasts and crashes shake and flash the view at\n"
         "                         full strength; off reduces both to about a quarter\n"
         "                         (kept with the settings; on until changed)\n"
         "  --video-ready on|off   whether the desktop stand-in has a rewarded video ready\n"
         "                         (kept with the settings; on until changed; scripts with\n"
         "                         service answers say it with 'ad ready')\n"
         "  --leaderboard local|redis://HOST:PORT[/DB]\n"
         "                         the leaderboard: kept on this computer, or on a shared\n"
         "                         Redis server (HOST a name, an IPv4 or an [IPv6] address,\n"
         "                         DB 0 to 15); kept with the settings; the server's\n"
         "                         password comes from GRIMWHEEL_REDIS_PASSWORD only\n"
         "  --input FILE           input script: lines 'FRAME EVENT ARGS', '#' comments;\n"
         "                         events tap|press|move|release|rtap X Y (fractions of the\n"
         "                         screen, y from the bottom), key back|home|menu|\n"
         "                         up|down|left|right|tab|backtab|enter|erase, focus\n"
         "                         lost|gained and text WORDS... (typed);\n"
         "                         service answers: ad ready 1|0, ad result\n"
         "                         finished|skipped|failed, signin ok|fail, scores ID\n"
         "                         [SCORE|USER:SCORE,...], report ok|fail, share done|cancelled;\n"
         "                         the leaderboard screen: board rows\n"
         "                         USER:NAME:SCORE[:SKIN],... (the player is 'local'), board\n"
         "                         offline WORDS..., board label WORD, board hold 1|0\n"
         "  --dump FILE            write the scene's state as one JSON object per line\n"
         "                         (- for standard output)\n"
         "  --dump-every K         dump every K frames (default 1) and the last frame\n"
         "  --scene NAME           game (default), intro, blocks (the free ride among the\n"
         "                         blocks) or demo; a played game without it (and without\n"
         "                         --input, --set, --autoplay or --dump) opens on the intro\n"
         "                         while the stored choice says so (the first launch, then\n"
         "                         only if switched on in the pause screen)\n"
         "  --skip-intro           a played game opens on the title menu\n"
         "  --set OBJECT.FIELD=VALUE  override a designer value (repeatable); where two\n"
         "                         components list FIELD, OBJECT.COMPONENT.FIELD=VALUE names\n"
         "                         one by type (and [i] among several of one type)\n"
         "  --autoplay             a built-in player rides\n"
         "  --screenshot FILE      with --frames N: write the frame after N frames as PNG\n"
         "  --verbose              info log lines on standard error\n"
         "  --stats                at exit: frame time median, 99th percentile and worst,\n"
         "                         draw calls and triangles per frame, live objects, peak\n"
         "                         memory\n"
         "  --no-multisample       draw without smoothing the edges (4x by default on a\n"
         "                         graphics card; none on a renderer in software)\n"
         "  --multisample          smooth the edges 4x on a renderer in software too\n"
         "  --help                 this text\n";
}

}  // namespace app
