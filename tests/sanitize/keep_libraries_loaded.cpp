// Preloaded into the sanitized test runs only (scripts/sanitize.sh), never linked into the game.
//
// Mesa unloads its driver module (swrast_dri.so) and SDL the X11 libraries it opened once the
// window closes, before the leak check runs at exit. A leak allocated inside an unloaded
// library is reported against "<unknown module>", which a suppression cannot name, so one leak
// in Mesa would fail every rendering test. Keeping every library mapped until the process ends
// lets the leak check name the library each allocation came from.

extern "C" int dlclose(void* /*handle*/) { return 0; }
