// Keyboard and gamepad in the menus. A highlight moves among the buttons a player can press right
// now: the arrows (WASD, the pad's d-pad and stick) go to the nearest button that way on screen,
// Tab to the next one in reading order and Shift+Tab back. The confirm key (Enter, Space, pad A)
// makes a tap at the pointer; with a button highlighted the pointer stands on that button's centre
// for the frame, so the button's own tap test takes the tap like a finger's. Without a highlight
// the keys tap where the pointer is, as before (the ride steers). Besides the buttons, the labels
// that ask for a tap anywhere ("tap to play", "tap anywhere to resume") can be highlighted:
// pressed, the tap lands on the label, where no button takes it. Any mouse motion or touch puts the
// highlight away, and it goes when its button does. In the shop, a highlighted row of the list
// scrolls into the list's window (the shop's own operations), so the highlight reaches every rider
// and special and a press lands on the row the player sees.
//
// The state is a component on the controller's object; its frame step runs first in the
// controller's frame step.
#pragma once

#include <vector>

#include "frontend/focus_order.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace game {

class GameFrontend;

class MenuFocus : public gw::Component {
  GW_COMPONENT(MenuFocus)
 public:
  // The highlight, a child of the main camera with the four bars "top", "bottom", "left" and
  // "right"; inactive while nothing is highlighted.
  gw::ObjRef frame;
  // Labels that stand for a tap no button takes, highlighted like buttons while they show.
  std::vector<gw::ObjRef> tap_labels;
  gw::ObjRef focused;          // the highlighted button or label
  bool strip_focused = false;  // the bottom strip that closes an open side panel
  // The pointer stands on a pressed button for the game's own reasons, and goes back to the
  // player's own place once the press is over.
  bool pointer_lent = false;
  gw::Vec2 players_pointer;

  void visit_fields(gw::FieldVisitor& v) override;
  bool has_focus() const { return strip_focused || static_cast<bool>(focused); }
  void drop() {
    focused.reset();
    strip_focused = false;
  }
};

// The frame step of the highlight: call first in the controller's frame step.
void control_menu_focus(GameFrontend& g);

}  // namespace game
