#include "platform/al/al_audio.h"

namespace gw {

std::unique_ptr<AudioBackend> create_openal_audio(Log&) { return nullptr; }

}  // namespace gw
