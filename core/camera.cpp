// The camera rig, run late in each frame so that it follows the bike's position of this frame:
// the yaw eases toward its target (a turn decided at a zone change), the arrow signs blink
// before a turn and the alarm sign stays lit from the turn until the player taps, the aiming
// arrow of a carried bomb, the rig following the bike, and finally the score display.
#include <cmath>

#include "core/game_core.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace game {

namespace {
constexpr float kYawRate = 100;  // degrees per second toward the target yaw
constexpr float kLead = 2.25f;   // the rig's lead on the bike along the track

// The arrows blink on in three half-second windows before the turn starts at 3.
bool arrow_phase(float t) {
  return (t > 3.5f && t < 4.0f) || (t > 4.5f && t < 5.0f) || (t > 5.5f && t < 6.0f);
}
}  // namespace

void GameCore::control_camera() {
  const float dt = time().delta_time();
  const bool riding = _moto && _moto->rides;

  // Yaw toward the target, once the turn has started; the three yaws wrap together so the
  // camera never turns the long way.
  if (turn_timer < 3) {
    if (cam2ang > 360) {
      cam2ang -= 360;
      cam_ang -= 360;
      cam_ang_go -= 360;
    }
    if (cam2ang < 0) {
      cam2ang += 360;
      cam_ang += 360;
      cam_ang_go += 360;
    }
    if (cam_ang < cam2ang - 1)
      cam_ang += kYawRate * dt;
    else if (cam_ang > cam2ang + 1)
      cam_ang -= kYawRate * dt;
    else
      cam_ang = cam2ang;
  }

  // Signs of a turn.
  if (turn_timer > 0) {
    if (arrow_phase(turn_timer)) {
      if (cam_ang > cam2ang)
        set_active(sign_left, true);
      else
        set_active(sign_right, true);
    } else {
      set_active(sign_left, false);
      set_active(sign_right, false);
    }
    set_active(sign_alarm, turn_timer > 0.5f && turn_timer < 3);
    if (riding) {
      turn_timer -= dt;
      if (turn_timer < 0.5f) turn_timer = 1;  // held until the player taps
    } else {
      set_active(sign_left, false);
      set_active(sign_right, false);
      set_active(sign_alarm, false);
    }
  }

  // Aiming arrow of a carried bomb, shown after it has been held for a second.
  if (!_moto || !_moto->bomb) {
    set_active(bomb_arrow, false);
  } else if (player_take_bomb >= 1 && bomb_arrow) {
    bomb_arrow->set_active(true);
    float px = player ? player->transform().position().x : 0.0f;
    bomb_arrow->transform().set_position({px, 0.02f, 0});
    double t = time().time_since_start();
    bomb_arrow->transform().set_euler_angles({0, static_cast<float>(45 * std::sin(3 * t)), 0});
    if (auto* r = bomb_arrow->get_component<gw::Renderer>())
      r->material().texture_offset = {(player_take_bomb - 1) / 6.9f, 0};
  }

  // The rig follows the bike, leading it more while the view is turned diagonally.
  cam_ang_go += (cam_ang - cam_ang_go) * line_cof(5);
  if (cam) {
    float a = cam_ang_go * gw::kDeg2Rad;
    float px = player ? player->transform().position().x : 0.0f;
    cam->transform().set_position(
        {px + std::fabs(kLead * std::sin(a)) + std::fabs(kLead * std::cos(a)), 0, 0});
    cam->transform().set_euler_angles({0, cam_ang_go, 0});
  }

  // Then the score display.
  control_SC();
}

void CameraState::visit_camera_fields(gw::FieldVisitor& v) {
  v.field("cam", cam);
  v.field("cam2ang", cam2ang);
  v.field("cam_ang", cam_ang);
  v.field("cam_ang_go", cam_ang_go);
  v.field("turn_cam_on", turn_cam_on);
  v.field("turn_timer", turn_timer);
  v.field("sign_left", sign_left);
  v.field("sign_right", sign_right);
  v.field("sign_alarm", sign_alarm);
  v.field("start_guide", start_guide);
}

}  // namespace game
