#include "frontend/menu_focus.h"

#include <algorithm>
#include <cmath>

#include "frontend/game_frontend.h"
#include "frontend/options_panel.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace game {

namespace {

constexpr float kPointerDepth = 25;  // the plane the frame step tracks the pointer on
// The bottom strip of the screen (a share of its height) where a tap closes a side panel.
constexpr float kStripTop = 0.175f;
// The highlight's bars and their gap to the button's edge, as shares of the window's shorter
// side (5 and 7 pixels at 540 wide), so they look the same at every window size.
constexpr float kBarShare = 0.0093f;
constexpr float kPadShare = 0.013f;
constexpr float kNearer = 0.97f;  // the highlight stands just in front of its button

// A place the highlight can go: a button, a tap label, or the bottom strip (no object).
struct Target {
  gw::ObjRef button;
  gw::Vec2 centre;     // screen pixels, y up
  gw::Vec2 half_size;  // screen pixels
  float depth = 1;     // along the camera's view
  bool label = false;  // a tap label: the press goes where no button is
};

bool shown(const gw::ObjRef& o) { return o && o->active_in_hierarchy(); }

// Half the extent of a collider in its object's own x and y.
gw::Vec2 local_half_extent(const gw::Collider& c) {
  switch (c.shape()) {
    case gw::ColliderShape::Box: {
      const gw::Vec3 s = static_cast<const gw::BoxCollider&>(c).size;
      return {s.x * 0.5f, s.y * 0.5f};
    }
    case gw::ColliderShape::Sphere: {
      float r = static_cast<const gw::SphereCollider&>(c).radius;
      return {r, r};
    }
    case gw::ColliderShape::Capsule: {
      const auto& k = static_cast<const gw::CapsuleCollider&>(c);
      return {k.radius, std::max(k.radius, k.height * 0.5f)};
    }
  }
  return {0.5f, 0.5f};
}

// The buttons under `root` whose centre is on screen, each once; nothing under `skip` (an object
// with colliders of its own that is no button).
void add_buttons(gw::GameObject* root, const gw::Camera& camera, int w, int h,
                 std::vector<Target>* out, const gw::GameObject* skip = nullptr) {
  for (gw::Collider* c : root->get_components_in_children<gw::Collider>()) {
    gw::GameObject* o = &c->object();
    if (!out->empty() && out->back().button == o) continue;  // a second collider of one button
    if (skip && (o == skip || o->is_descendant_of(skip))) continue;
    const gw::Transform& t = o->transform();
    const gw::Vec2 e = local_half_extent(*c);
    gw::Vec3 mid = camera.world_to_screen_point(t.transform_point(c->center));
    if (mid.z <= 0 || mid.x < 0 || mid.x > w || mid.y < 0 || mid.y > h) continue;
    // The screen box of the collider's face.
    gw::Vec2 lo{mid.x, mid.y}, hi{mid.x, mid.y};
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f}) {
        gw::Vec3 p = camera.world_to_screen_point(
            t.transform_point(c->center + gw::Vec3{sx * e.x, sy * e.y, 0}));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      }
    out->push_back({o, {mid.x, mid.y}, {(hi.x - lo.x) * 0.5f, (hi.y - lo.y) * 0.5f}, mid.z});
  }
}

// Roughly the box a text mesh's letters fill, in its object's own x and y: letters about 0.55 of
// their size wide and lines 1.2 high; `shift` is the box centre's offset along x (left- or
// right-aligned text does not centre on its object).
gw::Vec2 text_half_extent(const gw::TextMesh& t, float* shift) {
  float width = 0, line = 0, height = 0;
  for (const gw::TextRun& run : gw::parse_rich_text(t.text, t.color, t.font_size)) {
    const float px = t.font_size * (run.size > 0 ? run.size : 1.0f);
    for (char ch : run.text) {
      if (ch == '\n') {
        height += px * 1.2f;
        line = 0;
        continue;
      }
      if ((static_cast<unsigned char>(ch) & 0xC0) == 0x80) continue;  // inside a UTF-8 letter
      line += px * 0.55f;
      width = std::max(width, line);
    }
  }
  height += t.font_size * 1.2f;
  const float world = t.character_size / 10.0f;
  *shift = t.alignment == gw::TextAlign::Left    ? width * 0.5f * world
           : t.alignment == gw::TextAlign::Right ? -width * 0.5f * world
                                                 : 0;
  return {width * 0.5f * world, height * 0.5f * world * t.line_spacing};
}

// The shown tap labels under `root`.
void add_labels(const MenuFocus& f, gw::GameObject* root, const gw::Camera& camera, int w, int h,
                std::vector<Target>* out) {
  for (const gw::ObjRef& label : f.tap_labels) {
    if (!label || !label->active_in_hierarchy() || !label->is_descendant_of(root)) continue;
    const gw::TextMesh* text = label->get_component_in_children<gw::TextMesh>();
    if (!text) continue;
    float shift = 0;
    const gw::Vec2 e = text_half_extent(*text, &shift);
    const gw::Transform& t = text->object().transform();
    gw::Vec3 mid = camera.world_to_screen_point(t.transform_point({shift, 0, 0}));
    if (mid.z <= 0 || mid.x < 0 || mid.x > w || mid.y < 0 || mid.y > h) continue;
    gw::Vec3 corner = camera.world_to_screen_point(t.transform_point({shift + e.x, e.y, 0}));
    gw::Vec2 half{std::fabs(corner.x - mid.x), std::fabs(corner.y - mid.y)};
    out->push_back({label, {mid.x, mid.y}, half, mid.z, true});
  }
}

// Everything a player can press right now: the leaderboard screen alone while it shows, else the
// quit dialog alone while it is open, else the
// promotion overlay alone, else the pause panel alone, else the menus (without the shop's turning
// preview), the extra-life offer and the ride display's pause button; with each, its tap labels.
// With a side panel of the title open, the bottom strip that closes it.
std::vector<Target> targets_now(GameFrontend& g, const MenuFocus& f, const gw::Camera& camera) {
  const gw::Input& in = g.input();
  const int w = in.screen_width(), h = in.screen_height();
  std::vector<Target> out;
  // The shop's preview is a whole bike, colliders and all, that only turns under a finger.
  const gw::GameObject* preview = g.shop.player_model.get();
  auto add = [&](const gw::ObjRef& root) {
    if (!shown(root)) return;
    add_buttons(root.get(), camera, w, h, &out, preview);
    add_labels(f, root.get(), camera, w, h, &out);
  };
  if (g.leaderboard_on_screen()) {
    add(g.board_screen);
  } else if (shown(g.Queting)) {
    add(g.Queting);
  } else if (shown(g.btn_gw2_promo)) {
    add(g.btn_gw2_promo);
  } else if (const OptionsPanel* o = g.object().get_component<OptionsPanel>();
             o && o->open && shown(o->panel)) {
    add(o->panel);
  } else if (g.pause && shown(g._pause)) {
    add(g._pause);
  } else {
    add(g.menu);
    add(g.life4late_GO);
    gw::GameObject* display = g.skelet_counter ? g.skelet_counter->parent() : nullptr;
    if (display && display->active_in_hierarchy()) add_buttons(display, camera, w, h, &out);
    if (g.side_panel_open()) {
      float strip = kStripTop * h;
      out.push_back({nullptr, {w * 0.5f, strip * 0.5f}, {w * 0.46f, strip * 0.4f}, 0});
    }
  }
  return out;
}

int index_of(const MenuFocus& f, const std::vector<Target>& targets) {
  for (size_t i = 0; i < targets.size(); ++i) {
    if (f.strip_focused ? !targets[i].button : targets[i].button == f.focused)
      return static_cast<int>(i);
  }
  return -1;
}

FocusStep step_pressed(const gw::Input& in) {
  if (in.key_down(gw::keys::kUp)) return FocusStep::Up;
  if (in.key_down(gw::keys::kDown)) return FocusStep::Down;
  if (in.key_down(gw::keys::kLeft)) return FocusStep::Left;
  if (in.key_down(gw::keys::kRight)) return FocusStep::Right;
  if (in.key_down(gw::keys::kTab)) return FocusStep::Next;
  if (in.key_down(gw::keys::kBackTab)) return FocusStep::Previous;
  return FocusStep::None;
}

int choose(FocusStep step, int current, const std::vector<Target>& targets, const gw::Input& in) {
  std::vector<gw::Vec2> points;
  for (const Target& t : targets) points.push_back(t.centre);
  if (points.empty()) return -1;
  if (step == FocusStep::Next || step == FocusStep::Previous) {
    std::vector<int> order = reading_order(points, in.screen_height() * 0.03f);
    if (step == FocusStep::Previous) std::reverse(order.begin(), order.end());
    auto at = std::find(order.begin(), order.end(), current);
    if (at == order.end() || ++at == order.end()) return order.front();
    return *at;
  }
  if (current >= 0) {
    int next = nearest_in_direction(points[current], step, points, current);
    return next >= 0 ? next : current;
  }
  // A first press starts from the middle of the screen, at the nearest button if none lies
  // that way.
  const gw::Vec2 middle{in.screen_width() * 0.5f, in.screen_height() * 0.5f};
  int next = nearest_in_direction(middle, step, points, -1);
  if (next >= 0) return next;
  float best = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const gw::Vec2 d2 = points[i] - middle;
    float d = std::sqrt(d2.x * d2.x + d2.y * d2.y);
    if (next < 0 || d < best) next = static_cast<int>(i), best = d;
  }
  return next;
}

// Moves the pointer without it counting as the player's motion, and tells the frame step's
// pointer tracking, so that the shop does not read the jump as a drag.
void put_pointer(GameFrontend& g, const gw::Camera& camera, gw::Vec2 at) {
  g.input().warp_pointer(at);
  g.OldCMP = camera.screen_to_world_point({at.x, at.y, kPointerDepth});
}

// A highlighted row of the shop's list scrolls whole into the list's window; pressed, the list
// stands there at once, so the press lands on the row where the player sees it rather than on
// the header or the back strip over it.
void follow_shop_row(GameFrontend& g, const gw::Camera& camera, bool pressed, Target* row) {
  g.shop_scroll_to_row(row->button.get());
  if (!pressed) return;
  g.shop_settle_list();
  std::vector<Target> moved;
  add_buttons(row->button.get(), camera, g.input().screen_width(), g.input().screen_height(),
              &moved);
  if (!moved.empty() && moved.front().button == row->button) *row = moved.front();
}

void hide_frame(MenuFocus& f) {
  if (f.frame && f.frame->active_self()) f.frame->set_active(false);
}

// The highlight around `t`: four bars square to the screen just in front of the button.
void place_frame(MenuFocus& f, const gw::Camera& camera, const gw::Input& in, const Target& t) {
  if (!f.frame) return;
  const float depth = t.depth > 0 ? t.depth * kNearer : 5.0f;
  auto world = [&](float x, float y) { return camera.screen_to_world_point({x, y, depth}); };
  const gw::Vec3 centre = world(t.centre.x, t.centre.y);
  const float per_pixel = gw::distance(world(t.centre.x + 1, t.centre.y), centre);
  const float shorter = static_cast<float>(std::min(in.screen_width(), in.screen_height()));
  const float bar = std::max(2.0f, kBarShare * shorter) * per_pixel;
  const float pad = kPadShare * shorter;
  const float half_w = (t.half_size.x + pad) * per_pixel + bar * 0.5f;
  const float half_h = (t.half_size.y + pad) * per_pixel + bar * 0.5f;
  gw::GameObject& frame = *f.frame;
  frame.transform().set_position(centre);
  frame.transform().set_rotation(camera.transform().rotation());
  struct Bar {
    const char* name;
    gw::Vec3 at, scale;
  };
  const Bar bars[] = {
      {"top", {0, half_h, 0}, {2 * half_w + bar, bar, 1}},
      {"bottom", {0, -half_h, 0}, {2 * half_w + bar, bar, 1}},
      {"left", {-half_w, 0, 0}, {bar, 2 * half_h - bar, 1}},
      {"right", {half_w, 0, 0}, {bar, 2 * half_h - bar, 1}},
  };
  for (const Bar& b : bars) {
    if (gw::GameObject* o = frame.find_child(b.name)) {
      o->transform().set_local_position(b.at);
      o->transform().set_local_scale(b.scale);
    }
  }
  if (!frame.active_self()) frame.set_active(true);
}

}  // namespace

void MenuFocus::visit_fields(gw::FieldVisitor& v) {
  v.field("frame", frame);
  v.field("tap_labels", tap_labels);
  v.field("focused", focused);
  v.field("strip_focused", strip_focused);
}

void control_menu_focus(GameFrontend& g) {
  MenuFocus* f = g.object().get_component<MenuFocus>();
  if (!f) return;
  gw::Input& in = g.input();
  gw::Camera* camera = gw::main_camera(g.scene());
  if (in.pointer_moved()) {  // the player's own pointer: the highlight goes away
    f->pointer_lent = false;
    f->drop();
  }
  // Once the press made through a button is over, the pointer goes back to the player's place;
  // a row of the shop's list takes its tap as it is let go, so there it stays for the release.
  const bool release_on_row = in.button_up(0) && g.shop_list_row(f->focused.get());
  if (f->pointer_lent && !in.button_held(0) && !release_on_row) {
    f->pointer_lent = false;
    if (camera) put_pointer(g, *camera, f->players_pointer);
  }
  FocusStep step = step_pressed(in);
  // Left and right change a highlighted row of the options panel, which keeps the highlight.
  if ((step == FocusStep::Left || step == FocusStep::Right) &&
      options_row_takes_arrows(g, f->focused.get()))
    step = FocusStep::None;
  if ((!f->has_focus() && step == FocusStep::None) || !camera) {
    f->drop();
    hide_frame(*f);
    return;
  }
  const std::vector<Target> targets = targets_now(g, *f, *camera);
  int current = f->has_focus() ? index_of(*f, targets) : -1;
  if (step != FocusStep::None) current = choose(step, current, targets, in);
  if (current < 0) {  // nothing to highlight, or the highlighted button went away
    f->drop();
    hide_frame(*f);
    return;
  }
  Target t = targets[current];
  f->focused = t.button;
  f->strip_focused = !t.button;
  const bool confirm = in.key_down(gw::keys::kConfirm);
  if (g.shop_panel_open() && g.shop_list_row(t.button.get()))
    follow_shop_row(g, *camera, confirm, &t);
  if (confirm) {
    if (!f->pointer_lent) f->players_pointer = in.pointer_position();
    f->pointer_lent = true;
    gw::Vec2 at = t.centre;
    // A label's tap stands just right of the middle when it is centred: a tap on the left half at
    // the start line would mean "from the first zone".
    const float middle = in.screen_width() * 0.5f;
    if (t.label && at.x >= middle - 2 && at.x < middle + 2) at.x = middle + 2;
    put_pointer(g, *camera, at);
  }
  place_frame(*f, *camera, in, t);
}

}  // namespace game
