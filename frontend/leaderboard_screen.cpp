/*
 * Follows the game service's drawn board frame by frame: the screen opens when the board starts
 * showing and closes when it stops. While open it is either browsing or writing a name, and
 * editing_ tells which; input is handled first, then show() brings the texts, rows and marks up to
 * date from the board's page. A new name lives in draft_ until the board accepts it, and a refusal
 * leaves the editor open. Keyboard text input is wanted only while a name is written, so the ways
 * out of the editor switch it off.
 */
#include "frontend/leaderboard_screen.h"

#include <algorithm>
#include <cctype>

#include "frontend/game_frontend.h"
#include "frontend/menu_focus.h"
#include "frontend/menu_objects.h"
#include "platform/game_service.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace game {

namespace {

constexpr float kTapReach = 100;     // as far as the menus' tap test reaches
constexpr int kMaxLineLetters = 56;  // a board's label or problem line, as the screen shows it

// show() runs on each open frame, so the helpers here compare first and touch an object only when
// something differs.
void write(gw::GameObject* o, const std::string& text) {
  gw::TextMesh* t = text_on(o);
  if (t && t->text != text) t->text = text;
}
void write(const gw::ObjRef& o, const std::string& text) { write(o.get(), text); }

void show_if(gw::GameObject* o, bool on) {
  if (o && o->active_self() != on) o->set_active(on);
}

// Shows a mark in colour `c`, or hides it.
void tint(gw::GameObject* mark, bool shown, gw::Color c) {
  show_if(mark, shown);
  auto* r = mark && shown ? mark->get_component<gw::Renderer>() : nullptr;
  if (r && !(r->material().main_color() == c)) r->material().set_main_color(c);
}

// Writes a name at `size` (a text's character size; 0 keeps it), smaller when it is wider than
// `fit` letters of average width, so that it keeps within the room it has.
void write_fitted(gw::GameObject* o, const std::string& text, float size, int fit) {
  write(o, text);
  gw::TextMesh* t = text_on(o);
  if (!t || size <= 0) return;
  const float width = width_in_letters(text);
  // Worked out from the given size and not from the current one, so repeated frames do not shrink
  // the name further. At size 2 with room for 10 letters, a name 16 letters wide gets 2 * 10 / 16
  // = 1.25.
  const float fitted = width > fit ? size * static_cast<float>(fit) / width : size;
  if (t->character_size != fitted) t->character_size = fitted;
}

std::string upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes beyond ASCII can have.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void LeaderboardScreen::visit_fields(gw::FieldVisitor& v) {
  v.field("G", G);
  v.field("screen", screen);
  v.field("board_label", board_label);
  v.field("status", status);
  v.field("rows", rows);
  v.field("own_row", own_row);
  v.field("back_button", back_button);
  v.field("rename_button", rename_button);
  v.field("player_name", player_name);
  v.field("editor", editor);
  v.field("name_field", name_field);
  v.field("name_count", name_count);
  v.field("name_hint", name_hint);
  v.field("save_button", save_button);
  v.field("cancel_button", cancel_button);
  v.field("skin_colors", skin_colors);
  v.field("skin_rims", skin_rims);
  v.field("name_rise", name_rise);
  v.field("row_name_size", row_name_size);
  v.field("button_name_size", button_name_size);
  v.field("field_size", field_size);
  v.field("row_name_fit", row_name_fit, {1, 64});
  v.field("button_name_fit", button_name_fit, {1, 64});
  v.field("field_fit", field_fit, {1, 64});
  v.field("count_ok", count_ok);
  v.field("count_over", count_over);
}

void LeaderboardScreen::on_first_run() {
  // on_frame() hides the screen only when leaving the open state, so a screen that starts out
  // visible has to be hidden here.
  if (screen) screen->set_active(false);
}

void LeaderboardScreen::on_frame() {
  gw::DrawnBoard* board = game_service().drawn_board();
  if (!board || !board->showing()) {
    // The board can also stop showing without close(); the screen then goes down with no click and
    // no move of the highlight.
    if (open_) close_screen();
    return;
  }
  // The tap or key that opened the board is the menu's: the screen answers from the next frame.
  if (!open_)
    open();
  else if (editing_)
    write_name(*board);
  else
    browse(*board);
  // Asked again because browse() may just have closed the screen, which must not be drawn once
  // more.
  if (open_) show(*board);
}

// With no more frames to end the editing, the text input would stay on. The draft is given up, but
// open_ stays as it is, so a board still showing is browsed again once the component is enabled.
void LeaderboardScreen::on_disabled() {
  if (!editing_) return;
  editing_ = false;
  input().want_text(false);
  show_if(editor.get(), false);
}

void LeaderboardScreen::open() {
  open_ = true;
  editing_ = false;
  refusal_.clear();
  show_if(screen.get(), true);
  show_if(editor.get(), false);
  // Moves the highlight only if the player already has one; a player on the pointer gets none.
  lend_focus(back_button, false);
}

void LeaderboardScreen::close(gw::DrawnBoard& board) {
  click();
  // Asked while the back button is still on screen, so that hiding it cannot affect the answer.
  const bool keys = keys_in_use();
  board.close();
  close_screen();
  // A player on the keys finds the highlight back on the button that opened the board.
  if (auto* g = dynamic_cast<GameFrontend*>(G.get()); g && keys)
    lend_focus(g->btns.btn_rating, true);
}

void LeaderboardScreen::close_screen() {
  open_ = false;
  editing_ = false;
  // Done even when no name is being written, since the board may go away in the middle of editing.
  input().want_text(false);
  show_if(editor.get(), false);
  show_if(screen.get(), false);
}

void LeaderboardScreen::browse(gw::DrawnBoard& board) {
  gw::Input& in = input();
  // The erase key means back only here; while a name is written it removes from the draft instead.
  if (in.key_down(gw::keys::kEscape) || in.key_down(gw::keys::kErase) || tapped(back_button)) {
    close(board);
    return;
  }
  if (tapped(rename_button)) start_writing(board);
}

void LeaderboardScreen::start_writing(gw::DrawnBoard& board) {
  click();
  editing_ = true;
  // The draft begins with the present name, so the player edits it and need not type it anew.
  draft_.start(board.player_name());
  refusal_.clear();
  input().want_text(true);
  show_if(editor.get(), true);
  // The keys write now: the highlight steps aside until the name is saved or given up.
  if (GameCore* g = G.get())
    if (auto* f = g->object().get_component<MenuFocus>()) {
      f->drop();
      show_if(f->frame.get(), false);
    }
}

void LeaderboardScreen::write_name(gw::DrawnBoard& board) {
  gw::Input& in = input();
  // Typed text goes in before the keys are looked at, so a letter arriving in the same frame as
  // the confirm key is part of the saved name.
  draft_.type(in.typed_text());
  if (in.key_down(gw::keys::kErase)) draft_.erase();
  // The confirm key taps where the pointer is too: that tap is the key's, not a press of a button
  // under the pointer.
  if (in.key_down(gw::keys::kConfirm)) {
    save_name(board);
    return;
  }
  if (in.key_down(gw::keys::kEscape)) {
    click();
    // Leaving by key puts the highlight back on the rename button; the cancel button passes false
    // and leaves it dropped.
    stop_writing(true);
    return;
  }
  if (tapped(cancel_button)) {
    click();
    stop_writing(false);
  } else if (tapped(save_button)) {
    save_name(board);
  }
}

// A refused name keeps the editor open with its draft untouched. The refusal stays in place of the
// hint while the player types on, until another save replaces it or the editing ends.
void LeaderboardScreen::save_name(gw::DrawnBoard& board) {
  const std::string name = draft_.name();
  if (!NameDraft::acceptable(name)) {
    refusal_ = NameDraft::letters_of(name) < NameDraft::kMinLetters
                   ? "A NAME NEEDS A LETTER AT LEAST"
                   : "AT MOST " + std::to_string(NameDraft::kMaxLetters) + " LETTERS";
    return;
  }
  if (!board.rename_player(name)) {
    refusal_ = "THE BOARD DID NOT TAKE THIS NAME";
    return;
  }
  click();
  // Both the confirm key and the save button lead here, so the key's state in this same frame
  // tells which one it was.
  stop_writing(input().key_down(gw::keys::kConfirm));
}

void LeaderboardScreen::stop_writing(bool keyboard) {
  editing_ = false;
  refusal_.clear();
  input().want_text(false);
  show_if(editor.get(), false);
  if (keyboard) lend_focus(rename_button, true);
}

void LeaderboardScreen::show(const gw::DrawnBoard& board) {
  const gw::BoardPage& page = board.page();
  write(board_label, "BOARD: " + shown_letters(page.board_label, kMaxLineLetters));
  bool own_in_top = false;
  // Runs over the screen's rows, not the page's entries: with 10 rows and 4 entries, the last 6
  // get null and are hidden.
  for (size_t i = 0; i < rows.size(); ++i) {
    const gw::BoardRow* r = i < page.top.size() ? &page.top[i] : nullptr;
    const bool own = r && page.has_own && r->user_id == page.own.user_id;
    own_in_top = own_in_top || own;
    show_row(rows[i], r, own);
  }
  // The separate row appears only when no row above shows the player. With 10 rows and a page of
  // 20, a player listed 12th still gets it, as only the rows drawn count.
  show_row(own_row, page.has_own && !own_in_top ? &page.own : nullptr, true);

  std::string line;
  // The order matters: an empty page counts as a board without scores only once loading is over
  // and the board was reached.
  if (board.loading())
    line = "LOADING...";
  else if (!page.reachable)
    line = page.problem.empty() ? "THE SHARED BOARD IS OUT OF REACH"
                                : shown_letters(page.problem, kMaxLineLetters);
  else if (page.top.empty())
    line = "NO SCORES YET: RIDE TO BE THE FIRST";
  write(status, line);
  write_fitted(player_name.get(), shown_letters(board.player_name(), NameDraft::kMaxLetters),
               button_name_size, button_name_fit);
  if (editing_) show_editor();
}

void LeaderboardScreen::show_row(const gw::ObjRef& row, const gw::BoardRow* r, bool own) {
  if (!row) return;
  show_if(row.get(), r != nullptr);
  if (!r) return;
  write(row->find_child("rank"), std::to_string(r->rank));
  const std::string skin_name = upper(shown_letters(r->skin, NameDraft::kMaxLetters));
  write(row->find_child("skin"), skin_name);
  if (gw::GameObject* name = row->find_child("name")) {
    write_fitted(name, shown_letters(r->name, NameDraft::kMaxLetters), row_name_size, row_name_fit);
    gw::Vec3 at = name->transform().local_position();
    // The name sits at height 0 when there is no skin text to share the row with, and at name_rise
    // otherwise.
    const float y = skin_name.empty() ? 0.0f : name_rise;
    if (at.y != y) name->transform().set_local_position({at.x, y, at.z});
  }
  write(row->find_child("score"), std::to_string(r->score));
  show_if(row->find_child("own"), own);
  // The rider's mark in its colours; none for a rider this game does not know.
  const int skin = skin_index(r->skin);
  // Both lists must cover the index, which also guards the lookups below. With 6 colours and 5
  // rims, skin 5 gets neither mark nor rim.
  const bool marked = skin >= 0 && skin < static_cast<int>(skin_colors.size()) &&
                      skin < static_cast<int>(skin_rims.size());
  tint(row->find_child("mark"), marked, marked ? skin_colors[skin] : gw::Color{});
  tint(row->find_child("mark_rim"), marked, marked ? skin_rims[skin] : gw::Color{});
}

void LeaderboardScreen::show_editor() {
  // The underscore stands for the cursor and is measured with the draft, so the two together keep
  // within the field.
  write_fitted(name_field.get(), draft_.text() + "_", field_size, field_fit);
  const int letters = draft_.letters();
  write(name_count, std::to_string(letters) + "/" + std::to_string(NameDraft::kMaxLetters));
  if (gw::TextMesh* t = text_on(name_count))
    t->color = letters > NameDraft::kMaxLetters ? count_over : count_ok;
  write(name_hint, refusal_.empty() ? "ENTER SAVES, ESCAPE CANCELS" : refusal_);
}

// The result is a position in the shop's skin list and picks from skin_colors and skin_rims, so
// those two must keep the shop's order. An unknown or empty name, or no shop, gives -1.
int LeaderboardScreen::skin_index(const std::string& skin) const {
  const GameShop* g = shop_game(G);
  if (!g || skin.empty()) return -1;
  const auto& skins = g->shop.skin;
  for (size_t i = 0; i < skins.size(); ++i)
    if (skins[i].name == skin) return static_cast<int>(i);
  return -1;
}

bool LeaderboardScreen::tapped(const gw::ObjRef& button) {
  gw::Input& in = input();
  // Buttons of a hidden editor or screen are inactive in the hierarchy and so take no taps.
  if (!in.button_down(0) || !button || !button->active_in_hierarchy()) return false;
  auto* collider = button->get_component<gw::Collider>();
  gw::Camera* camera = gw::main_camera(scene());
  if (!collider || !camera) return false;
  gw::Ray ray = camera->screen_point_to_ray(in.pointer_position());
  // The ray is tested against this button's collider alone, so what else lies along it does not
  // matter.
  return physics().raycast_collider(*collider, ray, kTapReach, nullptr);
}

void LeaderboardScreen::click() {
  if (GameShop* g = shop_game(G)) g->click();
}

// With `always` the highlight is placed even if the player has none at the moment; without it,
// only a highlight already in use is moved.
void LeaderboardScreen::lend_focus(const gw::ObjRef& button, bool always) {
  GameCore* g = G.get();
  auto* f = g ? g->object().get_component<MenuFocus>() : nullptr;
  if (!f || !button || !(always || f->has_focus())) return;
  f->focused = button;
  f->strip_focused = false;
}

bool LeaderboardScreen::keys_in_use() const {
  GameCore* g = G.get();
  auto* f = g ? g->object().get_component<MenuFocus>() : nullptr;
  return f && f->has_focus();
}

}  // namespace game
