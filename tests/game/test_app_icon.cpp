// The game's icon as drawn for the window and the icon theme: square at the size asked (within
// its bounds), clear in the corners, the wheel opaque at the middle, the same picture at every
// size, and the right way up (its flames lean to the upper right).
#include <gtest/gtest.h>

#include <algorithm>

#include "content/app_icon.h"

namespace {

int alpha(const gw::Texture& t, float fx, float fy) {  // fractions across, y from the bottom
  int x = std::min(t.width - 1, static_cast<int>(fx * t.width));
  int y = std::min(t.height - 1, static_cast<int>(fy * t.height));
  return t.rgba[(static_cast<size_t>(y) * t.width + x) * 4 + 3];
}

// Opaque share of a square region of the picture.
float coverage(const gw::Texture& t, float x0, float y0, float x1, float y1) {
  long sum = 0, n = 0;
  for (int y = static_cast<int>(y0 * t.height); y < static_cast<int>(y1 * t.height); ++y)
    for (int x = static_cast<int>(x0 * t.width); x < static_cast<int>(x1 * t.width); ++x, ++n)
      sum += t.rgba[(static_cast<size_t>(y) * t.width + x) * 4 + 3];
  return n ? static_cast<float>(sum) / (255.0f * n) : 0;
}

TEST(AppIcon, SquareAtItsSizeClearCornersOpaqueWheelUpright) {
  struct Case {
    int asked, made;
  } cases[] = {{16, 16}, {48, 48}, {512, 512}, {0, 1}, {5000, 1024}};
  float whole_cover_at_512 = coverage(*content::draw_app_icon(512), 0, 0, 1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    auto icon = content::draw_app_icon(c.asked);
    ASSERT_EQ(icon->width, c.made);
    ASSERT_EQ(icon->height, c.made);
    ASSERT_EQ(icon->rgba.size(), static_cast<size_t>(c.made) * c.made * 4);
    if (c.made < 16) continue;
    for (float corner_x : {0.0f, 0.99f})
      for (float corner_y : {0.0f, 0.99f}) EXPECT_EQ(alpha(*icon, corner_x, corner_y), 0);
    EXPECT_EQ(alpha(*icon, 0.5f, 0.5f), 255);
    EXPECT_EQ(alpha(*icon, 0.5f + 0.3f, 0.5f), 255);  // the tyre
    // Smaller sizes are the same picture: as much of the square is covered.
    EXPECT_NEAR(coverage(*icon, 0, 0, 1, 1), whole_cover_at_512, 0.02f);
    // Row 0 is the bottom: the flames reach further into the top right than the bottom left.
    EXPECT_GT(coverage(*icon, 0.5f, 0.5f, 1, 1), coverage(*icon, 0, 0, 0.5f, 0.5f) + 0.01f);
  }
}

}  // namespace
