// The name of a button of the title's bottom row, shown above it on a dark pill: the row's
// buttons are icons alone (every text mesh is a draw of its own, and seven labels would cost the
// frame more than the menus may), so one caption names them. It names the button under the
// hovering mouse or under the keyboard's highlight; otherwise it walks the row, one button after
// another, so that a player on a touch screen learns them all by just watching.
#pragma once

#include <string>
#include <vector>

#include "core/game_ref.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace content {

class row_caption : public gw::Component {
  GW_COMPONENT(row_caption)
 public:
  std::vector<gw::ObjRef> buttons;  // siblings of the caption, on the row
  std::string labels;               // one for each button, split by '|'
  float seconds_each = 1.8f;        // of the walk along the row
  float height = 1.75f;             // above the row's middle
  float half_room = 8.0f;           // the caption keeps inside x -half_room..half_room
  float pill_height = 0.85f;        // of the dark pill (the child "pill") behind the letters
  gw::Color pill_color{0, 0, 0, 0.85f};

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_late_frame() override;

  // The button the caption names now, or -1 for none: the one highlighted by the keys, else the
  // one a hovering mouse points at, else the walk's at `seconds` (shown buttons only).
  int chosen(double seconds) const;
  // The width on screen of `label` (menu units, the pill included), estimated from its length.
  float width_of(const std::string& label) const;

 private:
  void show(int index);

  game::GameRef game_;
  std::vector<std::string> split_;
  int shown_ = -2;         // the index shown; -2 before the first frame
  bool hovering_ = false;  // the pointer was last moved by a mouse with no button held
};

}  // namespace content
