// OpenAL Soft audio. Falls back to the null output, and to silence with one warning line,
// when no sound device can be opened.
#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"

namespace gw {

class Log;

// Opens the default device. Without a sound card or sound server (as on build machines) the
// null output is chosen before the library starts, unless ALSOFT_DRIVERS or ALSOFT_CONF say
// otherwise. When no device opens, logs one warning and returns a backend that does nothing.
std::unique_ptr<AudioBackend> create_openal_audio(Log& log);
// The same with a named device and no fallback (an unknown name gives the silent backend).
std::unique_ptr<AudioBackend> create_openal_audio(Log& log, const std::string& device_name);

// What an OpenAL backend holds, for checks and diagnostics (all zero for the silent one).
struct OpenAlStats {
  bool device_open = false;
  int sources = 0;     // AL sources bound to audio sources
  int playing = 0;     // of those, how many the device is playing now
  int paused = 0;      // of those, how many are held at a standstill (pitch 0)
  int buffers = 0;     // clips uploaded
  long starts = 0;     // sounds started on the device so far (a replay of a playing one counts)
  float mix_gain = 0;  // the level the whole mix plays at, lowered while loud sounds pile up
};
OpenAlStats openal_stats(const AudioBackend& backend);

}  // namespace gw
