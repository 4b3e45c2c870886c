#include "app/attract_demo.h"

#include "controller/game.h"
#include "frontend/attract_demo.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace app {

namespace {

// The player did something this frame. A release alone is the end of an earlier press.
bool player_input(const gw::Input& in) {
  return in.button_down(0) || in.button_down(1) || in.any_key_down() || in.pointer_moved();
}

// Forgets this frame's input, so that the tap that ends the demo does nothing else, and lets go
// of a press the demo's player may still hold.
void swallow(gw::Input& in) {
  in.begin_frame();
  if (in.button_held(0)) in.release(0);
}

// A point on the right half of the screen (a left-half start means "from the first zone") that no
// title button covers, for the tap that sets the demo's bike off.
gw::Vec2 free_point(game::GAME& g, gw::Input& in) {
  static const gw::Vec2 kTries[] = {{0.74f, 0.48f}, {0.74f, 0.4f}, {0.85f, 0.55f},
                                    {0.62f, 0.45f}, {0.9f, 0.35f}, {0.6f, 0.6f}};
  const gw::Vec2 size{static_cast<float>(in.screen_width()),
                      static_cast<float>(in.screen_height())};
  auto colliders =
      g.menu ? g.menu->get_components_in_children<gw::Collider>() : std::vector<gw::Collider*>{};
  for (gw::Vec2 f : kTries) {
    in.warp_pointer({f.x * size.x, f.y * size.y});
    bool covered = false;
    for (gw::Collider* c : colliders) covered = covered || g.hit(&c->object());
    if (!covered) return in.pointer_position();
  }
  return {kTries[0].x * size.x, kTries[0].y * size.y};
}

}  // namespace

void AttractDemo::start(gw::Engine& engine, game::GAME& g) {
  g.attract_demo = true;
  player_ = std::make_unique<Autoplay>(seed_ + static_cast<uint64_t>(demos_));
  ++demos_;
  idle_ = 0;
  // The demo's own first tap sets the bike off; the built-in player rides from the next frame.
  gw::Input& in = engine.input();
  in.move_pointer(free_point(g, in));
  in.press(0);
  phase_ = Phase::Starting;
}

void AttractDemo::feed(gw::Engine& engine) {
  if (!game_) game_ = game::find_game(engine.scene());
  game::GAME* g = game::whole_game(game_);
  if (!g) return;
  gw::Input& in = engine.input();
  const bool input = player_input(in);
  switch (phase_) {
    case Phase::Off:
      if (input || !game::title_menu_waiting(*g)) {
        idle_ = 0;
        return;
      }
      idle_ += engine.time().delta_time();
      if (idle_ >= kIdleSeconds) start(engine, *g);
      return;
    case Phase::Starting:
    case Phase::Riding: {
      const bool crashed = phase_ == Phase::Riding && !(g->_moto && g->_moto->rides);
      if (input || crashed) {
        // Paused (the window lost its focus), the tap goes to the pause screen to resume first.
        if (!g->pause) swallow(in);
        player_.reset();
        fade_started_ = false;
        phase_ = Phase::Returning;
        return;
      }
      if (g->pause) return;  // the demo's player waits while the game is paused
      if (phase_ == Phase::Starting) {
        in.release(0);
        phase_ = Phase::Riding;
        return;
      }
      player_->feed(engine);
      return;
    }
    case Phase::Returning:
      if (g->pause) return;
      swallow(in);  // nothing but the fade moves until the title is back
      if (!fade_started_) {
        game::fade_back_to_title(*g);
        fade_started_ = true;
      } else if (game::back_at_title(*g)) {
        game::end_attract_demo(*g);
        phase_ = Phase::Off;
        idle_ = 0;
      }
      return;
  }
}

}  // namespace app
