// The component types of the game as its scenes register them: every type a built scene holds,
// in the scene, in its templates and in copies of them, is registered (an unregistered one would
// be missing from the copy round trip, flagged in the dump and not nameable by --set), and no two
// registered types share the name the dump and --set know them by.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/content_types.h"
#include "platform/engine.h"

namespace {

void collect_subtree(gw::GameObject* o, std::vector<gw::GameObject*>& out) {
  out.push_back(o);
  for (gw::GameObject* child : o->children()) collect_subtree(child, out);
}

TEST(ComponentTypes, EveryTypeABuiltSceneHoldsIsRegistered) {
  for (const char* scene_name : {"game", "demo"}) {
    gw::Engine engine{gw::EngineConfig{}};
    ASSERT_TRUE(content::build_scene(engine, scene_name));
    gw::Scene& scene = engine.scene();
    // A few frames, so that what the first runs make is there too.
    for (int frame = 0; frame < 3; ++frame) engine.step(1.0f / 60);
    std::vector<gw::GameObject*> objects = scene.all_objects();
    std::vector<gw::GameObject*> templates = scene.templates();
    // Each template copied as the game copies them while it runs (onto a shelf, where no hook
    // runs on the copies).
    gw::GameObject* shelf = scene.create_template("shelf");
    for (gw::GameObject* t : templates) {
      collect_subtree(t, objects);
      gw::GameObject* copy = scene.instantiate(*t, shelf);
      ASSERT_NE(copy, nullptr) << t->name();
      collect_subtree(copy, objects);
    }
    std::map<std::string, std::string> unregistered;  // type name to the first object holding it
    for (gw::GameObject* o : objects)
      for (const auto& c : o->components())
        if (!engine.component_types().find(*c))
          unregistered.emplace(c->type_name(),
                               (o->is_template() ? "template object " : "object ") + o->path());
    for (const auto& [type, path] : unregistered)
      ADD_FAILURE() << type << " (on " << path << " in the " << scene_name
                    << " scene) is registered by no library";
  }
}

TEST(ComponentTypes, NoTwoRegisteredTypesShareAName) {
  gw::Engine engine{gw::EngineConfig{}};
  content::register_scene_types(engine.component_types());
  std::map<std::string, int> holders;
  for (const auto& type : engine.component_types().all()) ++holders[type.name];
  for (const auto& [name, count] : holders)
    EXPECT_EQ(count, 1) << name << " names " << count << " types";
}

}  // namespace
