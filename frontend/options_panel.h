// The options panel, reached from the title's gear button and from the pause panel's OPTIONS
// button: the effects' and the music's loudness (sliders), full screen, pausing when the window
// loses the focus, softer blasts and crashes, and larger text. Every change is stored and saved
// at once and takes effect at once; the back button, the Back key (Escape, pad B) close it.
//
// Its rows take the menus' keyboard highlight: up and down move among them, left and right
// change the highlighted row, and the confirm key changes it as a tap does (a slider steps up and
// wraps from full to silent). A slider follows a finger dragged along it; a tap left of its bar
// steps it down, right of it up.
//
// The state is a component on the controller's object; its frame step runs before the device
// keys and the pause step, so a tap or a Back key the panel takes goes no further.
#pragma once

#include <map>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace gw {
class TextMesh;
}

namespace game {

class GameFrontend;

// The panel's rows, in their order from the top.
enum class OptionRow {
  SoundVolume,
  MusicVolume,
  FullScreen,
  PauseOnFocusLoss,
  ReduceFlashes,
  LargerText,
  Count
};

class OptionsPanel : public gw::Component {
  GW_COMPONENT(OptionsPanel)
 public:
  gw::ObjRef panel;         // inactive while closed
  gw::ObjRef title_button;  // the gear on the title
  gw::ObjRef pause_button;  // on the pause panel
  gw::ObjRef back_button;
  // One button per OptionRow, each with a "value" text child; a slider row also has a "fill"
  // child whose x scale is its level.
  std::vector<gw::ObjRef> rows;
  // Where a slider's bar runs, in its row's own x.
  float slider_left = 0.2f, slider_right = 4.6f;
  int step_percent = 10;
  // Larger text: every label under these objects drawn this many times its size.
  float larger_text_scale = 1.25f;
  std::vector<gw::ObjRef> text_roots;

  bool open = false;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;

  // The effects' and the music's loudness, 0..1, under their on/off switches.
  float sound_level() const { return sound_percent_ / 100.0f; }
  float music_level() const { return music_percent_ / 100.0f; }
  // Sets a row's value, stores it and applies it: percents for a slider, 0 or 1 for a switch.
  void set_row(OptionRow row, int value);
  int row_value(OptionRow row) const;
  // Draws the rows' values as the settings stand.
  void show_rows();
  // The larger-text choice over every label under text_roots and the panel.
  void apply_text_size(bool larger);

 private:
  int sound_percent_ = 100, music_percent_ = 100;
  int dragging_ = -1;  // the slider row a finger drags, or -1
  std::map<const gw::TextMesh*, float> base_sizes_;
  friend bool control_options(GameFrontend& g);
};

// The panel's frame step: opens it on its buttons' taps; while it is open, takes every tap, the
// arrows' changes of its rows and the Back key. True while it is open (or was, this frame).
bool control_options(GameFrontend& g);
bool options_open(const GameFrontend& g);
// Whether the highlighted button is a row of the open panel, which the arrows left and right
// change instead of moving the highlight.
bool options_row_takes_arrows(const GameFrontend& g, const gw::GameObject* focused);

}  // namespace game
