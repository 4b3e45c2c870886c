/*
 * Turns font files into glyph atlases and text meshes into textured quads. The library reads its
 * faces once, when a text first asks for them, and bakes an atlas the first time a size and weight
 * are requested. layout_text works in two passes: it first collects glyphs into lines to learn
 * their widths and heights, then places the quads and groups them by atlas. The batches it returns
 * point at atlases owned by the library, which must outlive them.
 */
#include "platform/gl/gl_text.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "platform/gl/embedded_font.h"

namespace gw::gl {
namespace {

// Sizes the atlases are baked at; a run is drawn from the next size up, scaled down, so that
// any mix of rich-text sizes needs only a handful of atlases.
constexpr int kBakedSizes[] = {16, 24, 32, 48, 64, 96, 128};

// The characters an atlas may hold: printable ASCII, Latin-1 from 160 up, and the symbols below.
// bake drops those the face lacks, and FontAtlas::glyph answers with '?' for anything not baked.
std::vector<int> codepoints() {
  std::vector<int> cps;
  for (int c = 32; c < 127; ++c) cps.push_back(c);
  for (int c = 160; c < 256; ++c) cps.push_back(c);
  // Punctuation and symbols the menus are likely to use.
  for (int c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026,
                0x20AC, 0x2190, 0x2191, 0x2192, 0x2193, 0x25B2, 0x25B6, 0x25BC,
                0x25C0, 0x2605, 0x2606, 0x2665, 0x2713, 0x2715, 0xFFFD})
    cps.push_back(c);
  for (int c = 0x2580; c < 0x25A0; ++c) cps.push_back(c);  // blocks and quadrants
  return cps;
}

// The largest faces (whole East Asian sets) are about 20 MiB; anything past this is no font.
constexpr size_t kMaxFontBytes = 32 << 20;

bool read_file(const std::string& path, std::vector<uint8_t>* out) {
  std::string bytes, error;
  if (!read_regular_file(path, kMaxFontBytes, &bytes, &error)) return false;
  out->assign(bytes.begin(), bytes.end());
  // An empty file counts as a failure, so a face that was read has at least one byte.
  return !out->empty();
}

}  // namespace

const Glyph* FontAtlas::glyph(uint32_t codepoint) const {
  auto it = glyphs.find(codepoint);
  if (it == glyphs.end()) it = glyphs.find('?');
  return it == glyphs.end() ? nullptr : &it->second;
}

FontLibrary::FontLibrary(std::string regular_path, std::string bold_path, Log* log)
    : regular_path_(std::move(regular_path)), bold_path_(std::move(bold_path)), log_(log) {}

FontLibrary::FontLibrary(FontFinder find, std::vector<uint8_t> own_font, Log* log)
    : find_(std::move(find)), own_font_(std::move(own_font)), log_(log) {}

std::vector<uint8_t> embedded_font() {
  return std::vector<uint8_t>(kEmbeddedFont, kEmbeddedFont + kEmbeddedFontSize);
}

// Reads the face at `path` when it is a font stb can open.
bool FontLibrary::take(const std::string& path, std::vector<uint8_t>* face) {
  // The face is left empty on failure. available() and atlas() read an empty vector as "no such
  // face".
  face->clear();
  stbtt_fontinfo info;
  // The offset is tested first because stb returns a negative one for data that is no font. Index
  // 0 takes the first face of a collection.
  if (path.empty() || !read_file(path, face) || stbtt_GetFontOffsetForIndex(face->data(), 0) < 0 ||
      !stbtt_InitFont(&info, face->data(), stbtt_GetFontOffsetForIndex(face->data(), 0))) {
    face->clear();
    return false;
  }
  return true;
}

void FontLibrary::load() {
  if (loaded_) return;
  // Set before anything is tried, so a failed load is not repeated, nor its message logged, for
  // each later text.
  loaded_ = true;
  if (find_) return load_found();
  if (!take(regular_path_, &regular_)) {
    if (log_) log_->warning("font " + regular_path_ + " not found: text is not drawn");
    return;
  }
  source_ = regular_path_;
  // Without the bold face, bold text is drawn with the regular one.
  take(bold_path_, &bold_);
}

void FontLibrary::load_found() {
  const FontFiles files = find_();
  const std::vector<uint8_t>& embedded = own_font_;
  // The installed DejaVu Sans, then the same family built into the program (bold for both
  // weights), then whatever the system has nearest.
  if (take(files.regular, &regular_)) {
    source_ = files.regular;
    // If the built-in font is empty too, bold_ stays empty and atlas() falls back to the regular
    // face.
    if (!take(files.bold, &bold_) && !embedded.empty()) bold_ = embedded;
    return;
  }
  if (!embedded.empty()) {
    regular_ = bold_ = embedded;
    source_ = std::string(kEmbeddedFontName) + " built into the program";
    if (log_) log_->info("no installed DejaVu Sans found: texts are drawn with the " + source_);
    return;
  }
  if (take(files.regular_substitute, &regular_)) {
    // The result is ignored on purpose: a missing bold substitute just leaves bold_ empty.
    take(files.bold_substitute, &bold_);
    source_ = files.regular_substitute;
    if (log_)
      log_->info("no installed DejaVu Sans found: texts are drawn with " + source_ +
                 " (this build has no font of its own)");
    return;
  }
  if (log_)
    log_->error(
        "no font found (fontconfig offers none that can be read, and this build has no font of "
        "its own): no text can be drawn; install fonts-dejavu-core");
}

bool FontLibrary::available() {
  load();
  return !regular_.empty();
}

FontAtlas* FontLibrary::atlas(float pixels, bool bold) {
  if (!available()) return nullptr;
  // Dropping the flag also makes bold requests share the regular atlas instead of baking the same
  // face twice.
  if (bold_.empty()) bold = false;
  // Starts at the largest size, which stays when no baked size is big enough. A request for 40
  // pixels gets the 48 atlas; one for 200 gets 128, and layout_text scales it up by 1.5625.
  int size = kBakedSizes[std::size(kBakedSizes) - 1];
  for (int s : kBakedSizes) {
    if (s >= pixels) {
      size = s;
      break;
    }
  }
  // The map holds unique_ptrs, so atlas pointers already handed out stay valid as more sizes are
  // baked.
  auto& slot = atlases_[{size, bold}];
  if (!slot) slot = bake(bold ? bold_ : regular_, size, bold);
  return slot.get();
}

std::vector<FontAtlas*> FontLibrary::atlases() {
  std::vector<FontAtlas*> out;
  for (auto& [key, a] : atlases_)
    if (a) out.push_back(a.get());
  return out;
}

std::unique_ptr<FontAtlas> FontLibrary::bake(const std::vector<uint8_t>& face, int pixel_height,
                                             bool bold) {
  auto atlas = std::make_unique<FontAtlas>();
  atlas->pixel_height = pixel_height;
  atlas->bold = bold;
  // Only code points the face has: packing fails as a whole on a missing one.
  stbtt_fontinfo info;
  stbtt_InitFont(&info, face.data(), stbtt_GetFontOffsetForIndex(face.data(), 0));
  std::vector<int> cps;
  for (int cp : codepoints())
    if (stbtt_FindGlyphIndex(&info, cp) != 0) cps.push_back(cp);
  std::vector<stbtt_packedchar> chars(cps.size());
  stbtt_pack_range range{};
  range.font_size = static_cast<float>(pixel_height);
  range.array_of_unicode_codepoints = cps.data();
  range.num_chars = static_cast<int>(cps.size());
  range.chardata_for_range = chars.data();

  // Start from a side that roughly fits and double it until every glyph is packed.
  int side = 256;
  // Allows about half of a padded square per glyph. For 200 glyphs at 48 pixels that is 200 * 50 *
  // 50 / 2 = 250000 pixels: 256 * 256 is too small, so packing starts at 512.
  while (side * side < static_cast<int>(cps.size()) * (pixel_height + 2) * (pixel_height + 2) / 2)
    side *= 2;
  for (; side <= 4096; side *= 2) {
    // A failed attempt may have drawn some glyphs, so each try starts from a blank bitmap of the
    // new size.
    atlas->pixels.assign(static_cast<size_t>(side) * side, 0);
    stbtt_pack_context pc;
    // One pixel of padding keeps linear filtering from picking up a neighbouring glyph.
    if (!stbtt_PackBegin(&pc, atlas->pixels.data(), side, side, 0, 1, nullptr)) break;
    int ok = stbtt_PackFontRanges(&pc, face.data(), 0, &range, 1);
    stbtt_PackEnd(&pc);
    if (ok) break;
  }
  // If 4096 was not enough either, the loop ends with side at 8192 while the bitmap is still 4096
  // wide; the minimum keeps the stated size equal to the bitmap's.
  atlas->width = atlas->height = std::min(side, 4096);

  float ascent, descent, gap;
  stbtt_GetScaledFontVMetrics(face.data(), 0, static_cast<float>(pixel_height), &ascent, &descent,
                              &gap);
  atlas->ascent = ascent;
  atlas->descent = descent;
  atlas->line_gap = gap;
  for (size_t i = 0; i < cps.size(); ++i) {
    // The pen is reset to the origin for each glyph, so the quad comes out relative to the pen and
    // layout_text can place it anywhere.
    float x = 0, y = 0;
    stbtt_aligned_quad q;
    stbtt_GetPackedQuad(chars.data(), atlas->width, atlas->height, static_cast<int>(i), &x, &y, &q,
                        0);
    atlas->glyphs[static_cast<uint32_t>(cps[i])] =
        Glyph{q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1, chars[i].xadvance};
  }
  return atlas;
}

std::vector<uint32_t> decode_utf8(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of continuation bytes; -1 marks a stray
    // continuation byte or a byte that cannot start a sequence.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload. For E2 82 AC extra is 2, the mask 0x0F and cp starts
    // at 2; the next two bytes make it 130 and then 0x20AC.
    uint32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size()) {
        ok = false;
        break;
      }
      auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so a good character after a broken sequence survives: C3 41
      // decodes to U+FFFD and 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

namespace {

struct Piece {
  uint32_t codepoint;
  FontAtlas* atlas;
  float scale;  // from the atlas's pixels to this run's pixels
  Color color;
};
// Measures are in the mesh's font pixels, with each piece's scale already applied.
struct Line {
  std::vector<Piece> pieces;
  float width = 0, ascent = 0, height = 0;
};

}  // namespace

TextGeometry layout_text(FontLibrary& fonts, const TextMesh& text) {
  TextGeometry out;
  if (text.text.empty() || !fonts.available()) return out;
  float base_px = static_cast<float>(std::max(1, text.font_size));
  std::vector<TextRun> runs;
  if (text.rich_text)
    runs = parse_rich_text(text.text, text.color, text.font_size);
  else
    runs.push_back({text.text, text.color, 1.0f, false});

  // There is at least one line from the start, so lines.back() is valid throughout.
  std::vector<Line> lines(1);
  FontAtlas* base_atlas = fonts.atlas(base_px, text.bold);
  auto close_line = [&](Line& line) {
    // An empty line still takes the height of the mesh's own font.
    if (line.pieces.empty() && base_atlas) {
      float s = base_px / base_atlas->pixel_height;
      line.ascent = base_atlas->ascent * s;
      line.height = (base_atlas->ascent - base_atlas->descent + base_atlas->line_gap) * s;
    }
    // Line spacing stretches the height but not the ascent, so it moves the following lines and
    // leaves this one's baseline where it is relative to its top.
    line.height *= text.line_spacing;
  };
  for (const TextRun& run : runs) {
    // run.size is a factor on the mesh's font size; zero or less counts as 1.
    float px = base_px * (run.size > 0 ? run.size : 1.0f);
    FontAtlas* atlas = fonts.atlas(px, text.bold || run.bold);
    if (!atlas) return out;
    float s = px / atlas->pixel_height;
    for (uint32_t cp : decode_utf8(run.text)) {
      // Skipping '\r' makes a CR LF pair a single line break.
      if (cp == '\r') continue;
      if (cp == '\n') {
        close_line(lines.back());
        lines.emplace_back();
        continue;
      }
      const Glyph* g = atlas->glyph(cp);
      if (!g) continue;
      Line& line = lines.back();
      line.pieces.push_back({cp, atlas, s, run.color});
      line.width += g->advance * s;
      // The tallest run in a line sets its ascent and height, so runs of mixed sizes share one
      // baseline.
      line.ascent = std::max(line.ascent, atlas->ascent * s);
      line.height = std::max(line.height, (atlas->ascent - atlas->descent + atlas->line_gap) * s);
    }
  }
  close_line(lines.back());

  float total = 0;
  for (const Line& l : lines) total += l.height;
  const float world = text.character_size / 10.0f;  // world units per font pixel
  const Vec3 normal{0, 0, -1};

  // Quads are gathered per atlas so that each atlas is one draw.
  std::map<FontAtlas*, std::vector<uint32_t>> by_atlas;
  // Lines go down from half the total height. Two lines of height 20 and ascent 15 start at 20 and
  // 0, with baselines at 5 and -15.
  float top = total * 0.5f;
  for (const Line& line : lines) {
    float baseline = top - line.ascent;
    float pen = text.alignment == TextAlign::Left     ? 0
                : text.alignment == TextAlign::Center ? -line.width * 0.5f
                                                      : -line.width;
    for (const Piece& p : line.pieces) {
      // Needs no null test: the first pass kept only code points for which this same lookup found
      // a glyph.
      const Glyph* g = p.atlas->glyph(p.codepoint);
      float x0 = pen + g->x0 * p.scale, x1 = pen + g->x1 * p.scale;
      // Glyph coordinates run downwards and the mesh's run upwards, hence the subtraction: y0 =
      // -12 puts the top 12 pixels above the baseline.
      float y0 = baseline - g->y0 * p.scale, y1 = baseline - g->y1 * p.scale;  // y0 is the top
      // The pen moves before the empty-quad test, so a space still takes up its width.
      pen += g->advance * p.scale;
      if (g->x1 <= g->x0 || g->y1 <= g->y0) continue;  // a space
      auto first = static_cast<uint32_t>(out.vertices.size());
      // Corners go from bottom left counter-clockwise as seen with +x right and +y up. The bottom
      // ones take t1, since the atlas's first row is its top.
      out.vertices.push_back({{x0 * world, y1 * world, 0}, normal, {g->s0, g->t1}, p.color});
      out.vertices.push_back({{x1 * world, y1 * world, 0}, normal, {g->s1, g->t1}, p.color});
      out.vertices.push_back({{x1 * world, y0 * world, 0}, normal, {g->s1, g->t0}, p.color});
      out.vertices.push_back({{x0 * world, y0 * world, 0}, normal, {g->s0, g->t0}, p.color});
      auto& idx = by_atlas[p.atlas];
      idx.insert(idx.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    top -= line.height;
  }
  // The map is ordered by atlas address, so batches do not follow the reading order when a text
  // uses several atlases.
  for (auto& [atlas, idx] : by_atlas) {
    TextBatch b;
    b.atlas = atlas;
    b.first_index = static_cast<uint32_t>(out.indices.size());
    b.index_count = static_cast<uint32_t>(idx.size());
    out.indices.insert(out.indices.end(), idx.begin(), idx.end());
    out.batches.push_back(b);
  }
  return out;
}

}  // namespace gw::gl
