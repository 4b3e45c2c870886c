// What every menu panel is made of: one blended, vertex-coloured material for the panels' shapes
// and one for their text, flat shapes facing the camera, text laid out by its line height, and
// buttons (an object with its own collider and its face, with an optional label below).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "layout/flat_shapes.h"
#include "platform/meshes.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace content::menu_kit {

// The materials shared by the shapes and the text of a group of panels, so that their shapes
// draw together.
struct Look {
  std::shared_ptr<gw::Material> shapes;
  std::shared_ptr<gw::Material> text;
};
Look make_look(const std::string& name);

using Parts = std::vector<gw::meshes::MeshPart>;

// Colours the menus share.
extern const gw::Color kPlateFill, kPlateRim, kIcon, kIconOff, kLabel, kDim;

// Flat shapes in the xy plane, seen from a camera in front (-z), in one colour; fan and
// rounded_box, which the game needs too, are in layout/flat_shapes.h.
std::shared_ptr<gw::Mesh> disc(float radius, gw::Color c, int segments = 32);
std::shared_ptr<gw::Mesh> polygon(const std::vector<gw::Vec2>& convex, gw::Color c);

// Parts, placed at `at` (x, y, and z for layering: smaller z is nearer the camera).
void rect(Parts& p, gw::Vec3 at, float w, float h, gw::Color c, float turn_degrees = 0);
void round_rect(Parts& p, gw::Vec3 at, float w, float h, float corner, gw::Color c);
void circle(Parts& p, gw::Vec3 at, float radius, gw::Color c);
void ring(Parts& p, gw::Vec3 at, float radius, float thickness, gw::Color c);
// The round plate every menu button stands on: a dark disc with a glowing rim.
void plate(Parts& p, gw::Vec3 at, float radius);
// The same as a badge, w x h with rounded corners.
void badge(Parts& p, gw::Vec3 at, float w, float h);
// A rectangle whose colour runs from `bottom` at its lower edge to `top` at its upper one.
void shade(Parts& p, gw::Vec3 at, float w, float h, gw::Color bottom, gw::Color top);
// A line of `width` from a to b.
void stroke(Parts& p, gw::Vec3 a, gw::Vec3 b, float width, gw::Color c);

// `c` with its alpha set to `a`.
inline gw::Color alpha(gw::Color c, float a) { return {c.r, c.g, c.b, a}; }

// An object drawing `parts` merged into one mesh with `look`'s shape material.
gw::GameObject* shapes(gw::Scene& scene, const std::string& name, gw::GameObject* parent,
                       const Parts& parts, const Look& look, gw::Vec3 at = {});

// A text mesh whose lines are `line_height` apart (in its parent's units).
gw::TextMesh* text(gw::Scene& scene, const std::string& name, gw::GameObject* parent,
                   const std::string& text, gw::Vec3 at, float line_height, gw::Color color,
                   const Look& look, gw::TextAlign align = gw::TextAlign::Center);

// A button: an object at `at` with a trigger box collider of w x h (what a finger may hit) and
// its face drawn from `face` (parts in the button's own frame).
gw::GameObject* button(gw::Scene& scene, const std::string& name, gw::GameObject* parent,
                       gw::Vec3 at, float w, float h, const Parts& face, const Look& look);

}  // namespace content::menu_kit
