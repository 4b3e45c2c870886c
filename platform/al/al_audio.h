// OpenAL Soft audio. Falls back to the null output, and to silence with one warning line,
// when no sound device can be opened.
#pragma once

#include <memory>

#include "platform/audio.h"

namespace gw {

class Log;
std::unique_ptr<AudioBackend> create_openal_audio(Log& log);

}  // namespace gw
