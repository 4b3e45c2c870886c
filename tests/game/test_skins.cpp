// The skins: each a complete bike that rides exactly as the first one does (only its looks
// differ), with a name and zone of its own, and the first the somersaulting "rinchi".
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "bike/bike_template.h"
#include "bike/motobike.h"
#include "bike/rider_ridja.h"
#include "content/content.h"
#include "content/skins.h"
#include "controller/game.h"
#include "effects/fx_components.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/field_value.h"
#include "platform/render.h"
#include "platform/scripted/scripted_services.h"

namespace {

// Where `o` sits under `root`, as a path of names; "outside" when it is elsewhere (the trail's
// template, a look of its own for every skin).
std::string path_under(const gw::GameObject& root, const gw::GameObject* o) {
  if (!o) return "null";
  std::string path;
  for (const gw::GameObject* at = o; at != &root; at = at->parent()) {
    if (!at) return "outside";
    path = "/" + at->name() + path;
  }
  return "bike" + path;
}

std::string text(const gw::GameObject& root, const gw::FieldValue& value) {
  std::ostringstream out;
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, gw::ObjRef>) {
          out << path_under(root, v.get());
        } else if constexpr (std::is_same_v<T, gw::Vec3>) {
          out << v.x << "," << v.y << "," << v.z;
        } else if constexpr (std::is_same_v<T, gw::Color>) {
          out << v.r << "," << v.g << "," << v.b << "," << v.a;
        } else if constexpr (std::is_same_v<T, gw::EnumValue>) {
          out << v.index;
        } else if constexpr (std::is_same_v<T, gw::Component*>) {
          out << (v ? v->type_name() : "null");
        } else if constexpr (std::is_same_v<T, std::shared_ptr<gw::AudioClip>>) {
          out << (v ? v->name : "null");
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
          out << v;
        } else {
          out << "(unlisted kind)";  // no such field on a bike today: fails the comparison loudly
        }
      },
      value);
  return out.str();
}

// What rides of a bike template, line by line: tag, layer and local place of the bike and of
// each object its bike component points at, and every field of their components other than
// renderers (references as paths inside the bike). The somersault is the first skin's look.
std::vector<std::string> what_rides(const gw::GameObject& bike) {
  std::vector<std::string> lines;
  auto describe = [&](const gw::GameObject* o) {
    const std::string at = path_under(bike, o);
    if (!o) return lines.push_back(at);
    const gw::Transform& t = o->transform();
    lines.push_back(at + " tag " + o->tag() + " layer " + std::to_string(o->layer()) + " at " +
                    text(bike, t.local_position()) + " turned " +
                    text(bike, t.local_euler_angles()) + " scaled " + text(bike, t.local_scale()));
    for (const auto& c : o->components()) {
      if (dynamic_cast<const gw::Renderer*>(c.get()) ||
          dynamic_cast<const game::rider_ridja*>(c.get()))
        continue;
      for (const auto& f : gw::named_field_values(*c))
        lines.push_back(at + " " + c->type_name() + "." + f.name + " = " + text(bike, f.value));
    }
  };
  describe(&bike);
  const auto* moto = bike.get_component<game::motobike>();
  if (!moto) return lines;
  for (const gw::ObjRef* part : {&moto->rider, &moto->wheel1, &moto->wheel2, &moto->oil})
    describe(part->get());
  return lines;
}

size_t triangles(const gw::GameObject& o) {
  size_t n = 0;
  if (auto* r = o.get_component<gw::MeshRenderer>())
    if (r->mesh) n += r->mesh->indices.size() / 3;
  for (const gw::GameObject* c : o.children()) n += triangles(*c);
  return n;
}

TEST(Skins, EveryOneIsACompleteBikeThatRidesLikeTheFirst) {
  gw::Engine engine{gw::EngineConfig{}};
  engine.log().set_quiet(true);
  const auto& looks = content::skin_looks();
  ASSERT_GE(looks.size(), 7u);
  gw::GameObject* first = content::build_bike_template(engine.scene(), looks[0], nullptr);
  const std::vector<std::string> rides = what_rides(*first);
  for (const content::SkinLook& look : looks) {
    SCOPED_TRACE(look.name);
    gw::GameObject* bike = content::build_bike_template(engine.scene(), look, nullptr);
    EXPECT_EQ(game::missing_bike_parts(*bike), std::vector<std::string>{});
    EXPECT_EQ(what_rides(*bike), rides);
    auto* moto = bike->get_component<game::motobike>();
    ASSERT_TRUE(moto && moto->rider && moto->trails_source);
    // The rider's clips turn head and forearms by name: a renamed part would leave them still.
    const auto* anim = moto->rider->get_component<gw::Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->clips.size(), 3u);
    for (const auto& [name, clip] : anim->clips)
      for (const gw::AnimTrack& track : clip.tracks)
        EXPECT_NE(moto->rider->find_path(track.path), nullptr) << name << " moves " << track.path;
    // The arms come first, as the poses expect, then the head.
    ASSERT_GE(moto->rider->child_count(), 3);
    EXPECT_EQ(moto->rider->child(0)->name(), "arm_l");
    EXPECT_EQ(moto->rider->child(1)->name(), "arm_r");
    // Left behind by a crash, each trail piece stops emitting and goes.
    for (const char* piece : {"trail1", "trail2"}) {
      const gw::GameObject* p = moto->trails_source->find_child(piece);
      ASSERT_NE(p, nullptr);
      EXPECT_NE(p->get_component<gw::ParticleEmitter>(), nullptr) << piece;
      EXPECT_NE(p->get_component<content::trail_fade>(), nullptr) << piece;
    }
    // Drawn by a renderer in software: in the order of the first skin's triangles.
    EXPECT_LE(triangles(*bike), triangles(*first) * 3 / 2);
  }
}

TEST(Skins, NamesAndZonesInShopOrderWithTheSomersaultingRinchiFirst) {
  const auto& looks = content::skin_looks();
  ASSERT_FALSE(looks.empty());
  std::set<std::string> names;
  for (size_t i = 0; i < looks.size(); ++i) {
    SCOPED_TRACE(looks[i].name);
    EXPECT_FALSE(looks[i].name.empty());
    EXPECT_TRUE(names.insert(looks[i].name).second) << "a second skin of this name";
    if (i > 0) {
      EXPECT_GT(looks[i].zone_offset, looks[i - 1].zone_offset);
    }
    // Only the first skin's respawn puts a somersaulting rider's arms back (motobike::restart).
    EXPECT_EQ(looks[i].somersault, i == 0);
  }
  EXPECT_EQ(looks[0].name, "rinchi");
  EXPECT_EQ(looks[0].zone_offset, 0) << "a fresh install rides it: no zone to reach";
  gw::Engine engine{gw::EngineConfig{}};
  gw::GameObject* rinchi = content::build_bike_template(engine.scene(), looks[0], nullptr);
  EXPECT_NE(rinchi->get_component<game::motobike>()->rider->get_component<game::rider_ridja>(),
            nullptr);

  // The shop holds them all, in this order, each with its own template.
  gw::Engine game_engine{gw::scripted_config()};
  game_engine.log().set_quiet(true);
  content::build_game_scene(game_engine);
  game::GAME* g = game::find_game(game_engine.scene());
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->shop.skin.size(), looks.size());
  for (size_t i = 0; i < looks.size(); ++i) {
    SCOPED_TRACE(looks[i].name);
    EXPECT_EQ(g->shop.skin[i].name, looks[i].name);
    EXPECT_EQ(g->shop.skin[i].zone_offset, looks[i].zone_offset);
    ASSERT_TRUE(g->shop.skin[i].go);
    EXPECT_EQ(g->shop.skin[i].go->name(), looks[i].name);
  }
}

}  // namespace
