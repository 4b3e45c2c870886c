// Shared effects: one dirt emitter for every bike. A bike asks F::X to move the emitter to a
// point and emit there; the dirt takes the colour of the current zone, eased each frame.
// F also silences, when created, the emitters listed in allFX.
#pragma once

#include <memory>
#include <vector>

#include "bike/game_ref.h"
#include "platform/component.h"
#include "platform/render.h"

namespace game {

class F : public gw::Component {
  GW_COMPONENT(F)
 public:
  F() = default;
  ~F() override;

  GameRef GAME;                           // the game controller
  static F* X;                            // the one instance; null once it is destroyed
  std::vector<gw::ObjRef> allFX;          // objects whose emitters are switched off at creation
  gw::ObjRef dirt;                        // the object with the shared dirt emitter
  gw::Color dirt_color;                   // the dirt's current colour
  gw::ObjRef dirtTR;                      // moved to where dirt is emitted (empty: `dirt` itself)
  std::shared_ptr<gw::Material> dirtMAT;  // designer value, not read

  void set_all();
  // Moves the emitter to POS and emits `count` particles there at once.
  void add_dirt(gw::Vec3 POS, int count);

  void visit_fields(gw::FieldVisitor& v) override;
  void copy_extra_from(const gw::Component& src) override;
  void on_created() override;
  void on_first_run() override;
  void on_frame() override;
  void on_focus(bool focused) override;
};

}  // namespace game
