// Finding objects: by name and tag (active ones only, creation order), and children by name,
// path and index (inactive ones included).
#include <gtest/gtest.h>

#include "platform/engine.h"

using namespace gw;

// Contrasts two kinds of lookup. Searches through the scene by name or tag pass over templates and
// objects that are inactive in the hierarchy, and give matches in creation order, while lookups
// from a GameObject go down through its children whether active or not. The tests change activity,
// tags and names, or destroy an object, and expect the next search to reflect it.
TEST(Find, NameAndTagSkipInactiveObjects) {
  Engine e(EngineConfig{});
  Scene& s = e.scene();
  GameObject* a = s.create("thing");
  GameObject* b = s.create("thing");
  GameObject* parent = s.create("parent");
  GameObject* c = s.create("c", parent);
  // parent is left out and keeps the default tag, which the last check relies on.
  for (auto* o : {a, b, c}) o->set_tag("skelet");

  EXPECT_EQ(s.find("thing"), a);
  a->set_active(false);
  EXPECT_EQ(s.find("thing"), b);
  EXPECT_EQ(s.find_all_with_tag("skelet"), (std::vector<GameObject*>{b, c}));
  parent->set_active(false);  // inactive in the hierarchy, though active itself
  EXPECT_EQ(s.find("c"), nullptr);
  EXPECT_EQ(s.find_all_with_tag("skelet"), std::vector<GameObject*>{b});
  b->set_active(false);
  EXPECT_EQ(s.find("thing"), nullptr);
  EXPECT_EQ(s.find_with_tag("skelet"), nullptr);
  a->set_active(true);
  parent->set_active(true);
  // a is back in front of c, so the order follows creation and not the latest activation; b is
  // still inactive.
  EXPECT_EQ(s.find_all_with_tag("skelet"), (std::vector<GameObject*>{a, c}));
  EXPECT_EQ(s.find_all_with_tag("nothing"), std::vector<GameObject*>{});
  EXPECT_EQ(s.find_with_tag("Untagged"), parent);
}

TEST(Find, RetaggingKeepsCreationOrder) {
  Engine e(EngineConfig{});
  Scene& s = e.scene();
  GameObject* first = s.create("first");
  GameObject* second = s.create("second");
  // Tagged in the reverse of creation order, so a list kept in order of tagging would come out
  // wrong.
  second->set_tag("bike");
  first->set_tag("bike");
  EXPECT_EQ(s.find_all_with_tag("bike"), (std::vector<GameObject*>{first, second}));
  second->set_tag("plate");
  EXPECT_EQ(s.find_all_with_tag("bike"), std::vector<GameObject*>{first});
  EXPECT_EQ(s.find_with_tag("plate"), second);
  EXPECT_TRUE(second->compare_tag("plate"));
}

TEST(Find, ChildLookupsIncludeInactiveChildren) {
  Engine e(EngineConfig{});
  Scene& s = e.scene();
  GameObject* tree = s.create("tree");
  GameObject* mesh = s.create("tree_mesh", tree);
  GameObject* trunk = s.create("trunk", mesh);
  GameObject* leaves = s.create("leavs", mesh);
  // Switches off the whole branch while the children's own flags stay true, hence the two
  // different answers for leaves below.
  mesh->set_active(false);

  EXPECT_EQ(tree->find_child("tree_mesh"), mesh);
  EXPECT_EQ(tree->find_path("tree_mesh/leavs"), leaves);
  EXPECT_EQ(tree->find_path("tree_mesh/missing"), nullptr);
  EXPECT_EQ(tree->find_path("leavs"), nullptr) << "paths start at direct children";
  EXPECT_EQ(mesh->child(0), trunk);
  EXPECT_EQ(mesh->child(1), leaves);
  // An index past the end or below zero gives nullptr, so callers can probe without checking the
  // count first.
  EXPECT_EQ(mesh->child(2), nullptr);
  EXPECT_EQ(mesh->child(-1), nullptr);
  // path starts with the topmost object's name, whereas find_path starts below the object it is
  // called on, so the two strings are not interchangeable.
  EXPECT_EQ(leaves->path(), "tree/tree_mesh/leavs");
  EXPECT_FALSE(leaves->active_in_hierarchy());
  EXPECT_TRUE(leaves->active_self());
  EXPECT_EQ(s.find("leavs"), nullptr);
}

TEST(Find, RenamedAndCopiedObjectsAreFoundByTheirNewNames) {
  Engine e(EngineConfig{});
  Scene& s = e.scene();
  GameObject* early = s.create("bike");
  GameObject* late = s.create("other");
  late->set_name("bike");
  EXPECT_EQ(s.find("other"), nullptr);
  EXPECT_EQ(s.find("bike"), early) << "the earlier object first";
  early->set_name("old bike");
  // Renaming early uncovers late, which shares the old name and was hidden behind it.
  EXPECT_EQ(s.find("bike"), late);
  EXPECT_EQ(s.find("old bike"), early);

  GameObject* t = s.create_template("skelet");
  EXPECT_EQ(s.find("skelet"), nullptr);
  // The copy is an ordinary object of the scene with (Clone) added to its name, so the template's
  // plain name still finds nothing.
  GameObject* copy = s.instantiate(*t, {}, Quat::identity());
  EXPECT_EQ(s.find("skelet(Clone)"), copy);
  EXPECT_EQ(s.find("skelet"), nullptr);
  s.destroy(copy);
  // Destruction waits for the end of a frame, so without this step the copy would still be there.
  e.step(0.02f);
  EXPECT_EQ(s.find("skelet(Clone)"), nullptr);
}
