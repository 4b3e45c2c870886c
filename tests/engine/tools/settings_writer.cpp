// A second process for the settings store tests, started with posix_spawn so that a large test
// process need not fork for every one:
//   settings_writer DIR forever        saves generation after generation of every key until
//                                      killed (the generation goes on from the stored one);
//                                      writes one byte to standard output once the store is open
//   settings_writer DIR keys ID COUNT  COUNT saves of its own key and a shared one; exits 0 when
//                                      every save succeeded and nothing was logged above info
#include "tests/engine/tools/settings_writer.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/log.h"
#include "platform/sqlite/sqlite_settings.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string dir = argv[1], mode = argv[2];
  gw::Log log;
  log.set_quiet(true);
  int troubles = 0;
  log.set_sink([&](gw::LogLevel l, const std::string&) { troubles += l != gw::LogLevel::Info; });
  auto s = gw::open_sqlite_settings(dir, log);
  if (mode == "forever") {
    int gen = s->get_int("k0");
    if (::write(1, "r", 1) != 1) return 3;
    for (;;) {
      ++gen;
      for (int k = 0; k < settings_writer::kKeys; ++k) s->set_int("k" + std::to_string(k), gen);
      s->set_string("text", settings_writer::generation_text(gen));
      s->save();
    }
  }
  if (mode == "keys" && argc == 5) {
    const std::string id = argv[3];
    const int count = std::atoi(argv[4]);
    for (int i = 0; i < count; ++i) {
      s->set_int("p" + id + "_" + std::to_string(i), i);
      s->set_int("shared", std::atoi(id.c_str()) * 1000 + i);
      troubles += !s->save();
    }
    return troubles == 0 ? 0 : 1;
  }
  return 2;
}
