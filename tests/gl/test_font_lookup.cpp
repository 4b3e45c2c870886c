// Finding the game's font: the installed DejaVu Sans through fontconfig, the font built into the
// program where none is installed, and one error line when no face at all can be read.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gl/font_lookup.h"
#include "platform/gl/gl_text.h"

namespace {

using gw::gl::FontFiles;
using gw::gl::FontLibrary;

// Collects what a log reports, split in two: error lines go to errors, and lines of any other
// level go to info, so a warning would count as info. The sink captures this, so a Lines must stay
// where it was built. The tests declare it before the FontLibrary that logs to it, so it is
// destroyed after the library.
struct Lines {
  std::vector<std::string> info, errors;
  gw::Log log;
  Lines() {
    log.set_quiet(true);
    log.set_sink([this](gw::LogLevel level, const std::string& line) {
      (level == gw::LogLevel::Error ? errors : info).push_back(line);
    });
  }
};

// A fontconfig configuration whose only font folder is empty, as on a system without fonts.
class NoInstalledFonts : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the name has to be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/gw_fonts_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    std::filesystem::create_directory(dir_ + "/fonts");
    // The stream is a temporary, closed at the end of this statement, so the configuration is
    // complete on disk before the variable points to it.
    std::ofstream(dir_ + "/fonts.conf")
        << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << dir_ << "/fonts</dir><cachedir>" << dir_
        << "/cache</cachedir></fontconfig>\n";
    // The old value is copied because setenv may invalidate the pointer from getenv. had_ keeps an
    // unset variable distinct from one set to an empty string.
    const char* old = getenv("FONTCONFIG_FILE");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("FONTCONFIG_FILE", (dir_ + "/fonts.conf").c_str(), 1);
  }
  void TearDown() override {
    if (had_)
      setenv("FONTCONFIG_FILE", old_.c_str(), 1);
    else
      unsetenv("FONTCONFIG_FILE");
    std::filesystem::remove_all(dir_);
  }
  std::string dir_, old_;
  bool had_ = false;
};

TEST(FontLookup, FindsTheInstalledFamilyAtBothWeights) {
  FontFiles f = gw::gl::find_installed_fonts();
  if (f.regular.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  EXPECT_NE(f.regular, f.bold);
  // An empty bold path would pass the inequality above but fails here.
  EXPECT_NE(f.bold.find("Bold"), std::string::npos) << f.bold;
  Lines lines;
  // With no built-in font given, only the installed files can make the library available.
  FontLibrary fonts(gw::gl::find_installed_fonts, {}, &lines.log);
  EXPECT_TRUE(fonts.available());
  EXPECT_EQ(fonts.source(), f.regular);
  EXPECT_TRUE(lines.info.empty() && lines.errors.empty());
}

TEST_F(NoInstalledFonts, TextIsDrawnWithTheProgramsOwnFont) {
  FontFiles f = gw::gl::find_installed_fonts();
  EXPECT_TRUE(f.regular.empty() && f.bold.empty() && f.regular_substitute.empty()) << f.regular;
  if (gw::gl::embedded_font().empty()) GTEST_SKIP() << "this build carries no font of its own";
  Lines lines;
  FontLibrary fonts(gw::gl::find_installed_fonts, gw::gl::embedded_font(), &lines.log);
  gw::TextMesh mesh;
  mesh.text = "GRIMWHEEL";
  EXPECT_FALSE(layout_text(fonts, mesh).vertices.empty());
  // Asserted, since the next line indexes the first entry.
  ASSERT_EQ(lines.info.size(), 1u);
  EXPECT_NE(lines.info[0].find("built into the program"), std::string::npos) << lines.info[0];
  EXPECT_TRUE(lines.errors.empty());
  // Latin-1 and the symbols the menus and names use have glyphs of their own.
  const gw::gl::FontAtlas* atlas = fonts.atlas(32, false);
  ASSERT_NE(atlas, nullptr);
  for (uint32_t cp : {0xE9u, 0xFFu, 0xA9u, 0x25C0u, 0x2026u, 0x2605u, 0x2665u})
    EXPECT_EQ(atlas->glyphs.count(cp), 1u) << std::hex << cp;
}

TEST_F(NoInstalledFonts, WithoutAnyFontTheErrorIsSaidOnce) {
  Lines lines;
  FontLibrary fonts(gw::gl::find_installed_fonts, {}, &lines.log);
  gw::TextMesh mesh;
  mesh.text = "hello";
  // Three layouts against the single error expected below show that the failure is remembered, not
  // reported per call.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(layout_text(fonts, mesh).vertices.empty());
  EXPECT_TRUE(fonts.failed());
  ASSERT_EQ(lines.errors.size(), 1u);
  EXPECT_NE(lines.errors[0].find("no font"), std::string::npos);
}

}  // namespace
