#include "platform/gl/font_lookup.h"

#include <fontconfig/fontconfig.h>

namespace gw::gl {
namespace {

constexpr const char* kFamily = "DejaVu Sans";

// The best match for the family at the weight: its file, and whether it is the family itself.
std::string match(FcConfig* config, bool bold, bool* exact) {
  *exact = false;
  FcPattern* want = FcPatternCreate();
  if (!want) return "";
  FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
  FcPatternAddInteger(want, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(want, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(config, want, &result);
  FcPatternDestroy(want);
  std::string path;
  if (found) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int weight = 0;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file)
      path = reinterpret_cast<const char*>(file);
    // The regular face asked for must not come back bold, nor the bold one light.
    const bool weight_ok = FcPatternGetInteger(found, FC_WEIGHT, 0, &weight) == FcResultMatch &&
                           (bold ? weight >= FC_WEIGHT_DEMIBOLD : weight < FC_WEIGHT_DEMIBOLD);
    if (FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch && family)
      *exact =
          FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(kFamily)) == 0 && weight_ok;
    FcPatternDestroy(found);
  }
  return path;
}

}  // namespace

FontFiles find_installed_fonts() {
  FontFiles out;
  // A configuration of our own, not the library's shared one, so that each call reads the
  // environment as it stands and nothing stays behind.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return out;
  for (bool bold : {false, true}) {
    bool exact = false;
    std::string path = match(config, bold, &exact);
    (exact ? (bold ? out.bold : out.regular)
           : (bold ? out.bold_substitute : out.regular_substitute)) = path;
  }
  FcConfigDestroy(config);
  return out;
}

}  // namespace gw::gl
