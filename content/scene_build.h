// The pieces of the game scene, built by concern (track, lava, camera rig, effects, bikes) and
// wired to the game controller by build_game_scene.
#pragma once

#include <vector>

#include "platform/engine.h"

namespace game {
class GAME;
class PhotoRig;
class web_links_controller;
}  // namespace game

namespace content {

struct TrackParts {
  std::vector<gw::GameObject*> planes;   // the two recycled ground planes, tagged "plate"
  gw::GameObject* ground = nullptr;      // "GROUND", carrying the zone colours for others
  gw::GameObject* path = nullptr;        // path piece template, tagged "path"
  gw::GameObject* zone_label = nullptr;  // text laid flat on the first plane of each zone
  gw::GameObject* start_guide = nullptr;
};

struct CameraParts {
  gw::GameObject* rig = nullptr;       // follows the bike, turns in steps of 90 degrees
  gw::GameObject* camera = nullptr;    // "Main Camera", tagged "MainCamera"
  gw::GameObject* cam_root = nullptr;  // where a spare heart presents itself after a crash
  gw::GameObject* fade = nullptr;      // full-screen panel; its local height is the fade's state
  gw::GameObject* sign_left = nullptr;
  gw::GameObject* sign_right = nullptr;
  gw::GameObject* sign_alarm = nullptr;
  gw::GameObject* cam_hearts = nullptr;  // burst when a spare heart is spent
};

struct EffectParts {
  gw::GameObject* fx = nullptr;            // template carrying the shared effects component
  gw::GameObject* dirt = nullptr;          // the dirt emitter every bike shares
  gw::GameObject* hearts_trail = nullptr;  // heart trail given to a bike after a respawn
  gw::GameObject* bomb_arrow = nullptr;    // aiming arrow shown while the bike carries a bomb
};

// Lighting and fog of the ride.
void setup_lighting(gw::Engine& engine);
TrackParts build_track(gw::Scene& scene);
// The lava object with its walls "lava1", "lava2" and glow layers "lava1_add", "lava2_add".
gw::GameObject* build_lava(gw::Scene& scene);
CameraParts build_camera_rig(gw::Scene& scene);
EffectParts build_effects(gw::Scene& scene);
// The outbound links ("WEBLINKS") with the sequel's link promoted at launch and its picture, and
// the build's link addresses kept by name in the engine's link service.
game::web_links_controller* build_web_links(gw::Engine& engine);
// The rewarded-video wrapper ("ADS") wired to the controller, and the screen of a video that
// plays in the game's own window when the engine's video service has such videos
// (video_screen.cpp).
void build_service_objects(gw::Engine& engine, game::GAME& game);
void build_video_screen(gw::Engine& engine, game::GAME& game);
// The leaderboard screen the game draws when the engine's game service has one
// (menu_leaderboard.cpp).
void build_leaderboard_screen(gw::Engine& engine, game::GAME& game);
// The spare-life heart lying on the track ("heart3d", tagged "heart").
gw::GameObject* build_heart_template(gw::Scene& scene);

// A skeleton ("skelet", tagged "skelet"): a sprite of one of eight looks in a 4 x 2 atlas, with
// the children "flag_mesh" and "shadow".
gw::GameObject* build_skeleton_template(gw::Scene& scene);
struct SkeletonBursts {
  gw::GameObject* kill = nullptr;   // "skelet_prts": bone chips where a skeleton is run over
  gw::GameObject* rider = nullptr;  // "skelet_prts2": sparks where a boss's rider is collected
};
SkeletonBursts build_skeleton_bursts(gw::Scene& scene);
// The ride's score display in front of `camera`; returns its flash object "skelet_counter",
// whose parent carries the score text.
gw::GameObject* build_score_display(gw::Scene& scene, gw::GameObject* camera);
// The rising score label template "boss_score".
gw::GameObject* build_score_label(gw::Scene& scene);
// The photo rig "FB" with its camera, score card label and backdrop, and the photo's texture
// (scene_photo.cpp).
game::PhotoRig* build_photo_rig(gw::Scene& scene);

}  // namespace content
