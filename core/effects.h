// Shared effects: one dirt emitter for every bike. A bike finds the record on the scene object
// "FX" (find_effects) and asks it to move the emitter to a point and emit there; the dirt takes
// the colour of the current zone, eased each frame. F also silences, when created, the emitters
// listed in allFX.
#pragma once

#include <memory>
#include <vector>

#include "core/game_ref.h"
#include "platform/component.h"
#include "platform/render.h"

namespace game {

class F : public gw::Component {
  GW_COMPONENT(F)
 public:
  GameRef GAME;                           // the game controller
  std::vector<gw::ObjRef> allFX;          // objects whose emitters are switched off at creation
  gw::ObjRef dirt;                        // the object with the shared dirt emitter
  gw::Color dirt_color;                   // the dirt's current colour
  gw::ObjRef dirtTR;                      // moved to where dirt is emitted (empty: `dirt` itself)
  std::shared_ptr<gw::Material> dirtMAT;  // designer value, not read

  // Moves the emitter to POS and emits `count` particles there at once.
  void add_dirt(gw::Vec3 POS, int count);

  void visit_fields(gw::FieldVisitor& v) override;
  void copy_extra_from(const gw::Component& src) override;
  void on_created() override;
  void on_first_run() override;
  void on_frame() override;
};

// The scene object that holds the shared effects record.
inline constexpr const char* kEffectsObject = "FX";

// The effects record on the scene object "FX", or null when there is none (a bike then sprays
// no dirt).
F* find_effects(gw::Scene& scene);

}  // namespace game
