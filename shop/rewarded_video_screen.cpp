#include "shop/rewarded_video_screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "bike/motobike.h"
#include "bike/shadow.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/rewarded_video.h"
#include "platform/scene.h"
#include "shop/game_shop.h"

namespace game {

namespace {

constexpr float kPopSeconds = 0.35f;  // a caption scene or a second counted pops in this long
constexpr float kRewardShown = 0.6f;  // seconds before the end that say the reward is earned
constexpr float kTapReach = 100;      // as far as the menus' tap test reaches
constexpr int kScenes = 3;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

gw::TextMesh* text_of(const gw::ObjRef& o) {
  return o ? o->get_component<gw::TextMesh>() : nullptr;
}

void write(const gw::ObjRef& o, const std::string& text) {
  if (gw::TextMesh* t = text_of(o)) t->text = text;
}

void fade_text(const gw::ObjRef& o, float alpha) {
  if (gw::TextMesh* t = text_of(o)) t->color.a = alpha;
}

float ease_out(float k) { return 1 - (1 - k) * (1 - k) * (1 - k); }

// A figure on show: nothing of the copied bike drives, collides, falls or makes a sound; it keeps
// only what draws it and the rider's pose.
void freeze(gw::GameObject& o) {
  for (const auto& c : o.components()) {
    if (dynamic_cast<gw::Renderer*>(c.get()) || dynamic_cast<gw::Animator*>(c.get())) continue;
    if (auto* source = dynamic_cast<gw::AudioSource*>(c.get())) source->stop();
    c->set_enabled(false);
  }
  for (gw::GameObject* child : o.children()) freeze(*child);
}

// The bike's blob shadows follow their casters on the ground of the track; on show they lie
// flat on the rock under them instead, and those of casters elsewhere go.
void lay_shadows(gw::GameObject& bike) {
  for (gw::GameObject* child : bike.children()) {
    const shadow* blob = child->get_component<shadow>();
    if (!blob) continue;
    const gw::GameObject* caster = blob->from_obj.get();
    if (!caster || caster->parent() != &bike) {
      child->set_active(false);
      continue;
    }
    const gw::Vec3 at = caster->transform().local_position();
    child->transform().set_local_position({at.x, 0.01f, at.z});
    child->transform().set_local_euler_angles({-90, 0, 0});
    child->transform().set_local_scale(blob->size);
    if (auto* r = child->get_component<gw::Renderer>())
      r->material().set_tint_color({0, 0, 0, blob->opacity});
  }
}

}  // namespace

void RewardedVideoScreen::visit_fields(gw::FieldVisitor& v) {
  v.field("G", G);
  v.field("screen", screen);
  v.field("turntable", turntable);
  v.field("captions", captions);
  v.field("headline", headline);
  v.field("title", title);
  v.field("countdown", countdown);
  v.field("countdown_ring", countdown_ring);
  v.field("progress", progress);
  v.field("reward_label", reward_label);
  v.field("skip_button", skip_button);
  v.field("rider_scale", rider_scale);
  v.field("turn_speed", turn_speed);
  v.field("start_turn", start_turn);
  v.field("wheel_turn", wheel_turn);
  v.field("scene_seconds", scene_seconds);
  v.field("tune_volume", tune_volume);
}

void RewardedVideoScreen::on_first_run() {
  if (screen) screen->set_active(false);
}

void RewardedVideoScreen::on_frame() {
  gw::DrawnVideo* video = rewarded_video().drawn_video();
  if (!video || !video->playing()) {
    if (open_) close();
    return;
  }
  // The tap that asked for the video may lie where the skip button shows: skips count from the
  // frame after the screen opened.
  const bool just_opened = !open_;
  if (just_opened) open(shop_game(G));
  if (!just_opened && !skipped_ && skip_asked() && video->skip()) {
    skipped_ = true;
    if (auto* tune = get_component<gw::AudioSource>()) tune->stop();
    if (GameShop* g = shop_game(G)) g->click();
  }
  show(*video);
}

void RewardedVideoScreen::open(GameShop* g) {
  open_ = true;
  skipped_ = false;
  scene_ = -1;
  seconds_left_ = -1;
  reward_ = g && g->ADS ? g->ADS->waiting_reward() : "";
  reward_zone_ = g ? g->stat_cur_zones : 0;
  rider_name_.clear();
  if (screen) screen->set_active(true);
  if (g) {
    const int skin = showcase_skin(*g);
    if (skin >= 0) place_rider(*g, skin);
  }
  if (auto* tune = get_component<gw::AudioSource>()) {
    tune->volume = g && !g->sound_on ? 0.0f : tune_volume;
    tune->play();
  }
}

void RewardedVideoScreen::close() {
  open_ = false;
  if (rider_) scene().destroy(rider_.get());
  rider_.reset();
  if (auto* tune = get_component<gw::AudioSource>()) tune->stop();
  if (screen) screen->set_active(false);
}

int RewardedVideoScreen::showcase_skin(GameShop& g) const {
  const auto& skins = g.shop.skin;
  const int count = static_cast<int>(skins.size());
  auto usable = [&](int i) { return i >= 0 && i < count && skins[i].go; };
  if (reward_ == "skin" && usable(g.shop.cur_shop_player)) return g.shop.cur_shop_player;
  for (int i = 0; i < count; ++i)
    if (i != g.shop.cur_player && !skins[i].enable && usable(i)) return i;
  if (usable(g.shop.cur_player)) return g.shop.cur_player;
  return usable(0) ? 0 : -1;
}

void RewardedVideoScreen::place_rider(GameShop& g, int skin) {
  const ShopState::_skin& s = g.shop.skin[skin];
  rider_name_ = upper(s.name);
  rider_zone_ = s.zone_offset;
  rider_owned_ = s.enable || skin == g.shop.cur_player;
  if (!turntable) return;
  gw::GameObject* copy = scene().instantiate(*s.go, turntable.get());
  if (!copy) return;  // refused, with the reason logged
  // Off before any of it first runs: the copy never drives, nor draws from the game's chances.
  freeze(*copy);
  lay_shadows(*copy);
  gw::Transform& t = copy->transform();
  t.set_local_position({0, 0, 0});
  t.set_local_euler_angles({0, 0, 0});
  t.set_local_scale(rider_scale);
  rider_ = copy;
  const motobike* m = copy->get_component<motobike>();
  wheels_[0] = m ? m->wheel1 : gw::ObjRef();
  wheels_[1] = m ? m->wheel2 : gw::ObjRef();
}

void RewardedVideoScreen::write_scene(int scene) {
  // Three scenes: the rider, how to earn it, then the game's name.
  std::string small, big;
  if (scene == 0) {
    small = reward_ == "skin" ? "YOUR NEXT RIDER" : rider_owned_ ? "IN YOUR GARAGE" : "A NEW RIDER";
    big = rider_name_.empty() ? "GRIMWHEEL" : rider_name_;
  } else if (scene == 1) {
    if (reward_ == "skin")
      small = "YOURS WHEN THE VIDEO ENDS";
    else if (rider_owned_ || rider_zone_ <= 0)
      small = "EARN IT IN THE SHOP";
    else
      small = "REACH ZONE " + std::to_string(rider_zone_) + " TO EARN IT";
    big = "OUTRUN THE LAVA";
  } else {
    small = "THE LAVA WAITS";
    big = "GRIM<color=#FF7A1A>WHEEL</color>";  // the title's own colours
  }
  write(headline, small);
  write(title, big);
}

void RewardedVideoScreen::show(const gw::DrawnVideo& video) {
  const float length = static_cast<float>(video.length());
  const float t = std::min(static_cast<float>(video.elapsed()), length);

  // The rider turns on its rock, wheels spinning.
  if (turntable) turntable->transform().set_local_euler_angles({0, start_turn + t * turn_speed, 0});
  for (const gw::ObjRef& w : wheels_)
    if (w) w->transform().set_local_euler_angles({std::fmod(t * wheel_turn, 360.0f), 0, 0});

  // The captions pop in at each scene.
  const int scene = std::clamp(static_cast<int>(t / scene_seconds), 0, kScenes - 1);
  if (scene != scene_) {
    scene_ = scene;
    write_scene(scene);
  }
  const float pop = std::clamp((t - scene * scene_seconds) / kPopSeconds, 0.0f, 1.0f);
  if (captions) captions->transform().set_local_scale(0.7f + 0.3f * ease_out(pop));
  fade_text(headline, pop);
  fade_text(title, pop);

  // The countdown to the reward, popping at every second.
  const float left = length - t;
  const int seconds = static_cast<int>(std::ceil(left));
  if (seconds != seconds_left_) {
    seconds_left_ = seconds;
    write(countdown, std::to_string(std::max(seconds, 0)));
  }
  const float since_tick = static_cast<float>(seconds) - left;  // 0 as the number changes
  if (countdown_ring)
    countdown_ring->transform().set_local_scale(
        1 + 0.18f * std::max(0.0f, 1 - since_tick / kPopSeconds));
  if (progress) {
    gw::Transform& p = progress->transform();
    gw::Vec3 s = p.local_scale();
    p.set_local_scale({std::max(t / length, 0.001f), s.y, s.z});
  }

  // What the video pays, until it is earned or skipped.
  std::string pays;
  if (skipped_)
    pays = "SKIPPED: NO REWARD";
  else if (left <= kRewardShown)
    pays = "REWARD EARNED!";
  else if (reward_ == "add4life")
    pays = "WATCH TO THE END: ONE MORE LIFE";
  else if (reward_ == "checkpoint")
    pays = "WATCH TO THE END: CHECKPOINT AT ZONE " + std::to_string(reward_zone_);
  else if (reward_ == "skin")
    pays = "WATCH TO THE END: " + (rider_name_.empty() ? std::string("A NEW RIDER") : rider_name_);
  else if (reward_ == "megabomb")
    pays = "WATCH TO THE END: YOUR SPECIAL";
  else
    pays = "WATCH TO THE END";
  write(reward_label, pays);
}

bool RewardedVideoScreen::skip_asked() {
  gw::Input& in = input();
  if (in.key_down(gw::keys::kEscape)) return true;  // the Back key skips, as on a phone
  if (!in.button_down(0) || !skip_button || !skip_button->active_in_hierarchy()) return false;
  auto* collider = skip_button->get_component<gw::Collider>();
  gw::Camera* camera = gw::main_camera(scene());
  if (!collider || !camera) return false;
  gw::Ray ray = camera->screen_point_to_ray(in.pointer_position());
  return physics().raycast_collider(*collider, ray, kTapReach, nullptr);
}

}  // namespace game
