/*
 * Probes for an ALSA card, then a PulseAudio or PipeWire server, and sets OpenAL Soft's
 * environment variables to match, yielding to values already there.
 */
#include "platform/al/al_env.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace gw {

namespace {

bool file_exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool env_set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

bool sound_card_present() {
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  // The file can exist with no card present, its first line then saying so, hence the text check.
  if (cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos &&
      !first.empty())
    return true;
  return file_exists("/dev/snd/controlC0");
}

bool sound_server_present() {
  if (env_set("PULSE_SERVER")) return true;
  // Without XDG_RUNTIME_DIR, user id 1000 looks in /run/user/1000.
  std::string runtime = env_set("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR")
                                                   : "/run/user/" + std::to_string(getuid());
  return file_exists(runtime + "/pulse/native") || file_exists(runtime + "/pipewire-0");
}

}  // namespace

bool sound_output_available() { return sound_card_present() || sound_server_present(); }

void prepare_openal_environment() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  if (env_set("ALSOFT_DRIVERS") || env_set("ALSOFT_CONF")) return;
  // Overwrites because the variable may exist but be empty, which env_set counts as unset.
  if (!sound_output_available()) setenv("ALSOFT_DRIVERS", "null", 1);
}

}  // namespace gw
