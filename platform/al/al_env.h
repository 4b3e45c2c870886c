// How OpenAL Soft is started. Its output driver is read from the environment once, at its first
// call, so the choice has to be made before any device is opened.
#pragma once

namespace gw {

// True when this machine has a sound card or a running sound server to play through.
bool sound_output_available();

// Quiets the library's own log lines, and picks the null output (sound is mixed, nobody hears
// it) when there is nothing to play through: the default drivers would fail there and print
// the sound system's errors. Settings the user made (ALSOFT_DRIVERS, ALSOFT_CONF,
// ALSOFT_LOGLEVEL) are left alone.
void prepare_openal_environment();

}  // namespace gw
