// A small world for the bike's tests: an engine without physics or drawing, a game controller
// whose own frame step is switched off (tests call its lava and camera steps by hand), bikes and
// the shared effects built by the game's content builders, and a path laid by a function.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "bike/motobike.h"
#include "bike/rider_ridja.h"
#include "content/scene_build.h"
#include "content/skins.h"
#include "controller/game.h"
#include "core/effects.h"
#include "platform/engine.h"

namespace bike_test {

constexpr float kDt = 1.0f / 60.0f;

class World {
 public:
  World() {
    gw::EngineConfig cfg;
    cfg.seed = 11;
    engine_ = std::make_unique<gw::Engine>(cfg);
    engine_->log().set_quiet(true);
    gw::GameObject* go = scene().create("GAME");
    game = go->add_component<game::GAME>();
    // The controller's frame loop would steer, recycle planes and decide over lives; these
    // tests drive the bike alone and call the controller's steps themselves.
    game->set_enabled(false);
    game->_moto = static_cast<game::motobike*>(nullptr);
    game->player = static_cast<gw::GameObject*>(nullptr);
  }

  gw::Scene& scene() { return engine_->scene(); }
  gw::Engine& engine() { return *engine_; }

  // One engine frame of `dt` seconds (limited to the engine's largest frame time).
  void step(float dt = kDt) { engine_->step(dt); }
  void run(float seconds, float dt = kDt) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) step(dt);
  }

  // A bike built like the game's skins by the content builders, without its engine sound: the
  // skin of that name, or the first skin's look under that name. `player` makes it the
  // controller's bike.
  game::motobike* add_bike(const std::string& name = "rinchi", bool player = true) {
    content::SkinLook look = content::skin_looks()[0];
    for (const auto& l : content::skin_looks())
      if (l.name == name) look = l;
    look.name = name;
    gw::GameObject* t = content::build_bike_template(scene(), look, nullptr);
    gw::GameObject* bike = scene().instantiate(*t, {0, 0, 0}, gw::Quat::euler(0, 45, 0));
    auto* moto = bike->get_component<game::motobike>();
    if (player) {
      game->player = bike;
      game->_moto = moto;
    }
    step();  // first run: rest poses, controller reference, the first trail
    return moto;
  }

  // The rider's somersault: the skin's own, or one added for a skin that tumbles instead.
  game::rider_ridja* somersault_rider(game::motobike* moto) {
    if (auto* rr = moto->rider->get_component<game::rider_ridja>()) return rr;
    return moto->rider->add_component<game::rider_ridja>();
  }

  // Lays the 40 path pieces at x = first, first + 1, ... with z = z_at(x).
  void lay_path(int first, const std::function<float(int)>& z_at) {
    for (int i = 0; i < game::GAME::kPathPieces; ++i) {
      gw::GameObject* p = game->paths[i].get();
      if (!p) {
        p = scene().create("path");
        game->paths[i] = p;
      }
      int x = first + i;
      p->transform().set_position({static_cast<float>(x), 0, z_at(x)});
    }
  }

  // The shared effects as the game scene builds them, wired to this world's controller.
  game::F* add_effects() {
    content::EffectParts parts = content::build_effects(scene());
    gw::GameObject* fx = scene().instantiate(*parts.fx);
    fx->set_name(game::kEffectsObject);
    auto* f = fx->get_component<game::F>();
    f->GAME = game;
    return f;
  }

  game::GAME* game = nullptr;

 private:
  std::unique_ptr<gw::Engine> engine_;
};

}  // namespace bike_test
