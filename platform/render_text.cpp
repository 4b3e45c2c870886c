// Rich-text markup of text meshes: bold, size and colour tags, nested with one stack per tag.
// Anything that is not a well-formed known tag (or a closing tag with nothing open) stays in the
// text as it was written, so a stray '<' never swallows what follows.
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/render.h"

namespace gw {

namespace {

// A positive size in pixels: digits with at most one decimal point, at most 6 characters.
bool parse_size(std::string_view s, float* out) {
  if (s.empty() || s.size() > 6) return false;
  bool dot = false, digit = false;
  for (char c : s) {
    if (c == '.') {
      if (dot) return false;
      dot = true;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      digit = true;
    } else {
      return false;
    }
  }
  if (!digit) return false;
  float v = std::strtof(std::string(s).c_str(), nullptr);
  if (!(v > 0.0f)) return false;
  *out = v;
  return true;
}

struct Style {
  Color color;
  float size;
  bool bold;
};

class Parser {
 public:
  Parser(Color base, int base_size)
      : base_color_(base), base_size_(base_size > 0 ? static_cast<float>(base_size) : 1.0f) {}

  std::vector<TextRun> run(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '<') {
        size_t close = text.find('>', i + 1);
        if (close != std::string::npos &&
            apply_tag(std::string_view(text).substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      literal_ += text[i];
      ++i;
    }
    flush();
    return std::move(runs_);
  }

 private:
  Style style() const {
    return {colors_.empty() ? base_color_ : colors_.back(),
            sizes_.empty() ? 1.0f : sizes_.back() / base_size_, bold_depth_ > 0};
  }

  void flush() {
    if (literal_.empty()) return;
    Style s = style();
    if (!runs_.empty()) {
      TextRun& last = runs_.back();
      if (last.color == s.color && last.size == s.size && last.bold == s.bold) {
        last.text += literal_;
        literal_.clear();
        return;
      }
    }
    runs_.push_back({std::move(literal_), s.color, s.size, s.bold});
    literal_.clear();
  }

  // Applies a known, well-formed tag (the text between '<' and '>'); false keeps it literal.
  bool apply_tag(std::string_view tag) {
    if (tag == "b") {
      flush();
      ++bold_depth_;
      return true;
    }
    if (tag == "/b") {
      if (bold_depth_ == 0) return false;
      flush();
      --bold_depth_;
      return true;
    }
    if (tag == "/size") {
      if (sizes_.empty()) return false;
      flush();
      sizes_.pop_back();
      return true;
    }
    if (tag == "/color") {
      if (colors_.empty()) return false;
      flush();
      colors_.pop_back();
      return true;
    }
    constexpr std::string_view kSize = "size=", kColor = "color=";
    if (tag.substr(0, kSize.size()) == kSize) {
      float px;
      if (!parse_size(tag.substr(kSize.size()), &px)) return false;
      flush();
      sizes_.push_back(px);
      return true;
    }
    if (tag.substr(0, kColor.size()) == kColor) {
      Color c;
      if (!parse_hex_color(tag.substr(kColor.size()), &c)) return false;
      flush();
      colors_.push_back(c);
      return true;
    }
    return false;
  }

  Color base_color_;
  float base_size_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_depth_ = 0;
  std::string literal_;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> parse_rich_text(const std::string& text, Color base, int base_size) {
  return Parser(base, base_size).run(text);
}

}  // namespace gw
