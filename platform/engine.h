// The engine: one scene, its clock, input, random generator, settings, services and backends,
// and the order of work in one frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/audio.h"
#include "platform/component_types.h"
#include "platform/desktop_services.h"
#include "platform/game_service.h"
#include "platform/input.h"
#include "platform/outside_services.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/service_queue.h"
#include "platform/settings.h"
#include "platform/share_sheet.h"
#include "platform/time.h"

namespace gw {

struct EngineConfig {
  uint64_t seed = 1;
  int width = 540, height = 960;
  std::string data_dir;  // empty: the settings stay in memory
  // Opens the settings store in data_dir; without one the settings stay in memory.
  SettingsOpener open_settings;
  bool headless = true;
  // Builds the outside services the game is handed, once, on the engine's queue, application
  // services and clock; a headless run or a test hands scripted ones here and keeps its own
  // handle on them. Empty, or for any service it leaves null: the desktop stand-ins.
  ServiceMaker make_services;
  std::string version = "1.0";
};

class Engine {
 public:
  explicit Engine(const EngineConfig& config);
  ~Engine();

  Scene& scene() { return *scene_; }
  Time& time() { return time_; }
  Input& input() { return input_; }
  Rng& rng() { return rng_; }
  // Visual randomness (particles) draws here, so effects never change the game's sequence.
  Rng& fx_rng() { return fx_rng_; }
  SettingsStore& settings() { return *settings_; }
  AppServices& app() { return app_; }
  Log& log() { return app_.log(); }
  Physics& physics() { return *physics_; }
  PhysicsBackend& physics_backend() { return *physics_; }
  RenderSettings& render_settings() { return render_settings_; }
  const EngineConfig& config() const { return config_; }
  // The component types this program knows. The engine's own are there from the start; whoever
  // builds a scene into the engine registers the types that scene's libraries define.
  ComponentTypes& component_types() { return component_types_; }
  const ComponentTypes& component_types() const { return component_types_; }

  // Outside services. Their results wait in the service queue, which runs at the start of each
  // step, before the clock moves: between frames, on the frame thread.
  RewardedVideo& rewarded_video() { return *video_; }
  GameService& game_service() { return *game_service_; }
  ShareSheet& share_sheet() { return *share_; }
  Links& links() { return *links_; }
  // The program that opens links and its words before the link, which follows as one more
  // argument (xdg-open unless set); a headless engine only records the links it is asked to
  // open. Game code may not include this header, so it can open links but not choose the
  // program.
  void set_link_opener(std::vector<std::string> command) {
    app_.opener_command_ = std::move(command);
  }
  // What puts a text on the desktop's clipboard (the window's); empty: texts stay in memory.
  void set_clipboard_writer(std::function<bool(const std::string&)> writer) {
    app_.clipboard_writer_ = std::move(writer);
  }
  ServiceQueue& service_queue() { return service_queue_; }

  // Backends. Without one set, dummies stand in: physics moves dynamic bodies by their velocity
  // and reports no overlaps, nothing is drawn or heard.
  void set_physics_backend(std::unique_ptr<PhysicsBackend> b);
  void set_render_backend(std::unique_ptr<RenderBackend> b) { renderer_ = std::move(b); }
  void set_audio_backend(std::unique_ptr<AudioBackend> b) { audio_ = std::move(b); }
  RenderBackend* render_backend() { return renderer_.get(); }
  // The renderer that draws this scene when a window owns it (the window's). Photos taken in
  // the middle of a frame and pictures read back go through drawing_renderer(): this one, else
  // the engine's own backend, else none.
  void set_window_renderer(RenderBackend* r) { window_renderer_ = r; }
  RenderBackend* drawing_renderer() {
    return window_renderer_ ? window_renderer_ : renderer_.get();
  }
  AudioBackend* audio_backend() { return audio_.get(); }

  // One frame, after the caller has fed this frame's input: service results, clock, first runs,
  // physics and triggers, frame steps, animation, late steps, particles and audio, end-of-frame
  // destruction. Drawing is separate (render()), so headless runs skip it.
  void step(float frame_seconds);
  void render();

  // Unloads the scene between two frames, for the program to build another in its place:
  // every object and template goes with its components, sounds and particles (the backends let
  // go of theirs first), the old scene's components get no service answer any more, the new
  // scene's clock (Time::scene_time) starts at 0 at the normal pace, and the light and fog go
  // back to their defaults. The settings store, the services, the component types, the random
  // generators, the input and the backends stay.
  void clear_scene();

  bool quit_requested() const { return app_.quit_requested(); }
  // Saves the settings store (at a normal exit).
  void shutdown();

 private:
  EngineConfig config_;
  ComponentTypes component_types_;
  Time time_;
  Input input_;
  Rng rng_;
  Rng fx_rng_;
  AppServices app_;
  RenderSettings render_settings_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<PhysicsBackend> physics_;
  std::unique_ptr<RenderBackend> renderer_;
  RenderBackend* window_renderer_ = nullptr;
  std::unique_ptr<AudioBackend> audio_;
  ServiceQueue service_queue_;
  // The caller's services (whatever keeps them) and the desktop stand-ins for the rest.
  std::shared_ptr<void> services_owner_;
  std::unique_ptr<DesktopServices> desktop_;
  RewardedVideo* video_ = nullptr;
  GameService* game_service_ = nullptr;
  ShareSheet* share_ = nullptr;
  Links* links_ = nullptr;
  std::unique_ptr<Scene> scene_;
  bool shut_down_ = false;
  // Trigger bookkeeping: this step's overlaps and last step's pairs (by component serial).
  void deliver_triggers();
  void release_scene();
  std::vector<TriggerPair> overlaps_;
  std::vector<std::pair<uint64_t, uint64_t>> pairs_now_, pairs_before_;
};

}  // namespace gw
