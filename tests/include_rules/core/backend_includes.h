// Includes the include check must refuse (this file is never compiled).
#pragma once

#include <vector>

#include "core/game.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/sdl/sdl_window.h"
#include "platform/bullet/bullet_world.h"
#include "app/runner.h"
#include "content/content.h"
#include "stb_image.h"
