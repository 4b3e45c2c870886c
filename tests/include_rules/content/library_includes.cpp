// Includes the include check must refuse (this file is never compiled).
#include <SDL2/SDL.h>
#include <sqlite3.h>
#include <string>

#include "content/content.h"
#include "platform/engine.h"  // content builds into an engine: allowed
