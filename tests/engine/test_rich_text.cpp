/*
 * Feeds marked-up strings to gw::parse_rich_text and checks the styled runs that come back. A
 * table fixes the exact runs for valid, nested, unclosed and malformed tags, and a second test
 * shows that text outside colour tags takes the caller's colour. The last test builds random
 * strings from a fixed seed and checks rules that hold for whatever markup turns up. Sizes in the
 * results are factors of the base size passed in, not font sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/render.h"

namespace {

using gw::Color;
using gw::TextRun;

const Color kBase{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
// The alpha of #00ff0080 is hex 80, which is 128 out of 255.
const Color kHalfGreen{0, 1, 0, 128 / 255.0f};

struct Expected {
  std::string text;
  Color color;
  // A factor of the base size: with base 40, <size=20> gives 0.5 and <size=80> gives 2.
  float size;
  bool bold;
};

struct Case {
  const char* input;
  std::vector<Expected> runs;
};

TEST(RichText, ParsesTagsAndKeepsMalformedOnesLiterally) {
  // Base font size 40: <size=20> is half size.
  const std::vector<Case> cases = {
      {"", {}},
      {"plain", {{"plain", kBase, 1, false}}},
      {"a<b>bold</b>c", {{"a", kBase, 1, false}, {"bold", kBase, 1, true}, {"c", kBase, 1, false}}},
      {"<size=20>small</size>", {{"small", kBase, 0.5f, false}}},
      {"<color=#FF0000>red</color>", {{"red", kRed, 1, false}}},
      {"<color=#00ff0080>g</color>", {{"g", kHalfGreen, 1, false}}},
      // Nesting: inner colour and size restore the outer ones when closed.
      {"<color=#ff0000>r<color=#00ff0080>g</color>r</color>w",
       {{"r", kRed, 1, false},
        {"g", kHalfGreen, 1, false},
        {"r", kRed, 1, false},
        {"w", kBase, 1, false}}},
      {"<size=80><b>big<size=20>s</size>B</b></size>",
       {{"big", kBase, 2, true}, {"s", kBase, 0.5f, true}, {"B", kBase, 2, true}}},
      // Unclosed tags keep their style to the end.
      {"<b>open", {{"open", kBase, 1, true}}},
      // Unknown, malformed and unmatched tags stay as text.
      {"<i>x</i>", {{"<i>x</i>", kBase, 1, false}}},
      {"<color=red>x", {{"<color=red>x", kBase, 1, false}}},
      {"<color=#12345>x", {{"<color=#12345>x", kBase, 1, false}}},
      {"<color=#GGGGGG>x", {{"<color=#GGGGGG>x", kBase, 1, false}}},
      {"<size=0>x", {{"<size=0>x", kBase, 1, false}}},
      {"<size=-3>x", {{"<size=-3>x", kBase, 1, false}}},
      {"<size=abc>x", {{"<size=abc>x", kBase, 1, false}}},
      {"</b>x</color>", {{"</b>x</color>", kBase, 1, false}}},
      {"a < b > c", {{"a < b > c", kBase, 1, false}}},
      {"1 < 2", {{"1 < 2", kBase, 1, false}}},
      {"<<b>x", {{"<", kBase, 1, false}, {"x", kBase, 1, true}}},
      {"<b></b>", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    auto runs = gw::parse_rich_text(c.input, kBase, 40);
    // Has to stop the test on a mismatch, because the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-6);
      EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-6);
      EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-6);
      EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size);
      EXPECT_EQ(runs[i].bold, c.runs[i].bold);
    }
  }
}

TEST(RichText, TheBaseColourShowsOutsideColourTags) {
  Color blue{0, 0, 1, 0.5f};
  auto runs = gw::parse_rich_text("a<color=#ff0000>b</color>", blue, 10);
  // The closing tag at the end of the string must not leave an empty third run.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].color, blue);
  EXPECT_EQ(runs[1].color.r, 1.0f);
}

TEST(RichText, NeverLosesTextOnArbitraryInput) {
  // Whatever the markup, every character outside a recognised tag survives, in order.
  gw::Rng rng(7);
  // Made of the characters that tags are built from, so random strings often come close to a tag
  // and sometimes form one.
  const std::string alphabet = "<>/=#bsizecolr0123456789aAfF x";
  for (int n = 0; n < 2000; ++n) {
    std::string s;
    int len = rng.int_in(0, 40);
    // int_in leaves out its upper end, so size() is never used as an index.
    for (int i = 0; i < len; ++i) s += alphabet[rng.int_in(0, static_cast<int>(alphabet.size()))];
    std::string joined;
    // A base size of 0 would turn a size tag into a division by zero, hence the check that each
    // factor is finite.
    for (const auto& r : gw::parse_rich_text(s, kBase, 0)) {
      EXPECT_FALSE(r.text.empty());
      EXPECT_TRUE(std::isfinite(r.size));
      joined += r.text;
    }
    // Recognised tags vanish and nothing is added, so the joined text can only be as long as the
    // input or shorter. Without a '<' no tag can begin, and the text must come back unchanged.
    EXPECT_LE(joined.size(), s.size());
    if (s.find('<') == std::string::npos) {
      EXPECT_EQ(joined, s);
    }
  }
}

}  // namespace
