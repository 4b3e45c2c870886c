// Build step: draws the game's icon at each size it is given and writes the files in the icon
// theme's layout, OUTDIR/NxN/apps/NAME.png, with the engine's PNG writer.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "content/app_icon.h"
#include "platform/render.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: make_icons OUTDIR NAME SIZE...\n");
    return 2;
  }
  const std::string out_dir = argv[1], name = argv[2];
  for (int i = 3; i < argc; ++i) {
    char* end = nullptr;
    long size = std::strtol(argv[i], &end, 10);
    if (*argv[i] == '\0' || *end != '\0' || size < 1 || size > 1024) {
      std::fprintf(stderr, "make_icons: size '%s' is not 1 to 1024\n", argv[i]);
      return 2;
    }
    std::string dims = std::to_string(size) + "x" + std::to_string(size);
    std::filesystem::path dir = std::filesystem::path(out_dir) / dims / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      std::fprintf(stderr, "make_icons: %s: %s\n", dir.c_str(), ec.message().c_str());
      return 1;
    }
    std::string error;
    if (!gw::write_png(*content::draw_app_icon(static_cast<int>(size)),
                       (dir / (name + ".png")).string(), &error)) {
      std::fprintf(stderr, "make_icons: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
