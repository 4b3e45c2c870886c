/*
 * Runs the options panel: control_options turns taps, drags and arrow keys into set_row calls, and
 * set_row stores the value, applies it and redraws the rows. The two volumes are kept in the
 * component, loaded at the first run and written through on each change, while the switches are
 * read back from the settings or the application. control_options first handles opening and
 * closing, then a drag already under way, then new taps, then the arrows.
 */
#include "frontend/options_panel.h"

#include <algorithm>
#include <string>

#include "core/stored_settings.h"
#include "frontend/game_frontend.h"
#include "frontend/menu_focus.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace game {

namespace {

bool is_slider(OptionRow row) {
  return row == OptionRow::SoundVolume || row == OptionRow::MusicVolume;
}

// A row's index in rows is its OptionRow value, so the list must keep the enum's order.
OptionRow row_at(size_t i) { return static_cast<OptionRow>(i); }

// The pointer's place along `row`, in the row's own x, on the plane the row stands in.
float pointer_local_x(const gw::GameObject& row, const gw::Camera& camera, gw::Vec2 pointer) {
  // The row's own screen depth goes back into the conversion, so the pointer lands at the row's
  // distance from the camera.
  const gw::Vec3 at = camera.world_to_screen_point(row.transform().position());
  const gw::Vec3 world = camera.screen_to_world_point({pointer.x, pointer.y, at.z});
  return row.transform().inverse_transform_point(world).x;
}

}  // namespace

void OptionsPanel::visit_fields(gw::FieldVisitor& v) {
  v.field("panel", panel);
  v.field("title_button", title_button);
  v.field("pause_button", pause_button);
  v.field("back_button", back_button);
  v.field("rows", rows);
  v.field("slider_left", slider_left);
  v.field("slider_right", slider_right);
  v.field("step_percent", step_percent, {1, 100});
  v.field("larger_text_scale", larger_text_scale);
  v.field("text_roots", text_roots);
  v.field("open", open);
}

void OptionsPanel::on_first_run() {
  // Loaded before show_rows below, which draws the volumes from these copies.
  sound_percent_ = stored::volume_percent(settings(), stored::kSoundVolume);
  music_percent_ = stored::volume_percent(settings(), stored::kMusicVolume);
  // Only an ask for full screen goes out at launch: a window opened full by --fullscreen stays.
  if (stored::switch_set(settings(), stored::kFullscreen)) app().request_fullscreen(true);
  apply_text_size(stored::switch_set(settings(), stored::kLargerText));
  if (panel) panel->set_active(open);
  show_rows();
}

int OptionsPanel::row_value(OptionRow row) const {
  const gw::SettingsStore& s = settings();
  switch (row) {
    case OptionRow::SoundVolume:
      return sound_percent_;
    case OptionRow::MusicVolume:
      return music_percent_;
    case OptionRow::FullScreen:
      // Read from the application and not from the stored switch, so the row shows the window as
      // it is, even when something other than this panel changed it.
      return app().fullscreen() ? 1 : 0;
    case OptionRow::PauseOnFocusLoss:
      return stored::pause_on_focus_loss(s) ? 1 : 0;
    case OptionRow::ReduceFlashes:
      // The setting stores whether shaking is on and the row asks for less of it, so the value is
      // inverted here and again in set_row.
      return stored::screen_shake_on(s) ? 0 : 1;
    case OptionRow::LargerText:
      return stored::switch_set(s, stored::kLargerText) ? 1 : 0;
    case OptionRow::Count:
      break;
  }
  return 0;
}

void OptionsPanel::set_row(OptionRow row, int value) {
  gw::SettingsStore& s = settings();
  const bool on = value != 0;
  switch (row) {
    case OptionRow::SoundVolume:
      // The clamp lets callers pass value plus or minus a step unchecked: 95 + 10 is stored as
      // 100, and 5 - 10 as 0.
      sound_percent_ = std::clamp(value, 0, 100);
      stored::save_volume_percent(s, stored::kSoundVolume, sound_percent_);
      break;
    case OptionRow::MusicVolume:
      music_percent_ = std::clamp(value, 0, 100);
      stored::save_volume_percent(s, stored::kMusicVolume, music_percent_);
      break;
    case OptionRow::FullScreen:
      stored::save_switch(s, stored::kFullscreen, on);
      app().request_fullscreen(on);
      break;
    case OptionRow::PauseOnFocusLoss:
      stored::save_switch(s, stored::kPauseOnFocusLoss, on);
      break;
    case OptionRow::ReduceFlashes:
      stored::save_switch(s, stored::kScreenShake, !on);
      break;
    case OptionRow::LargerText:
      stored::save_switch(s, stored::kLargerText, on);
      apply_text_size(on);
      break;
    case OptionRow::Count:
      break;
  }
  show_rows();
}

void OptionsPanel::show_rows() {
  // Both bounds are needed: the list may hold fewer rows than the enum, and entries beyond it have
  // no option to show.
  for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(OptionRow::Count); ++i) {
    gw::GameObject* row = rows[i].get();
    if (!row) continue;
    const OptionRow which = row_at(i);
    const int value = row_value(which);
    if (gw::GameObject* shown = row->find_child("value"))
      if (auto* text = shown->get_component<gw::TextMesh>())
        text->text = is_slider(which) ? std::to_string(value) + "%" : value ? "ON" : "OFF";
    if (gw::GameObject* fill = row->find_child("fill")) {
      const gw::Vec3 s = fill->transform().local_scale();
      // Only x carries the level, 40 percent giving 0.4; the floor keeps the scale above zero when
      // the slider is silent.
      fill->transform().set_local_scale({std::max(value / 100.0f, 0.001f), s.y, s.z});
    }
  }
}

void OptionsPanel::apply_text_size(bool larger) {
  std::vector<gw::GameObject*> roots;
  for (const gw::ObjRef& r : text_roots)
    if (r) roots.push_back(r.get());
  if (panel) roots.push_back(panel.get());
  for (gw::GameObject* root : roots) {
    for (gw::TextMesh* t : root->get_components_in_children<gw::TextMesh>(true)) {
      // try_emplace records a label's size only the first time it is met, so repeated calls never
      // compound: at a scale of 1.25 a label of size 2 goes to 2.5, stays there if asked again,
      // and returns to 2. A label reached through two roots is likewise scaled once.
      auto base = base_sizes_.try_emplace(t, t->character_size).first->second;
      t->character_size = larger ? base * larger_text_scale : base;
    }
  }
}

bool options_open(const GameFrontend& g) {
  const OptionsPanel* o = g.object().get_component<OptionsPanel>();
  return o && o->open;
}

bool options_row_takes_arrows(const GameFrontend& g, const gw::GameObject* focused) {
  const OptionsPanel* o = g.object().get_component<OptionsPanel>();
  // Without the test on focused, a null highlight would match an unset entry in rows.
  if (!o || !o->open || !focused) return false;
  return std::any_of(o->rows.begin(), o->rows.end(),
                     [&](const gw::ObjRef& r) { return r.get() == focused; });
}

bool control_options(GameFrontend& g) {
  OptionsPanel* o = g.object().get_component<OptionsPanel>();
  if (!o) return false;
  gw::Input& in = g.input();
  if (!o->open) {
    // act is asked only in a frame with a tap. Opening returns at once, so the same tap isn't also
    // tried on the rows.
    if (!g.tapped() || !(g.act(o->pause_button) || g.act(o->title_button))) return false;
    o->open = true;
    o->dragging_ = -1;
    if (o->panel) o->panel->set_active(true);
    o->show_rows();
    g.click();
    return true;
  }
  if (in.key_down(gw::keys::kEscape) || (g.tapped() && g.act(o->back_button))) {
    o->open = false;
    // Forgets the drag, so a slider held while the panel closes doesn't go on moving when it opens
    // again.
    o->dragging_ = -1;
    if (o->panel) o->panel->set_active(false);
    if (MenuFocus* f = g.object().get_component<MenuFocus>()) f->drop();
    g.click();
    // Marks the closing tap or key as taken, as the end of the function does for a frame in which
    // the panel stays open.
    g.busy = true;
    return true;
  }
  gw::Camera* camera = gw::main_camera(g.scene());
  const float span = o->slider_right - o->slider_left;
  auto slide_to = [&](int i) {
    // A span of zero or less would make the division below meaningless, so the slider then stays
    // put.
    if (!camera || span <= 0) return;
    const float x = pointer_local_x(*o->rows[i], *camera, in.pointer_position());
    // With the bar from 0.2 to 4.6, x = 2.4 gives 2.2 / 4.4, a share of 0.5 and so 50 percent.
    // Beyond either end the clamp holds it at 0 or 100, and adding 0.5 rounds to the nearest
    // percent.
    const float share = std::clamp((x - o->slider_left) / span, 0.0f, 1.0f);
    o->set_row(row_at(i), static_cast<int>(share * 100 + 0.5f));
  };
  // A finger on a slider's bar moves it until let go.
  if (o->dragging_ >= 0) {
    // The index and the row are checked again each frame, as slide_to dereferences the row without
    // a test of its own.
    if (in.button_held(0) && o->dragging_ < static_cast<int>(o->rows.size()) &&
        o->rows[o->dragging_])
      slide_to(o->dragging_);
    else
      o->dragging_ = -1;
  }
  const int step = o->step_percent;
  if (g.tapped()) {
    const bool confirm_key = in.key_down(gw::keys::kConfirm);
    for (size_t i = 0; i < o->rows.size() && i < static_cast<size_t>(OptionRow::Count); ++i) {
      if (!g.act(o->rows[i])) continue;
      const OptionRow row = row_at(i);
      const int value = o->row_value(row);
      if (!is_slider(row)) {
        o->set_row(row, value ? 0 : 1);
      } else if (confirm_key || !camera) {
        // The confirm key gives no place along the bar, so the slider steps instead: 90 goes to
        // 100, and the next press to 0.
        o->set_row(row, value >= 100 ? 0 : value + step);
      } else {
        // The place decides: beside the bar steps the value, on the bar jumps to that point and
        // starts a drag, which the block above carries on from the next frame.
        const float x = pointer_local_x(*o->rows[i], *camera, in.pointer_position());
        if (x < o->slider_left)
          o->set_row(row, value - step);
        else if (x > o->slider_right)
          o->set_row(row, value + step);
        else {
          o->dragging_ = static_cast<int>(i);
          slide_to(o->dragging_);
        }
      }
      g.click();
    }
  }
  // The arrows left and right change the highlighted row.
  const bool left = in.key_down(gw::keys::kLeft), right = in.key_down(gw::keys::kRight);
  const MenuFocus* f = g.object().get_component<MenuFocus>();
  if ((left || right) && f && options_row_takes_arrows(g, f->focused.get())) {
    for (size_t i = 0; i < o->rows.size() && i < static_cast<size_t>(OptionRow::Count); ++i) {
      if (o->rows[i].get() != f->focused.get()) continue;
      const OptionRow row = row_at(i);
      const int value = o->row_value(row);
      // A slider at 50 goes to 60 or 40 with a step of 10 and stops at its ends without wrapping;
      // a switch flips with either arrow.
      o->set_row(row, is_slider(row) ? value + (right ? step : -step) : value ? 0 : 1);
      g.click();
    }
  }
  if (o->open) o->show_rows();  // full screen may have changed by F11
  g.busy = true;                // every other tap stays on the panel
  return true;
}

}  // namespace game
