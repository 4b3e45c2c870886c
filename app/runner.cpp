// The program: parses the command line, builds the scene and runs the frame loop, either
// headless (fixed frame time, no window, no sound), in a window, or for one screenshot.
#include "app/runner.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/attract_demo.h"
#include "app/autoplay.h"
#include "app/board_setup.h"
#include "app/field_override.h"
#include "app/input_script.h"
#include "app/options.h"
#include "app/run_stats.h"
#include "app/scene_switch.h"
#include "app/state_dump.h"
#include "app/stored_choices.h"
#include "content/app_icon.h"
#include "content/content.h"
#include "core/stored_settings.h"
#include "platform/al/al_audio.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/crash_handler.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log_file.h"
#include "platform/scripted/scripted_services.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sqlite/sqlite_settings.h"

namespace app {

namespace {

constexpr int kBadUsage = 2;
constexpr int kFailure = 1;
// The window's icon in pixels: what window managers show at their largest (task switchers).
constexpr int kWindowIconSize = 128;
// Headless without --frames runs until the game quits; this keeps a stuck run finite.
constexpr uint64_t kMaxHeadlessFrames = 10'000'000;

// A hidden switch for the crash test: the run raises SIGSEGV after this frame (0: never).
constexpr const char* kCrashTestVariable = "GRIMWHEEL_TEST_CRASH_AT_FRAME";

// The launch's log file, for the whole process: the crash handler may need it until the end.
gw::LogFile& launch_log() {
  static gw::LogFile file;
  return file;
}

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "grimwheel: %s\n", message.c_str());
  return status;
}

// Writes the dump lines: every `every` frames, and the last frame in any case. The lines go to a
// file of our own next to the target, which replaces it once the run is over.
class DumpFile {
 public:
  bool open(const std::string& path, uint64_t every, std::string* error) {
    every_ = every;
    to_stdout_ = path == "-";
    return to_stdout_ || file_.open(path, error);
  }
  void frame_done(gw::Engine& engine, uint64_t frame) {
    if (frame % every_ == 0) write(engine, frame);
  }
  // After the loop, however it ended: the last frame, unless it has just been written, then the
  // file goes in place. 0 or an exit status.
  int finish(gw::Engine& engine, uint64_t frame) {
    if (!writing()) return 0;
    if (frame != last_written_) write(engine, frame);
    if (to_stdout_)
      return stdout_error_.empty() ? 0
                                   : fail(kBadUsage, "--dump: standard output: " + stdout_error_);
    std::string error;
    return file_.commit(&error) ? 0 : fail(kBadUsage, "--dump: " + error);
  }

 private:
  void write(gw::Engine& engine, uint64_t frame) {
    if (!writing()) return;
    std::string line = dump_line(engine, frame);
    line += '\n';
    if (to_stdout_)
      write_stdout(line);
    else
      file_.write(line);  // a failure is kept and reported by the commit
    last_written_ = frame;
  }
  // "-" streams the lines to standard output as they come (for a pipe); the first failed write
  // ends the writing and is reported at the end of the run.
  void write_stdout(const std::string& line) {
    size_t done = 0;
    while (stdout_error_.empty() && done < line.size()) {
      ssize_t n = ::write(1, line.data() + done, line.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        stdout_error_ = n < 0 ? std::strerror(errno) : "nothing written";
      else
        done += static_cast<size_t>(n);
    }
  }

  bool writing() const { return to_stdout_ || file_.is_open(); }

  gw::ReplacingFile file_;
  bool to_stdout_ = false;
  std::string stdout_error_;
  uint64_t every_ = 1;
  uint64_t last_written_ = UINT64_MAX;
};

// Everything a run needs besides the loop itself, shared by the three ways of running.
struct Session {
  Options opts;
  InputScript script;
  std::vector<FieldOverride> overrides;
  std::unique_ptr<gw::Engine> engine;
  // The engine's scripted services, which take the script's answers; null on the desktop ones.
  gw::ScriptedServices* scripted = nullptr;
  std::unique_ptr<Autoplay> autoplay;
  std::unique_ptr<AttractDemo> attract;  // the title menu's demo, unless the built-in player plays
  DumpFile dump;
  RunStats stats;
  std::chrono::steady_clock::time_point frame_start;
  std::string scene_name;  // the scene that runs now
  uint64_t crash_at_frame = 0;

  // --stats: the frame's work is timed from begin_frame to frame_done.
  void begin_frame() { frame_start = std::chrono::steady_clock::now(); }
  void frame_done(uint64_t frame, const gw::RenderBackend* drawn) {
    if (opts.stats) {
      double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frame_start)
              .count();
      gw::RenderStats r;
      if (drawn) r = drawn->last_frame_stats();
      stats.frame(ms, drawn ? &r : nullptr, engine->scene().object_count());
    }
    dump.frame_done(*engine, frame);
    if (crash_at_frame != 0 && frame == crash_at_frame) std::raise(SIGSEGV);
  }

  // A played game keeps a log file in the user's state folder, any run one at --log-file. Its
  // lines wait from the engine's start until the renderer can be named on the first line.
  bool keeps_log_file(bool played) const { return played || !opts.log_file.empty(); }
  void open_log_file(const std::string& renderer) {
    if (!engine || !keeps_log_file(!opts.headless && opts.screenshot.empty())) return;
    const std::string path = opts.log_file.empty() ? gw::default_log_file() : opts.log_file;
    std::string error;
    if (!launch_log().open(path,
                           engine->app().version() + ", renderer: " + renderer + ", seed " +
                               std::to_string(opts.seed),
                           &error)) {
      engine->log().set_file(nullptr);
      engine->log().warning("log file: " + error);
      return;
    }
    gw::install_crash_handler(&launch_log());
  }
  // At exit, with --stats: the figures on standard output, or on standard error when the dump
  // streams there.
  void print_stats() {
    if (!opts.stats) return;
    FILE* out = opts.dump_file == "-" ? stderr : stdout;
    std::fputs(stats.report(engine->scene().object_count()).c_str(), out);
    if (autoplay)
      std::fprintf(out,
                   "stats: built-in player %d taps, median gap between steering taps %d frames, "
                   "%d crashes\n",
                   autoplay->taps(), autoplay->median_tap_gap(), autoplay->crashes_seen());
    std::fflush(out);
  }

  // The engine with its settings, services and the player's stored choices. The scene follows in
  // build_scene, once the window (whose kept size the settings hold) and the log file are open.
  void make_engine(bool headless) {
    gw::EngineConfig cfg;
    cfg.seed = opts.seed;
    cfg.width = opts.width;
    cfg.height = opts.height;
    // Only a played game keeps to the player's data folder by default. A headless or screenshot
    // run without --data-dir starts from a fresh store in memory, so that it repeats exactly and
    // never changes a player's saved game.
    const bool played = !opts.headless && opts.screenshot.empty();
    if (!opts.data_dir.empty())
      cfg.data_dir = opts.data_dir;
    else if (played)
      cfg.data_dir = gw::default_data_dir();
    cfg.open_settings = gw::open_sqlite_settings;
    cfg.headless = headless;
    // A script that answers the services needs the scripted ones, in a window too. A headless
    // run that names a data folder or a leaderboard gets the real game service (the desktop
    // one, on the boards kept there), unless its script answers the game service itself or fills
    // its leaderboard screen.
    if (headless || !script.services().empty()) {
      cfg.make_services = gw::scripted_service_maker(&scripted);
      const bool real_board = (!opts.data_dir.empty() || !opts.leaderboard.empty()) &&
                              !script.services().answers_game_service() &&
                              !script.services().uses_drawn_board();
      if (real_board)
        cfg.make_services = [scripted_maker = cfg.make_services](const gw::ServiceContext& c) {
          gw::OutsideServices set = scripted_maker(c);
          set.game_service = nullptr;  // the engine's desktop one
          return set;
        };
    }
    engine = std::make_unique<gw::Engine>(cfg);
    engine->log().set_verbose(opts.verbose);
    if (keeps_log_file(played)) engine->log().set_file(&launch_log());
    // The game builds a leaderboard screen only for a service that has one to draw.
    if (scripted && script.services().uses_drawn_board()) scripted->game.offer_drawn_board();
    // The player's choices are kept before the scene starts, so this run already follows them.
    apply_stored_choices(*engine, opts);
    setup_board_service(*engine, played, opts.seed);
    if (auto physics = gw::create_bullet_physics()) engine->set_physics_backend(std::move(physics));
  }

  // The first scene, the overrides, the players and the dump; 0 or an exit status.
  int build_scene() {
    const bool played = !opts.headless && opts.screenshot.empty();
    // The creation steps of the objects the build copies wait for the overrides: the
    // controller's own reads the skin and the game service switch.
    engine->scene().hold_creation();
    scene_name = first_scene(played);
    if (!content::build_scene(*engine, scene_name))
      return fail(kBadUsage,
                  "--scene: unknown scene '" + scene_name + "' (game, intro, blocks or demo)");
    // The overrides name objects of the scene the run opens on; later scenes keep their values.
    std::string error;
    if (!apply_overrides(engine->scene(), overrides, &error)) return fail(kBadUsage, error);
    start_players();
    if (!opts.dump_file.empty() && !dump.open(opts.dump_file, opts.dump_every, &error))
      return fail(kBadUsage, "--dump: " + error);
    engine->log().info("grimwheel: scene " + scene_name + ", seed " + std::to_string(opts.seed));
    return 0;
  }

  // A played game opens on the intro as the stored switch says (the first launch, then when the
  // player has switched it on); --scene and --skip-intro choose for themselves, and so do runs
  // whose flags speak of the game scene from its first frame (an input script, overrides, the
  // built-in player, a dump). Every other run opens on the scene it names.
  std::string first_scene(bool played) {
    const bool about_the_game =
        !opts.input_file.empty() || !opts.sets.empty() || opts.autoplay || !opts.dump_file.empty();
    if (!played || opts.scene_given || opts.skip_intro || about_the_game ||
        !game::stored::switch_on(engine->settings(), game::stored::kIntro))
      return opts.scene;
    game::stored::note_intro_shown(engine->settings());
    return "intro";
  }

  // The built-in player and the attract demo start afresh with each scene: the demo's 30
  // seconds count from the moment the title menu opens.
  void start_players() {
    autoplay.reset();
    attract.reset();
    if (opts.autoplay)
      autoplay = std::make_unique<Autoplay>(opts.seed);
    else
      attract = std::make_unique<AttractDemo>(opts.seed);
  }

  // Between two frames: the scene a component asked for replaces the running one.
  bool switch_scene_if_asked() {
    const std::string next = engine->app().requested_scene();
    if (next.empty()) return false;
    engine->app().clear_scene_request();
    switch_scene(*engine, next, &scene_name);
    start_players();
    return true;
  }

  // This frame's scripted and automatic input, after the input's per-frame reset.
  void feed(uint64_t frame) {
    script.apply(frame, engine->input(),
                 [this](bool focused) { engine->scene().notify_focus(focused); });
    if (scripted) script.services().deliver(frame, *scripted);
    if (attract) attract->feed(*engine);  // sees the player's input of the frame, then adds its own
    if (autoplay) autoplay->feed(*engine);
  }
};

int run_headless(Session& s) {
  s.make_engine(true);
  s.open_log_file("none (headless)");
  if (int status = s.build_scene()) return status;
  gw::Engine& engine = *s.engine;
  uint64_t frames = s.opts.frames_given ? s.opts.frames : kMaxHeadlessFrames;
  uint64_t frame = 0;
  while (frame < frames && !engine.quit_requested()) {
    ++frame;
    s.begin_frame();
    engine.input().begin_frame();
    s.feed(frame);
    engine.step(s.opts.dt);
    s.switch_scene_if_asked();
    s.frame_done(frame, nullptr);
  }
  int status = s.dump.finish(engine, frame);
  engine.log().info("grimwheel: ran " + std::to_string(frame) + " frames");
  s.print_stats();
  engine.shutdown();
  return status;
}

// While the window lives, its renderer draws the engine's scene (photos taken during a frame go
// through it) and its clipboard takes the texts the game puts there.
class WindowDraws {
 public:
  WindowDraws(gw::Engine& engine, gw::WindowBackend& window) : engine_(engine) {
    engine_.set_window_renderer(window.renderer());
    engine_.set_clipboard_writer(
        [w = &window](const std::string& text) { return w->set_clipboard_text(text); });
  }
  ~WindowDraws() {
    engine_.set_window_renderer(nullptr);
    engine_.set_clipboard_writer({});
  }
  WindowDraws(const WindowDraws&) = delete;
  WindowDraws& operator=(const WindowDraws&) = delete;

 private:
  gw::Engine& engine_;
};

std::unique_ptr<gw::WindowBackend> open_window(const Options& opts, bool for_screenshot,
                                               gw::Engine* played, std::string* error) {
  gw::WindowOptions wo;
  wo.width = opts.width;
  wo.height = opts.height;
  wo.fullscreen = opts.fullscreen && !for_screenshot;
  if (played) choose_window(*played, opts, &wo);
  wo.multisample = opts.no_multisample ? 0 : 4;
  wo.multisample_in_software = opts.multisample;
  wo.icon = content::draw_app_icon(kWindowIconSize);
  if (for_screenshot) {
    wo.hidden = true;
    wo.vsync = false;
    const char* display = std::getenv("DISPLAY");
    wo.offscreen = display == nullptr || *display == '\0';
  }
  return gw::create_sdl_window(wo, error);
}

int run_windowed(Session& s) {
  std::string error;
  // The engine comes first, for the window kept in its settings.
  s.make_engine(false);
  gw::Engine& engine = *s.engine;
  auto window = open_window(s.opts, false, &engine, &error);
  if (!window)
    return fail(kFailure, "cannot open a window: " + error + " (use --headless or --screenshot)");
  s.open_log_file(window->renderer() ? window->renderer()->device_name() : "none");
  const gw::WindowPlacement first = window->placement();
  engine.log().info("grimwheel: window " + std::to_string(first.width) + "x" +
                    std::to_string(first.height) + " at " + std::to_string(first.x) + "," +
                    std::to_string(first.y) + (first.fullscreen ? ", full screen" : ""));
  if (int status = s.build_scene()) return status;
  WindowDraws draws(engine, *window);
  if (auto audio = gw::create_openal_audio(engine.log()))
    engine.set_audio_backend(std::move(audio));
  uint64_t frames = s.opts.frames_given ? s.opts.frames : UINT64_MAX;
  uint64_t frame = 0;
  window->frame_seconds();  // starts the clock, so the first frame does not count start-up
  while (frame < frames && !engine.quit_requested()) {
    s.begin_frame();
    if (!window->pump_events(engine)) break;
    ++frame;
    s.feed(frame);
    float dt = window->frame_seconds();
    engine.step(s.opts.dt_given ? s.opts.dt : dt);
    // The new scene's first frame does not count the time its building took.
    if (s.switch_scene_if_asked()) {
      if (window->renderer()) window->renderer()->release_unused();
      window->frame_seconds();
    }
    // A hidden or minimised window is not drawn: the game goes on at its pace, at little cost.
    gw::RenderBackend* renderer = window->visible() ? window->renderer() : nullptr;
    if (renderer) renderer->render(engine.scene());
    s.frame_done(frame, renderer);
    if (renderer)
      window->present(engine);
    else
      window->wait_frame(engine);
  }
  int status = s.dump.finish(engine, frame);
  keep_window(engine, s.opts, window->placement());
  s.print_stats();
  engine.shutdown();
  return status;
}

int run_screenshot(Session& s) {
  std::string error;
  // The target is checked, and the file that will replace it made, before any frame runs.
  gw::ReplacingFile picture;
  if (!picture.open(s.opts.screenshot, &error)) return fail(kBadUsage, "--screenshot: " + error);
  auto window = open_window(s.opts, true, nullptr, &error);
  if (!window) return fail(kFailure, "cannot open a window for the screenshot: " + error);
  gw::RenderBackend* renderer = window->renderer();
  if (!renderer) return fail(kFailure, "the window has no renderer");
  s.make_engine(false);
  s.open_log_file(renderer->device_name());
  if (int status = s.build_scene()) return status;
  gw::Engine& engine = *s.engine;
  WindowDraws draws(engine, *window);
  uint64_t frame = 0;
  while (frame < s.opts.frames && !engine.quit_requested()) {
    s.begin_frame();
    if (!window->pump_events(engine)) break;
    ++frame;
    s.feed(frame);
    engine.step(s.opts.dt);
    if (s.switch_scene_if_asked()) renderer->release_unused();
    renderer->render(engine.scene());
    window->present(engine);  // unpaced: waits until the frame is drawn, so none pile up
    s.frame_done(frame, renderer);
  }
  int status = s.dump.finish(engine, frame);
  gw::Camera* camera = gw::main_camera(engine.scene());
  auto shot = gw::Texture::make("screenshot", window->drawable_width(), window->drawable_height());
  shot->render_target = true;
  if (!camera) {
    status = fail(kFailure, "--screenshot: the scene has no main camera");
  } else {
    camera->render_once_to(shot);
    renderer->render(engine.scene());
    std::vector<uint8_t> png;
    if (!renderer->read_back(*shot) || (png = gw::encode_png(*shot)).empty()) {
      status = fail(kFailure, "--screenshot: cannot read the picture back");
    } else {
      picture.write(png.data(), png.size());  // a failed write is reported by the commit
      if (!picture.commit(&error))
        status = fail(kBadUsage, "--screenshot: " + error);
      else
        engine.log().info("grimwheel: wrote " + s.opts.screenshot + " (" +
                          std::to_string(shot->width) + "x" + std::to_string(shot->height) + ")");
    }
  }
  s.print_stats();
  engine.shutdown();
  return status;
}

}  // namespace

int main_entry(int argc, char** argv) {
  // A write into a closed pipe (the dump on standard output read by `head`) fails with EPIPE and
  // is reported as any failed write is, with the save at exit still done, instead of ending the
  // program on the spot.
  std::signal(SIGPIPE, SIG_IGN);
  // The same for a write past the file-size limit (ulimit -f): the write fails with EFBIG and is
  // handled as a failed write (the dump's and the screenshot's exit status 2, a warning and the
  // session in memory for the store) instead of the signal ending the game mid-save.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
  Session s;
  std::string error;
  switch (parse_options(args, &s.opts, &error)) {
    case ParseOutcome::Error:
      return fail(kBadUsage, error);
    case ParseOutcome::Help:
      std::fputs(usage_text().c_str(), stdout);
      return 0;
    case ParseOutcome::Version:
      std::fputs(version_text().c_str(), stdout);
      return 0;
    case ParseOutcome::Run:
      break;
  }
  for (const std::string& text : s.opts.sets) {
    FieldOverride o;
    if (!parse_override(text, &o))
      return fail(kBadUsage, "--set: expected OBJECT.FIELD=VALUE, got '" + text + "'");
    s.overrides.push_back(o);
  }
  if (!s.opts.input_file.empty() && !InputScript::load(s.opts.input_file, &s.script, &error))
    return fail(kBadUsage, error);
  // A played game without a chosen seed differs from run to run; everything else repeats.
  bool interactive = !s.opts.headless && s.opts.screenshot.empty();
  if (interactive && !s.opts.seed_given) s.opts.seed = std::random_device{}();
  if (const char* crash = std::getenv(kCrashTestVariable)) parse_uint(crash, &s.crash_at_frame);

  if (!s.opts.screenshot.empty()) return run_screenshot(s);
  if (s.opts.headless) return run_headless(s);
  return run_windowed(s);
}

}  // namespace app
