// The engine's frame: service results, clock, first runs, physics and triggers, frame steps,
// animation, late steps, particles and audio, then end-of-frame destruction.
#include "platform/engine.h"

#include <algorithm>

#include "platform/animation.h"
#include "platform/headless/null_physics.h"

namespace gw {

namespace {

// A second stream for visual randomness, far from the game's.
uint64_t fx_seed(uint64_t seed) { return seed * 0x9E3779B97F4A7C15ULL + 0x5851F42D4C957F2DULL; }

std::pair<uint64_t, uint64_t> pair_key(const TriggerPair& p) {
  uint64_t a = p.a->serial(), b = p.b->serial();
  return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

}  // namespace

Engine::Engine(const EngineConfig& config)
    : config_(config), rng_(config.seed), fx_rng_(fx_seed(config.seed)) {
  register_engine_types(component_types_);
  input_.set_screen_size(config.width, config.height);
  app_.set_version(config.version);
  app_.set_platform(config.headless ? PlatformKind::Headless : PlatformKind::LinuxPlayer);
  app_.set_data_dir(config.data_dir);
  app_.launch_opener_ = !config.headless;
  if (!config.data_dir.empty() && config.open_settings)
    settings_ = config.open_settings(config.data_dir, app_.log());
  if (!settings_) settings_ = std::make_unique<MemorySettingsStore>();
  physics_ = create_null_physics();
  ServiceClock clock = [this] { return double(time_.unscaled_time()); };
  OutsideServices given;
  if (config.make_services)
    given = config.make_services(ServiceContext{service_queue_, app_, clock});
  services_owner_ = std::move(given.owner);
  video_ = given.rewarded_video;
  game_service_ = given.game_service;
  share_ = given.share_sheet;
  links_ = given.links;
  if (!video_ || !game_service_ || !share_ || !links_) {
    desktop_ = std::make_unique<DesktopServices>(service_queue_, app_, clock);
    if (!video_) video_ = &desktop_->video;
    if (!game_service_) game_service_ = &desktop_->game;
    if (!share_) share_ = &desktop_->share;
    if (!links_) links_ = &desktop_->links;
  }
  scene_ = std::make_unique<Scene>(*this);
}

Engine::~Engine() { release_scene(); }

void Engine::release_scene() {
  // The backends may hold their own handles of colliders and sources: let them go first.
  if (scene_) {
    for (Collider* c : scene_->colliders())
      if (c->announced()) physics_->collider_removed(*c);
    if (audio_)
      for (AudioSource* s : scene_->audio_sources()) audio_->source_removed(*s);
  }
  scene_.reset();
}

void Engine::clear_scene() {
  // The objects leave as destroyed ones do at the end of a frame, so every component hears
  // on_disabled while the scene still stands; what those hooks create goes with the rest, and the
  // templates with the scene itself. (Asked for first, all of them, and removed together: the
  // list walked here stays valid.)
  for (GameObject* o : scene_->all_objects())
    if (!o->parent()) scene_->destroy(o);
  scene_->end_of_frame();
  release_scene();
  scene_ = std::make_unique<Scene>(*this);
  // Trigger pairs are keyed by creation serials, which the new scene counts from 1 again.
  overlaps_.clear();
  pairs_before_.clear();
  pairs_now_.clear();
  service_queue_.next_scene();
  app_.clear_scene_request();  // an ask of the old scene's is gone with it
  time_.start_scene();
  render_settings_ = RenderSettings{};
}

void Engine::set_physics_backend(std::unique_ptr<PhysicsBackend> b) {
  if (!b) b = create_null_physics();
  Vec3 gravity = physics_->gravity;
  for (Collider* c : scene_->colliders())
    if (c->announced()) physics_->collider_removed(*c);
  physics_ = std::move(b);
  physics_->gravity = gravity;
  for (Collider* c : scene_->colliders())
    if (c->announced()) physics_->collider_added(*c);
  pairs_before_.clear();
}

void Engine::step(float frame_seconds) {
  // Results of the outside services first, so that every component of the frame sees them.
  service_queue_.run_due(time_.unscaled_time());
  time_.advance(frame_seconds);
  float dt = time_.delta_time();
  Scene& scene = *scene_;
  scene.run_first_runs();

  // A paused frame (time scale 0) is no physics step: nothing moves and no trigger hook runs,
  // so handlers that scale by the frame time never see a stream of zero-length stays.
  if (dt > 0) {
    overlaps_.clear();
    physics_->step(scene, dt, &overlaps_);
    deliver_triggers();
  }

  scene.run_frame();
  const auto& animators = scene.animators();
  for (size_t i = 0; i < animators.size(); ++i)
    if (animators[i]->is_active()) animators[i]->advance(dt);
  scene.run_late_frame();

  const auto& emitters = scene.particle_emitters();
  for (size_t i = 0; i < emitters.size(); ++i)
    if (emitters[i]->is_active()) emitters[i]->simulate(dt, fx_rng_);
  float real_dt = time_.unscaled_delta_time();
  const auto& sources = scene.audio_sources();
  for (size_t i = 0; i < sources.size(); ++i)
    if (sources[i]->is_active()) sources[i]->advance(real_dt);
  if (audio_) audio_->update(scene);

  scene.end_of_frame();
}

void Engine::deliver_triggers() {
  // An overlap is new (enter) when its pair was not there in the previous step; every step it is
  // there counts as a stay. Pairs are keyed by creation serials, which are never reused.
  // A pair with an inactive collider is no overlap at all: it enters once both are active.
  // So is a pair whose layers the scene keeps apart: it enters once they touch again.
  auto counts = [this](const TriggerPair& p) {
    return p.a && p.b && p.a->is_active() && p.b->is_active() &&
           scene_->layers_touch(p.a->object().layer(), p.b->object().layer());
  };
  pairs_now_.clear();
  for (auto& p : overlaps_)
    if (counts(p)) pairs_now_.push_back(pair_key(p));
  std::sort(pairs_now_.begin(), pairs_now_.end());
  for (size_t i = 0; i < overlaps_.size(); ++i) {
    TriggerPair p = overlaps_[i];
    if (!counts(p)) continue;
    bool enter = !std::binary_search(pairs_before_.begin(), pairs_before_.end(), pair_key(p));
    scene_->deliver_trigger(*p.a, *p.b, enter);
    scene_->deliver_trigger(*p.b, *p.a, enter);
  }
  pairs_before_.swap(pairs_now_);
}

void Engine::render() {
  if (renderer_) renderer_->render(*scene_);
}

void Engine::shutdown() {
  if (shut_down_) return;
  shut_down_ = true;
  if (settings_->dirty()) settings_->save();
}

}  // namespace gw
