// What strikes the bike must look it at a glance, and what it may ride over must not: in every
// zone each template that crashes or knocks the bike stands taller and stands out more against
// the zone's ground than any of the ground dressing laid beside it, by a clear margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/decor_build.h"
#include "content/palette.h"
#include "enemies/zombe.h"
#include "hazards/ice.h"
#include "hazards/meteorit.h"
#include "hazards/rstone.h"
#include "hazards/tree.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace {

constexpr float kHeightMargin =
    0.5f;  // world units between the lowest hazard and the tallest dressing
constexpr float kContrastMargin =
    0.2f;  // luminance between the plainest hazard and the boldest dressing

float luminance(gw::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The bike's rule crashes on any collider directly on a laid decor object; the hazards' own
// components crash it (trees, ice, meteorites, zombies) or knock it off its line (stones).
bool strikes(gw::GameObject& laid) {
  return laid.get_component<gw::Collider>() || laid.get_component<game::tree>() ||
         laid.get_component<game::ice>() || laid.get_component<game::meteorit>() ||
         laid.get_component<game::rstone>() || laid.get_component<game::zombe>();
}

struct Look {
  std::string name;
  bool hazard = false;
  float height = 0;    // top of its meshes above the ground it rests on
  float contrast = 0;  // luminance apart from the ground, of its surface-weighted colour
};

// Every mesh of the laid copy, shown or waiting to show (a meteorite's rock, the marker), in
// world space; added light (glows, flashes) is no surface and left out. The shared decor takes
// the zone's ground colour as its tint when laid, as the laying code gives it.
Look measure(gw::GameObject& laid, bool tinted, gw::Color ground) {
  Look look{laid.name(), strikes(laid)};
  float low = 0, high = -1e9f, area = 0;
  gw::Color sum{0, 0, 0, 0};
  for (auto* r : laid.get_components_in_children<gw::MeshRenderer>(true)) {
    if (!r->mesh || !r->shared_material || r->shared_material->shader == gw::ShaderKind::Additive)
      continue;
    gw::Color tint = tinted && &r->object() == &laid ? ground : r->shared_material->main_color();
    const auto& v = r->mesh->vertices;
    const gw::Transform& t = r->object().transform();
    for (const auto& vert : v) {
      float y = t.transform_point(vert.position).y;
      low = std::min(low, y);
      high = std::max(high, y);
    }
    const auto& ix = r->mesh->indices;
    for (size_t i = 0; i + 2 < ix.size(); i += 3) {
      gw::Vec3 a = t.transform_point(v[ix[i]].position),
               b = t.transform_point(v[ix[i + 1]].position),
               c = t.transform_point(v[ix[i + 2]].position);
      float s = gw::cross(b - a, c - a).length() / 2;
      for (int k = 0; k < 3; ++k) {
        gw::Color col = v[ix[i + k]].color;
        sum.r += s / 3 * col.r * tint.r;
        sum.g += s / 3 * col.g * tint.g;
        sum.b += s / 3 * col.b * tint.b;
      }
      area += s;
    }
  }
  look.height = high - low;
  if (area > 0)
    look.contrast =
        std::abs(luminance({sum.r / area, sum.g / area, sum.b / area, 1}) - luminance(ground));
  return look;
}

TEST(DecorLooks, HazardsStandTallerAndBolderThanGroundDressingInEveryZone) {
  gw::Engine engine{gw::EngineConfig{}};
  engine.log().set_quiet(true);
  content::DecorParts decor = content::build_decor(engine.scene());
  const auto grounds = content::palette::zone_colors();
  ASSERT_EQ(decor.zone_sets.size(), grounds.size());
  for (size_t zone = 0; zone < grounds.size(); ++zone) {
    SCOPED_TRACE("zone " + std::to_string(zone));
    // Laid apart as the laying code turns zone decor, then one frame, in which each hazard takes
    // the attitude it stands in (the ones turned upright by their own first step).
    std::vector<std::pair<gw::GameObject*, bool>> laid;
    std::set<gw::GameObject*> seen;
    auto lay = [&](gw::GameObject* t, bool tinted) {
      if (!seen.insert(t).second) return;
      gw::Vec3 at{20.0f * static_cast<float>(laid.size()), 0, 0};
      gw::GameObject* copy = engine.scene().instantiate(*t, at, gw::Quat::euler(-90, 45, 0));
      ASSERT_NE(copy, nullptr) << t->name();
      laid.emplace_back(copy, tinted);
    };
    for (auto* t : decor.universal) lay(t, true);
    for (auto* t : decor.zone_sets[zone]) lay(t, false);
    engine.step(1.0f / 60);
    std::vector<Look> looks;
    for (auto& [copy, tinted] : laid) {
      looks.push_back(measure(*copy, tinted, grounds[zone]));
      engine.scene().destroy(copy);
    }
    engine.step(1.0f / 60);

    const Look* low_hazard = nullptr;
    const Look* plain_hazard = nullptr;
    const Look* tall_dressing = nullptr;
    const Look* bold_dressing = nullptr;
    for (const Look& l : looks) {
      if (l.hazard) {
        if (!low_hazard || l.height < low_hazard->height) low_hazard = &l;
        if (!plain_hazard || l.contrast < plain_hazard->contrast) plain_hazard = &l;
      } else {
        if (!tall_dressing || l.height > tall_dressing->height) tall_dressing = &l;
        if (!bold_dressing || l.contrast > bold_dressing->contrast) bold_dressing = &l;
      }
    }
    ASSERT_TRUE(low_hazard && tall_dressing) << "every zone holds both";
    std::ostringstream all;
    for (const Look& l : looks)
      all << "\n  " << (l.hazard ? "hazard   " : "dressing ") << l.name << " height " << l.height
          << " contrast " << l.contrast;
    EXPECT_GT(low_hazard->height, tall_dressing->height + kHeightMargin)
        << low_hazard->name << " against " << tall_dressing->name << all.str();
    EXPECT_GT(plain_hazard->contrast, bold_dressing->contrast + kContrastMargin)
        << plain_hazard->name << " against " << bold_dressing->name << all.str();
  }
}

}  // namespace
