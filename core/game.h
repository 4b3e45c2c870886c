// The index of the game's lowest layer. core/ holds what every layer above it may read: the ride's
// state, one struct per feature, and GameCore, the part of the game controller built from them
// with the steps that need nothing more. It includes nothing from the layers above.
//
//   game_core.h        GameCore: the ride's state and steps; feature_state<State>()
//   game_ref.*         GameRef and find_game_core, for components that hold the controller
//   game_util.h        easing, angles in degrees, optional references
//   run_state.*        the run's flow: latch, crash timer, pause, fade, checkpoint, pointer
//   zones.h            zones, ground planes and the path; GROUND_zones; steps in ground.cpp
//   track_content.h    decor, oil, skeleton and heart templates (decor.cpp, oil.cpp,
//                      skeletons.cpp, hearts.cpp lay them on a recycled plane)
//   lava.*             the lava walls
//   camera_rig.h       the camera rig, turn signs, start guide, photo rig; camera.cpp steps it
//   photo_rig.*        the photo rig component
//   player.*           the player's bike and object, lives, specials, carried bomb
//   ride_bike.h        what the ride reads and does of the player's bike
//   score.*            the run's score
//   audio.h            effect clips, the effect pool (sound_pool.cpp), music, switches
//   sound_names.h      the effect list
//   sound.*            one-shot sound objects
//   tap_test.cpp       the tap test of every button
//   effects.*          the shared effects record (F), found by find_effects
//   decor2path.*       the trigger that clears decor off the path
//   stored_settings.*  the keys kept between launches
//   field_lists.h      listing lists of records in a field list
//
// The controller composed of every feature is controller/game.h; ARCHITECTURE.md has the map.
#pragma once

#include "core/game_core.h"
#include "core/game_ref.h"
#include "core/game_util.h"
