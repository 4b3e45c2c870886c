// PNG encoding of textures with stb_image_write (the library itself is linked from the system).
#include <stb/stb_image_write.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/render.h"

namespace gw {

namespace {

void append_bytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* bytes = static_cast<const uint8_t*>(data);
  if (size > 0) out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

// Texture rows start at the bottom; a PNG starts at the top, so rows are written in reverse.
std::vector<uint8_t> encode_png(const Texture& t) {
  std::vector<uint8_t> out;
  if (t.width <= 0 || t.height <= 0) return out;
  size_t stride = static_cast<size_t>(t.width) * 4;
  if (t.rgba.size() < stride * t.height) return out;
  std::vector<uint8_t> top_first(stride * t.height);
  for (int y = 0; y < t.height; ++y)
    std::copy_n(t.rgba.data() + stride * (t.height - 1 - y), stride, top_first.data() + stride * y);
  if (!stbi_write_png_to_func(append_bytes, &out, t.width, t.height, 4, top_first.data(),
                              static_cast<int>(stride)))
    out.clear();
  return out;
}

bool write_png(const Texture& t, const std::string& path, std::string* error) {
  std::vector<uint8_t> png = encode_png(t);
  std::string problem = path + ": the picture cannot be encoded";
  bool ok = !png.empty() && write_replacing(path, png.data(), png.size(), &problem);
  if (!ok && error) *error = problem;
  return ok;
}

}  // namespace gw
