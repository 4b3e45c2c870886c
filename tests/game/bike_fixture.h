// A small world for the bike's tests: an engine without physics or drawing, a game controller
// whose own frame step is switched off (tests call its lava and camera steps by hand), a bike
// built like the game's skins, a path laid by a function, and the shared dirt effect.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "bike/motobike.h"
#include "core/effects.h"
#include "core/game.h"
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

  // A bike like the game's skins: wheels, a rider with a rigid body and two posable children,
  // an oil emitter, a trail template with "trail1" and "trail2", a kinematic body, a trigger
  // collider, the engine sound and the tag "bike". `player` makes it the controller's bike.
  game::motobike* add_bike(const std::string& name = "rinchi", bool player = true) {
    gw::GameObject* t = scene().create_template(name);
    t->set_tag("bike");
    auto* wheel1 = scene().create("wheel1", t);
    wheel1->transform().set_local_position({0, 0.3f, 0.6f});
    auto* wheel2 = scene().create("wheel2", t);
    wheel2->transform().set_local_position({0, 0.3f, -0.6f});
    auto* rider = scene().create("rider", t);
    rider->transform().set_local_position({0, 0.523f, -0.1f});
    rider->add_component<gw::RigidBody>()->is_kinematic = true;
    scene().create("arm1", rider);
    scene().create("arm2", rider);
    auto* oil = scene().create("oil", t);
    oil->add_component<gw::ParticleEmitter>()->emission_rate = 0;
    gw::GameObject* trails = scene().create_template(name + "_trails");
    scene().create("trail1", trails)->add_component<gw::ParticleEmitter>();
    scene().create("trail2", trails)->add_component<gw::ParticleEmitter>();
    t->add_component<gw::RigidBody>()->is_kinematic = true;
    t->add_component<gw::BoxCollider>()->is_trigger = true;
    t->add_component<gw::AudioSource>()->loop = true;
    auto* m = t->add_component<game::motobike>();
    m->trails_source = trails;
    m->rider = rider;
    m->wheel1 = wheel1;
    m->wheel2 = wheel2;
    m->oil = oil;
    gw::GameObject* bike = scene().instantiate(*t, {0, 0, 0}, gw::Quat::euler(0, 45, 0));
    auto* moto = bike->get_component<game::motobike>();
    if (player) {
      game->player = bike;
      game->_moto = moto;
    }
    step();  // first run: rest poses, controller reference, the first trail
    return moto;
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

  // The shared dirt effect with its emitter, as the game scene has it.
  game::F* add_effects() {
    gw::GameObject* fx = scene().create(game::kEffectsObject);
    gw::GameObject* dirt = scene().create("dirt", fx);
    dirt->add_component<gw::ParticleEmitter>()->emission_rate = 0;
    auto* f = fx->add_component<game::F>();
    f->dirt = dirt;
    f->GAME = game;
    return f;
  }

  game::GAME* game = nullptr;

 private:
  std::unique_ptr<gw::Engine> engine_;
};

}  // namespace bike_test
