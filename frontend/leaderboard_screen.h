// The leaderboard screen of a game service whose board lives inside the game's window: the game
// draws it over the menus while the service says it shows. A title, which board it is, the best
// ten with rank, name, score and the rider each used (its name and a mark in its colour), the
// player's own row highlighted (below the ten when it ranks lower), a loading line while a page is
// on its way and the service's problem line when the shared board is out of reach. Back (its
// button, Escape or Backspace, the pad's B) closes it; the name button opens a field where the
// player writes a new name of 1 to 20 letters: Enter saves, Escape cancels. The service keeps the
// page and the name; this screen only shows them and passes the player's asks on. Headless runs
// and services that draw their own screen have none of it.
#pragma once

#include <string>
#include <vector>

#include "core/game_ref.h"
#include "frontend/name_entry.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace gw {
class DrawnBoard;
struct BoardRow;
}  // namespace gw

namespace game {

class GameFrontend;

class LeaderboardScreen : public gw::Component {
  GW_COMPONENT(LeaderboardScreen)
 public:
  // Designer values.
  GameRef G;                     // the controller: its skins, its sound, its keyboard highlight
  gw::ObjRef screen;             // everything shown; inactive while the board is closed
  gw::ObjRef board_label;        // text: which board this is
  gw::ObjRef status;             // text: loading, the problem, or an empty board
  std::vector<gw::ObjRef> rows;  // the best ten, best first
  gw::ObjRef own_row;            // the player's row when it ranks below them
  // Each row has the texts "rank", "name", "skin" and "score", the rider's mark "mark" and its
  // rim "mark_rim" tinted in the rider's colours, and "own", the highlight shown on the player's
  // own row.
  gw::ObjRef back_button;
  gw::ObjRef rename_button;
  gw::ObjRef player_name;  // text on the name button
  gw::ObjRef editor;       // the name field's panel, shown while a name is written
  gw::ObjRef name_field;   // text: the name being written
  gw::ObjRef name_count;   // text: its letters out of the most a name has
  gw::ObjRef name_hint;    // text: what to do, or why a name was refused
  gw::ObjRef save_button, cancel_button;
  // The riders' mark colours, in the shop's order; a rider the game does not know has no mark.
  std::vector<gw::Color> skin_colors, skin_rims;
  // How far a row's name stands above the row's middle while the rider's name is under it; a row
  // without a rider's name has its name in the middle.
  float name_rise = 0.18f;
  // Names shrink to keep clear of what stands beside them: a row's name, the name button's and
  // the name field's text each keep their size (character size; 0: as built) while no wider than
  // that many letters of average width, and get smaller when wider.
  float row_name_size = 0, button_name_size = 0, field_size = 0;
  int row_name_fit = 20, button_name_fit = 17, field_fit = 26;
  gw::Color count_ok{0.96f, 0.93f, 0.84f, 0.7f};
  gw::Color count_over{1.0f, 0.30f, 0.22f, 1};

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;
  // A screen that goes while a name is written stops asking for text.
  void on_disabled() override;

  // A name is being written: the screen takes every key.
  bool typing() const { return editing_; }
  const NameDraft& draft() const { return draft_; }

 private:
  void open();
  void close(gw::DrawnBoard& board);
  void close_screen();
  void browse(gw::DrawnBoard& board);
  void write_name(gw::DrawnBoard& board);
  void start_writing(gw::DrawnBoard& board);
  void stop_writing(bool keyboard);
  void save_name(gw::DrawnBoard& board);
  void show(const gw::DrawnBoard& board);
  void show_row(const gw::ObjRef& row, const gw::BoardRow* r, bool own);
  void show_editor();
  // The shop's index of the skin named `skin`, or -1.
  int skin_index(const std::string& skin) const;
  bool tapped(const gw::ObjRef& button);
  void click();
  // The keyboard highlight: on `button` when the keys have it (or `always`), so a player who
  // came by keys goes on by keys.
  void lend_focus(const gw::ObjRef& button, bool always);
  bool keys_in_use() const;

  bool open_ = false;
  bool editing_ = false;
  NameDraft draft_;
  std::string refusal_;  // why the last name was not taken
};

}  // namespace game
