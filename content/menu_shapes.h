// Flat shapes and labels for the menu panels, all in the xy plane facing -z (toward the camera,
// as meshes::quad does), centred on the origin. Shapes carry their colours in their vertices, so
// a panel's plates, frames and icons merge into one mesh drawn with one plain material.
#pragma once

#include <memory>
#include <string>

#include "platform/render.h"
#include "platform/scene.h"

namespace content::menu_shapes {

// The face of the game-over screen's plates, from its bottom to its top.
inline const gw::Color kPlateLow{0.13f, 0.07f, 0.12f, 1};
inline const gw::Color kPlateHigh{0.25f, 0.12f, 0.2f, 1};

// A rectangle with rounded corners, shaded from `bottom` to `top`.
std::shared_ptr<gw::Mesh> rounded_rect(float w, float h, float radius, gw::Color bottom,
                                       gw::Color top);
inline std::shared_ptr<gw::Mesh> rounded_rect(float w, float h, float radius, gw::Color c) {
  return rounded_rect(w, h, radius, c, c);
}
// A plate with a rim: the rim colour shows `rim` wide around the face.
std::shared_ptr<gw::Mesh> framed_plate(float w, float h, float radius, float rim, gw::Color rim_c,
                                       gw::Color face_bottom, gw::Color face_top);
std::shared_ptr<gw::Mesh> disc(float radius, gw::Color c, int segments = 32);
// A star of `points` points between the two radii, one point straight up.
std::shared_ptr<gw::Mesh> star(float outer, float inner, int points, gw::Color c);
// A triangle pointing along +x: the play symbol.
std::shared_ptr<gw::Mesh> play_mark(float size, gw::Color c);
// An X of two bars.
std::shared_ptr<gw::Mesh> cross(float size, float thickness, gw::Color c);
// A film camera: the symbol of a video to watch.
std::shared_ptr<gw::Mesh> video_mark(float size, gw::Color body, gw::Color lens);
// Rays of a burst around the origin, alternating two colours.
std::shared_ptr<gw::Mesh> sunburst(float inner, float outer, int rays, gw::Color a, gw::Color b);

// The materials a group of panels shares: plain vertex colours (no light, no fog) for merged
// shapes, a see-through variant for dimming what lies behind, and text.
struct Materials {
  std::shared_ptr<gw::Material> plate, veil, text;
};
Materials materials();

// A text label: `height` is the height of one line at `font_size` in the parent's units.
gw::TextMesh* label(gw::Scene& scene, gw::GameObject* parent, const Materials& m,
                    const std::string& name, const std::string& text, gw::Vec3 pos, int font_size,
                    float height, gw::Color color, bool bold = true);
// A merged shape mesh as a child object drawn with the plate material.
gw::GameObject* shape(gw::Scene& scene, gw::GameObject* parent, const Materials& m,
                      const std::string& name, std::shared_ptr<gw::Mesh> mesh, gw::Vec3 pos = {},
                      bool see_through = false);

}  // namespace content::menu_shapes
