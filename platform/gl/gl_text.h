// World text: glyph atlases baked from a TrueType font, and the layout of a text mesh into
// quads. Pure CPU work; the renderer uploads the atlases and the quads.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/gl/font_lookup.h"
#include "platform/log.h"
#include "platform/render.h"

namespace gw::gl {

// One glyph's quad relative to the pen on the baseline (pixels, y down) and its atlas corners.
struct Glyph {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
  float advance = 0;
};

// One face baked at one pixel height into a single-channel bitmap (first row = atlas top).
struct FontAtlas {
  int pixel_height = 0;
  bool bold = false;
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  float ascent = 0, descent = 0, line_gap = 0;  // pixels; descent is negative
  std::unordered_map<uint32_t, Glyph> glyphs;
  unsigned texture = 0;  // the renderer's GL texture for it, 0 until uploaded

  // The glyph of a code point; '?' for one the atlas lacks, null if not even that exists.
  const Glyph* glyph(uint32_t codepoint) const;
};

// Where the faces are looked for, at the first text.
using FontFinder = std::function<FontFiles()>;

// The two faces (regular and bold) and their atlases, one per baked size.
class FontLibrary {
 public:
  // The two named files only (tools and tests).
  FontLibrary(std::string regular_path, std::string bold_path, Log* log = nullptr);
  // The game's texts: DejaVu Sans where `find` offers it, else the font built into the program,
  // else the nearest installed substitute. One info line names a face that is not the installed
  // DejaVu Sans, one error line says that no face at all could be read.
  // `own_font` is the program's own font (empty: none).
  FontLibrary(FontFinder find, std::vector<uint8_t> own_font, Log* log = nullptr);
  // Where the lines about the fonts go.
  void set_log(Log* log) { log_ = log; }
  // False (after one warning, or for the game's texts one error) when no regular face can be
  // read: no text is drawn then.
  bool available();
  // True once a text was asked for and no face could be read.
  bool failed() const { return loaded_ && regular_.empty(); }
  // What the faces were read from, for the log ("" before the first text).
  const std::string& source() const { return source_; }
  // The atlas nearest above `pixels` among a few baked sizes; null without a font.
  FontAtlas* atlas(float pixels, bool bold);
  // Every atlas baked so far (the renderer frees their textures).
  std::vector<FontAtlas*> atlases();

 private:
  void load();
  std::unique_ptr<FontAtlas> bake(const std::vector<uint8_t>& face, int pixel_height, bool bold);

  void load_found();
  bool take(const std::string& path, std::vector<uint8_t>* face);

  std::string regular_path_, bold_path_;
  FontFinder find_;
  std::vector<uint8_t> own_font_;
  std::string source_;
  Log* log_;
  bool loaded_ = false;
  std::vector<uint8_t> regular_, bold_;
  std::map<std::pair<int, bool>, std::unique_ptr<FontAtlas>> atlases_;
};

// A text mesh's quads in its object's local space (xy plane, reading along +x, lines going
// down -y), grouped into one index range per atlas.
struct TextBatch {
  FontAtlas* atlas = nullptr;
  uint32_t first_index = 0, index_count = 0;
};
struct TextGeometry {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<TextBatch> batches;
};

// The font built into the program, as bytes (empty in a build without one).
std::vector<uint8_t> embedded_font();

// Lays out the text: each line aligned by the mesh's alignment about x = 0, the block of lines
// centred vertically on y = 0; one font pixel is character_size / 10 world units.
TextGeometry layout_text(FontLibrary& fonts, const TextMesh& text);

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<uint32_t> decode_utf8(const std::string& s);

}  // namespace gw::gl
