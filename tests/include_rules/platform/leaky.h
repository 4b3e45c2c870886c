// An engine header that hands its includers a backend and an outside library: game code that
// includes it reaches both, though none of its own lines names them (never compiled).
#pragma once

#include <zlib.h>

#include "platform/headless/recorder.h"
