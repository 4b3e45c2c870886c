// Template copies carry every field's value: each component type of the engine, the game and the
// content gets every field set away from its starting value, the template is copied, and the copy
// must hold the same values field by field (references into the template pointing at the copy).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "bike/motobike.h"
#include "bike/rider_ridja.h"
#include "bike/shadow.h"
#include "content/content.h"
#include "core/decor2path.h"
#include "core/effects.h"
#include "core/game.h"
#include "core/sound.h"
#include "demo/demo_components.h"
#include "effects/blast_flash.h"
#include "effects/burst.h"
#include "effects/fx_components.h"
#include "effects/shard_reveal.h"
#include "enemies/bomb.h"
#include "enemies/bomb_arrow.h"
#include "enemies/boss_head.h"
#include "enemies/boss_look.h"
#include "enemies/boss_score.h"
#include "enemies/zombe.h"
#include "frontend/menu_focus.h"
#include "frontend/photo_rig.h"
#include "hazards/ice.h"
#include "hazards/meteorit.h"
#include "hazards/rstone.h"
#include "hazards/tree.h"
#include "layout/face_camera.h"
#include "layout/guide_layout.h"
#include "layout/menu_fit.h"
#include "layout/menu_pose.h"
#include "layout/panel_slot.h"
#include "layout/row_caption.h"
#include "layout/title_hint.h"
#include "layout/view_edge.h"
#include "layout/view_fit.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/field_value.h"
#include "widgets/_sprite.h"
#include "widgets/_sprite2.h"
#include "widgets/button_offseter.h"
#include "widgets/button_scale.h"
#include "widgets/font_alpha.h"
#include "widgets/rotator.h"
#include "widgets/ruller.h"

namespace {

template <class T>
void add(gw::GameObject& o) {
  o.add_component<T>();
}

// Every component type there is. A type that the built scenes use and this list lacks fails
// ListCoversEveryTypeTheScenesUse.
const std::vector<void (*)(gw::GameObject&)> kEveryType = {
    add<gw::RigidBody>,
    add<gw::BoxCollider>,
    add<gw::SphereCollider>,
    add<gw::CapsuleCollider>,
    add<gw::MeshRenderer>,
    add<gw::TextMesh>,
    add<gw::ParticleEmitter>,
    add<gw::Camera>,
    add<gw::Animator>,
    add<gw::AudioSource>,
    add<game::GAME>,
    add<game::sound>,
    add<game::GROUND_zones>,
    add<game::F>,
    add<game::motobike>,
    add<game::rider_ridja>,
    add<game::shadow>,
    add<game::decor2path>,
    add<game::zombe>,
    add<game::PhotoRig>,
    add<game::MenuFocus>,
    add<game::AdsInitializer>,
    add<game::web_links_controller>,
    add<game::rstone>,
    add<game::tree>,
    add<game::ice>,
    add<game::meteorit>,
    add<content::lava_flow>,
    add<content::trail_fade>,
    add<content::pulse>,
    add<content::crash_burst>,
    add<content::blast_flash>,
    add<content::shard_reveal>,
    add<content::burst>,
    add<content::face_camera>,
    add<game::boss_score>,
    add<game::bomb>,
    add<game::bomb_arrow>,
    add<game::boss_head>,
    add<content::boss_look>,
    add<content::view_fit>,
    add<content::menu_fit>,
    add<content::menu_pose>,
    add<content::panel_slot>,
    add<content::view_edge>,
    add<content::guide_layout>,
    add<content::title_hint>,
    add<content::row_caption>,
    add<content::demo_spin>,
    add<content::demo_orbit>,
    add<content::demo_dropper>,
    add<content::demo_pad>,
    add<content::demo_monitor>,
    add<game::button_offseter>,
    add<game::button_scale>,
    add<game::font_alpha>,
    add<game::rotator>,
    add<game::ruller>,
    add<game::_sprite>,
    add<game::_sprite2>,
};

// Moves every field away from where it starts. Object references alternate between an object
// inside the template (the copy must point at its own counterpart) and one outside (kept);
// component references take the first component of the template that fits.
class Perturb : public gw::FieldVisitor {
 public:
  Perturb(gw::GameObject& inside, gw::GameObject& outside, gw::GameObject& root)
      : inside_(inside), outside_(outside), root_(root) {
    clip_->name = "perturbed";
  }
  void field(std::string_view, bool& v) override { v = !v; }
  void field(std::string_view, int& v) override { v += 3; }
  void field(std::string_view, std::uint32_t& v) override { v ^= 0x5a5au; }
  void field(std::string_view, float& v) override { v += 1.5f; }
  void field(std::string_view, std::string& v) override { v += "~"; }
  void field(std::string_view, gw::Vec3& v) override { v = v + gw::Vec3(1, 2, 3); }
  void field(std::string_view, gw::Color& v) override { v = gw::Color(v.g, v.b, v.a, v.r + 0.25f); }
  void field(std::string_view, gw::EnumField& v) override {
    v.set_index((v.index() + 1) % static_cast<int>(v.names().size()));
  }
  void field(std::string_view, gw::ObjRef& v) override { v = next_object(); }
  void field(std::string_view, gw::AnyCompRef& v) override {
    for (gw::GameObject* o : {&root_, &inside_})
      for (auto& c : o->components())
        if (v.accepts(c.get())) return v.set_any(c.get());
  }
  void field(std::string_view, std::vector<gw::ObjRef>& v) override {
    v.push_back(next_object());
    v.push_back(next_object());
  }
  void field(std::string_view, std::vector<gw::Color>& v) override {
    v.push_back(gw::Color(0.1f, 0.2f, 0.3f, 0.4f));
  }
  void field(std::string_view, std::vector<int>& v) override { v.push_back(7); }
  void field(std::string_view, std::vector<float>& v) override { v.push_back(0.7f); }
  void field(std::string_view, std::shared_ptr<gw::AudioClip>& v) override { v = clip_; }
  void field(std::string_view, std::vector<std::shared_ptr<gw::AudioClip>>& v) override {
    v.push_back(clip_);
  }
  void field(std::string_view, gw::FloatCurve& v) override { v.add_key({9, 4, 0, 0}); }

 private:
  gw::GameObject* next_object() { return (flip_ = !flip_) ? &inside_ : &outside_; }
  gw::GameObject &inside_, &outside_, &root_;
  std::shared_ptr<gw::AudioClip> clip_ = std::make_shared<gw::AudioClip>();
  bool flip_ = false;
};

// A template value as the copy should hold it: references into the template turned into the
// copy's counterparts.
struct Remap {
  std::map<const gw::GameObject*, gw::GameObject*> objects;
  std::map<const gw::Component*, gw::Component*> components;
  gw::ObjRef object(const gw::ObjRef& r) const {
    auto it = objects.find(r.get());
    return it == objects.end() ? r : gw::ObjRef(it->second);
  }
  gw::FieldValue operator()(gw::FieldValue v) const {
    if (auto* r = std::get_if<gw::ObjRef>(&v)) *r = object(*r);
    if (auto* list = std::get_if<std::vector<gw::ObjRef>>(&v))
      for (auto& r : *list) r = object(r);
    if (auto* c = std::get_if<gw::Component*>(&v)) {
      auto it = components.find(*c);
      if (it != components.end()) *c = it->second;
    }
    return v;
  }
};

TEST(CopyValues, EveryFieldOfEveryComponentTypeReachesTheCopy) {
  gw::Engine engine{gw::EngineConfig{}};
  gw::Scene& scene = engine.scene();
  gw::GameObject* outside = scene.create("elsewhere");
  gw::GameObject* root = scene.create_template("everything");
  gw::GameObject* inside = scene.create("inside", root);
  for (auto add_type : kEveryType) add_type(*root);
  // Starting values, from blanks that nothing has touched.
  std::map<std::string, gw::FieldValue> start;
  for (auto& c : root->components())
    for (auto& f : gw::named_field_values(*c->make_blank()))
      start[c->type_name() + std::string(".") + f.name] = f.value;
  for (auto& c : root->components()) {
    Perturb perturb(*inside, *outside, *root);
    c->visit_fields(perturb);
  }

  // Copied under another template: the copy gets its values and no hook runs on them.
  gw::GameObject* shelf = scene.create_template("shelf");
  gw::GameObject* copy = scene.instantiate(*root, shelf);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->components().size(), root->components().size());
  ASSERT_EQ(copy->child_count(), 1u);
  Remap remap;
  remap.objects = {{root, copy}, {inside, copy->child(0)}};
  for (size_t i = 0; i < root->components().size(); ++i)
    remap.components[root->components()[i].get()] = copy->components()[i].get();

  // The promotion material is shown by name and there is no material to rename here.
  const std::set<std::string> cannot_change = {"GAME.promoMAT"};
  for (size_t i = 0; i < root->components().size(); ++i) {
    gw::Component& original = *root->components()[i];
    std::string type = original.type_name();
    auto was = gw::named_field_values(original);
    auto got = gw::named_field_values(*copy->components()[i]);
    ASSERT_EQ(got.size(), was.size()) << type;
    for (size_t f = 0; f < was.size(); ++f) {
      std::string name = type + "." + was[f].name;
      EXPECT_EQ(got[f].name, was[f].name) << name;
      EXPECT_TRUE(got[f].value == remap(was[f].value)) << name << " differs in the copy";
      auto before = start.find(name);  // list entries the blank does not have are all new
      if (before != start.end() && !cannot_change.count(name)) {
        EXPECT_FALSE(was[f].value == before->second) << name << " kept its starting value";
      }
    }
  }
}

TEST(CopyValues, ListCoversEveryTypeTheScenesUse) {
  gw::Engine probe_engine{gw::EngineConfig{}};
  gw::GameObject* holder = probe_engine.scene().create_template("holder");
  std::set<std::string> listed;
  for (auto add_type : kEveryType) add_type(*holder);
  for (auto& c : holder->components()) listed.insert(c->type_name());
  for (const char* scene_name : {"game", "demo"}) {
    gw::Engine engine{gw::EngineConfig{}};
    ASSERT_TRUE(content::build_scene(engine, scene_name));
    for (gw::Component* c : engine.scene().components())
      EXPECT_TRUE(listed.count(c->type_name()))
          << c->type_name() << " from the " << scene_name << " scene is missing from kEveryType";
  }
}

}  // namespace
