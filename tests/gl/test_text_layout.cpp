// Laying out world text: alignment about the object's origin, line breaks going down, world
// size from the character size, rich-text sizes, and no text (one warning) without a font.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gl/gl_text.h"

namespace {

using gw::gl::FontLibrary;
using gw::gl::TextGeometry;

const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Box {
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
};
Box bounds(const TextGeometry& g) {
  Box b;
  for (const auto& v : g.vertices) {
    b.x0 = std::min(b.x0, v.position.x);
    b.x1 = std::max(b.x1, v.position.x);
    b.y0 = std::min(b.y0, v.position.y);
    b.y1 = std::max(b.y1, v.position.y);
  }
  return b;
}

class TextLayout : public testing::Test {
 protected:
  void SetUp() override {
    if (!fonts_.available()) GTEST_SKIP() << "DejaVu fonts are not installed";
    mesh_.font_size = 48;
    mesh_.character_size = 0.1f;
  }
  FontLibrary fonts_{kRegular, kBold};
  gw::TextMesh mesh_;
};

TEST_F(TextLayout, AlignmentPlacesLinesAboutTheOrigin) {
  mesh_.text = "HHHH";
  mesh_.alignment = gw::TextAlign::Left;
  Box left = bounds(layout_text(fonts_, mesh_));
  mesh_.alignment = gw::TextAlign::Right;
  Box right = bounds(layout_text(fonts_, mesh_));
  mesh_.alignment = gw::TextAlign::Center;
  Box centre = bounds(layout_text(fonts_, mesh_));
  EXPECT_NEAR(left.x0, 0, 0.05f);
  EXPECT_GT(left.x1, 0.5f);
  EXPECT_NEAR(right.x1, 0, 0.05f);
  EXPECT_NEAR(centre.x0, -centre.x1, 0.02f);
  // The block is centred vertically too, and a glyph of 48 pixels is about 0.48 units tall.
  EXPECT_LT(centre.y0, 0);
  EXPECT_GT(centre.y1, 0);
  EXPECT_NEAR(centre.y1 - centre.y0, 0.35f, 0.1f);  // cap height of "H"
}

TEST_F(TextLayout, LineBreaksGoDownAndSizesScale) {
  mesh_.text = "H\nH";
  Box two = bounds(layout_text(fonts_, mesh_));
  mesh_.text = "H";
  Box one = bounds(layout_text(fonts_, mesh_));
  EXPECT_GT(two.y1 - two.y0, 2 * (one.y1 - one.y0));

  mesh_.character_size = 0.2f;
  Box doubled = bounds(layout_text(fonts_, mesh_));
  EXPECT_NEAR(doubled.x1 - doubled.x0, 2 * (one.x1 - one.x0), 0.01f);

  mesh_.character_size = 0.1f;
  mesh_.text = "<size=96>H</size>";
  Box big = bounds(layout_text(fonts_, mesh_));
  EXPECT_NEAR(big.y1 - big.y0, 2 * (one.y1 - one.y0), 0.02f);
}

TEST_F(TextLayout, RichTextColoursAndBoldGoToTheirGlyphs) {
  mesh_.text = "H<color=#ff0000>H</color><b>H</b>";
  mesh_.color = {0, 1, 0, 1};
  TextGeometry g = layout_text(fonts_, mesh_);
  ASSERT_EQ(g.vertices.size(), 12u);
  EXPECT_EQ(g.vertices[0].color, gw::Color(0, 1, 0, 1));
  EXPECT_EQ(g.vertices[4].color, gw::Color(1, 0, 0, 1));
  ASSERT_EQ(g.batches.size(), 2u);  // the regular and the bold atlas
  EXPECT_NE(g.batches[0].atlas->bold, g.batches[1].atlas->bold);
}

// A font that is missing or no font file at all (a folder, /dev/zero, a FIFO without a writer)
// warns once and lays out nothing, without reading forever or waiting.
TEST(TextLayoutFonts, MissingFontWarnsOnceAndLaysOutNothing) {
  std::string fifo = testing::TempDir() + "gw_font_" + std::to_string(::getpid()) + ".fifo";
  ::unlink(fifo.c_str());
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& path : {std::string("/nonexistent/font.ttf"), std::string("/usr/share"),
                                  std::string("/dev/zero"), fifo}) {
    SCOPED_TRACE(path);
    gw::Log log;
    log.set_quiet(true);
    int warnings = 0;
    log.set_sink([&](gw::LogLevel level, const std::string&) {
      warnings += level == gw::LogLevel::Warning;
    });
    FontLibrary fonts(path, path, &log);
    gw::TextMesh mesh;
    mesh.text = "hello";
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(layout_text(fonts, mesh).vertices.empty());
    EXPECT_EQ(warnings, 1);
  }
  ::unlink(fifo.c_str());
}

}  // namespace
