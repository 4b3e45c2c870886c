// The screen of a rewarded video that plays in the game's own window (the desktop stand-in's):
// for the few seconds it runs, a show of its own covers everything, the next rider turning on a
// rock above the lava with captions, a countdown to the reward, a progress bar, a skip button and
// its own tune. The video service keeps the clock and the result; this screen only shows how far
// the video is and hands a skip (a tap on the button, or the Back key) to the service, which then
// reports the video as skipped: it pays nothing. Headless runs and real services draw nothing
// here.
#pragma once

#include <string>

#include "core/game_ref.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace gw {
class DrawnVideo;
}

namespace game {

class GameShop;

class RewardedVideoScreen : public gw::Component {
  GW_COMPONENT(RewardedVideoScreen)
 public:
  // Designer values.
  GameRef G;                  // the controller: its skins, its sound switch, the waiting reward
  gw::ObjRef screen;          // everything shown; inactive while no video plays
  gw::ObjRef turntable;       // turns under the rider shown; the rider's copy stands on it
  gw::ObjRef captions;        // the group of the two caption lines, popped in at each scene
  gw::ObjRef headline;        // text: the small caption line
  gw::ObjRef title;           // text: the big caption line
  gw::ObjRef countdown;       // text: whole seconds to the reward
  gw::ObjRef countdown_ring;  // pops at every second counted down
  gw::ObjRef progress;        // scaled along x from 0 to 1 as the video runs
  gw::ObjRef reward_label;    // text: what watching to the end pays
  gw::ObjRef skip_button;     // with its collider
  float rider_scale = 4.5f;   // the rider's copy on the turntable
  float turn_speed = 40;      // degrees per second
  float start_turn = 140;     // the rider's first pose: three quarters from the front
  float wheel_turn = 720;     // degrees per second of the rider's wheels
  float scene_seconds = 3;    // each caption scene lasts this long
  float tune_volume = 0.8f;

  void visit_fields(gw::FieldVisitor& v) override;
  void on_first_run() override;
  void on_frame() override;

 private:
  void open(GameShop* g);
  void close();
  void show(const gw::DrawnVideo& video);
  // The skin the video shows: the one it pays for, else the next locked one, else the one in use.
  int showcase_skin(GameShop& g) const;
  void place_rider(GameShop& g, int skin);
  void write_scene(int scene);
  bool skip_asked();

  bool open_ = false;
  bool skipped_ = false;
  int scene_ = -1;  // the caption scene shown
  int seconds_left_ = -1;
  std::string reward_;  // the reward this video pays, as the wrapper names it
  std::string rider_name_;
  int rider_zone_ = 0;
  bool rider_owned_ = false;
  int reward_zone_ = 0;  // the zone a checkpoint video would save
  gw::ObjRef rider_;     // the rider's copy
  gw::ObjRef wheels_[2];
};

}  // namespace game
