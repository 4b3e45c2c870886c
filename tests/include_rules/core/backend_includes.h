// Includes the include check must refuse (this file is never compiled).
#pragma once

#include <vector>

#include "app/runner.h"
#include "content/content.h"
#include "controller/game.h"
#include "platform/bullet/bullet_world.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_window.h"
#include "stb_image.h"
