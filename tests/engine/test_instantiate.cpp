// Copying templates: naming, field values, and references into and out of the copied tree.
#include <gtest/gtest.h>

#include "probe.h"

using namespace gw;
using namespace gw_test;

namespace {

// A template "tree" with a child "tree_mesh/leavs", whose probes point at each other and at one
// object outside the template.
struct TreeTemplate {
  GameObject* root;
  GameObject* mesh;
  GameObject* leaves;
  Probe* root_probe;
  Probe* leaf_probe;
};

// The outside object has to exist already, because both probes store a reference to it. The
// pointers returned stay owned by the scene.
TreeTemplate make_tree(Scene& s, GameObject* outside) {
  TreeTemplate t;
  // Only the root is created as a template. The children belong to it through their parent, which
  // is why none of the three adds to the scene's object count.
  t.root = s.create_template("tree");
  t.root->set_tag("tree_tag");
  t.root->set_layer(3);
  t.mesh = s.create("tree_mesh", t.root);
  t.leaves = s.create("leavs", t.mesh);
  // Switched off, moved and tagged values differ from the defaults, so a copy that forgot one of
  // them would show it.
  t.leaves->set_active(false);
  t.leaves->transform().set_local_position({0, 2, 0});
  t.root_probe = t.root->add_component<Probe>();
  t.leaf_probe = t.leaves->add_component<Probe>();
  t.root_probe->label = "root";
  t.root_probe->ref = t.leaves;
  t.root_probe->peer = t.leaf_probe;
  // One entry for each kind of target: an object inside the template, one outside it, and the root
  // itself. A copy must redirect the first and last and leave the middle one alone.
  t.root_probe->refs = {ObjRef(t.mesh), ObjRef(outside), ObjRef(t.root)};
  t.leaf_probe->label = "leaf";
  t.leaf_probe->ref = outside;
  // The two probes refer to each other. Whichever is copied first points at one that has no copy
  // yet, so the references cannot be settled component by component in a single pass.
  t.leaf_probe->peer = t.root_probe;
  t.leaf_probe->set_enabled(false);
  return t;
}

}  // namespace

TEST(Instantiate, CopyIsNamedAndPlacedAndKeepsFlags) {
  Engine e(quiet_config());
  GameObject* outside = e.scene().create("outside");
  TreeTemplate t = make_tree(e.scene(), outside);
  GameObject* copy = e.scene().instantiate(*t.root, {5, 0, 1}, Quat::euler(0, 90, 0));

  EXPECT_EQ(copy->name(), "tree(Clone)");
  EXPECT_FALSE(copy->is_template());
  ASSERT_NE(copy->find_path("tree_mesh/leavs"), nullptr) << "children keep their names";
  // The leaves are inactive in the copy too, so the path search has to reach objects that are
  // switched off.
  GameObject* leaves = copy->find_path("tree_mesh/leavs");
  EXPECT_EQ(copy->tag(), "tree_tag");
  EXPECT_EQ(copy->layer(), 3);
  EXPECT_FALSE(leaves->active_self());
  EXPECT_NEAR(copy->transform().euler_angles().y, 90.0f, 1e-3f);
  // The leaves sit 2 above the root, on the axis of its turn, so the 90 degrees do not shift them:
  // (5, 0, 1) plus (0, 2, 0) is (5, 2, 1).
  Vec3 p = leaves->transform().position();
  EXPECT_NEAR(p.x, 5, 1e-5f);
  EXPECT_NEAR(p.y, 2, 1e-5f);
  EXPECT_NEAR(p.z, 1, 1e-5f);
  // The template carries the same tag and is older, so this also shows that a tag search passes
  // over templates.
  EXPECT_EQ(e.scene().find_with_tag("tree_tag"), copy);
  EXPECT_EQ(e.scene().find("tree"), nullptr) << "templates are never found";
  EXPECT_EQ(e.scene().find_template("tree"), t.root);
  EXPECT_EQ(e.scene().object_count(), 4u);  // outside + the three copies

  Probe* leaf = leaves->get_component<Probe>();
  ASSERT_NE(leaf, nullptr);
  EXPECT_FALSE(leaf->enabled()) << "the enabled switch is copied";
}

TEST(Instantiate, InsideReferencesPointAtTheCopyOutsideOnesStay) {
  Engine e(quiet_config());
  GameObject* outside = e.scene().create("outside");
  TreeTemplate t = make_tree(e.scene(), outside);
  GameObject* copy = e.scene().instantiate(*t.root, {}, Quat::identity());
  GameObject* mesh = copy->find_child("tree_mesh");
  GameObject* leaves = copy->find_path("tree_mesh/leavs");
  Probe* root = copy->get_component<Probe>();
  Probe* leaf = leaves->get_component<Probe>();

  EXPECT_EQ(root->label, "root");
  EXPECT_EQ(root->ref.get(), leaves);
  EXPECT_EQ(root->peer.get(), leaf);
  // The size is asserted first because the next lines index the list. Its order has to survive the
  // copy as well.
  ASSERT_EQ(root->refs.size(), 3u);
  EXPECT_EQ(root->refs[0].get(), mesh);
  EXPECT_EQ(root->refs[1].get(), outside);
  EXPECT_EQ(root->refs[2].get(), copy);
  EXPECT_EQ(leaf->ref.get(), outside);
  // The other half of the loop: the copied leaf probe must lead back to the copied root probe and
  // not to the template's.
  EXPECT_EQ(leaf->peer.get(), root);
  // The template is untouched.
  EXPECT_EQ(t.root_probe->ref.get(), t.leaves);
  EXPECT_EQ(t.leaf_probe->peer.get(), t.root_probe);
}

TEST(Instantiate, CopyOfACopyAndOfASceneObject) {
  Engine e(quiet_config());
  GameObject* outside = e.scene().create("outside");
  TreeTemplate t = make_tree(e.scene(), outside);
  GameObject* first = e.scene().instantiate(*t.root, {}, Quat::identity());
  GameObject* second = e.scene().instantiate(*first, {}, Quat::identity());
  // The suffix is added to the source's current name at each copy, so it piles up.
  EXPECT_EQ(second->name(), "tree(Clone)(Clone)");
  // The first copy serves as the source here, so its inside references must be redirected once
  // more, to the second tree. The line after checks that the first tree kept its own.
  EXPECT_EQ(second->get_component<Probe>()->ref.get(), second->find_path("tree_mesh/leavs"));
  EXPECT_EQ(first->get_component<Probe>()->ref.get(), first->find_path("tree_mesh/leavs"));

  // Copying under a parent keeps the original's local pose there.
  GameObject* holder = e.scene().create("holder");
  holder->transform().set_position({10, 0, 0});
  GameObject* plain = e.scene().create("plain");
  plain->transform().set_local_position({1, 0, 0});
  GameObject* under = e.scene().instantiate(*plain, holder);
  EXPECT_EQ(under->parent(), holder);
  // The holder stands at x = 10 and the local offset of 1 is kept, which gives 11 in the world.
  EXPECT_NEAR(under->transform().position().x, 11.0f, 1e-5f);
  EXPECT_EQ(holder->child(0), under);
}

namespace {

// Copies its source from a hook: at creation or at its first run.
class Replicator : public Component {
  GW_COMPONENT(Replicator)
 public:
  ObjRef source;
  bool at_creation = false;
  GameObject* made = nullptr;
  // The two settings are visited under their names. The made pointer is not among them, as it is
  // the result of one instance's run and not a setting.
  void visit_fields(FieldVisitor& v) override {
    v.field("source", source);
    v.field("at_creation", at_creation);
  }
  void on_created() override {
    if (at_creation) copy();
  }
  void on_first_run() override {
    if (!at_creation) copy();
  }
  // Afterwards made is null if there was no source or if the scene refused the copy, and this is
  // what the test reads to tell the outcomes apart.
  void copy() {
    if (source) made = scene().instantiate(*source);
  }
};

}  // namespace

TEST(Instantiate, RefusesACopyIntoItsOwnSubtree) {
  Engine e(quiet_config());
  std::vector<std::string> errors;
  e.log().set_quiet(true);
  e.log().set_sink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) errors.push_back(line);
  });
  GameObject* outside = e.scene().create("outside");
  TreeTemplate t = make_tree(e.scene(), outside);
  GameObject* plain = e.scene().create("plain");
  GameObject* below = e.scene().create("below", plain);
  // The count is taken once the originals exist. Finding it unchanged after the refusals shows
  // that no half-made copy stays behind.
  size_t objects = e.scene().object_count();

  // Four refusals follow: a template under itself, a template under its own grandchild, a scene
  // object under itself, and a scene object under its child through the overload that takes a
  // pose. Each returns null and logs one error.
  EXPECT_EQ(e.scene().instantiate(*t.root, t.root), nullptr);
  EXPECT_EQ(e.scene().instantiate(*t.root, t.leaves), nullptr);
  EXPECT_EQ(e.scene().instantiate(*plain, plain), nullptr);
  EXPECT_EQ(e.scene().instantiate(*plain, {}, Quat::identity(), below), nullptr);
  EXPECT_EQ(e.scene().object_count(), objects);
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_NE(errors[0].find("'tree' into its own subtree"), std::string::npos) << errors[0];
  // Next to the original, or under an unrelated object, is fine.
  EXPECT_NE(e.scene().instantiate(*plain, outside), nullptr);
  // The new parent is the original's own parent. That lies above the copied object and not inside
  // it, so the copy is allowed.
  EXPECT_NE(e.scene().instantiate(*below, plain), nullptr);
}

TEST(Instantiate, AnObjectCannotCopyItselfFromItsOwnHooks) {
  // Each hook gets an engine of its own, so objects and errors of the first round cannot count in
  // the second.
  for (bool at_creation : {true, false}) {
    SCOPED_TRACE(at_creation ? "at creation" : "at first run");
    Engine e(quiet_config());
    std::vector<std::string> errors;
    e.log().set_quiet(true);
    e.log().set_sink([&](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
    // A cell whose replicator points at the cell itself: each copy would point at itself.
    GameObject* cell = e.scene().create_template("cell");
    auto* self_copier = cell->add_component<Replicator>();
    // This is a reference inside the template, so copying redirects it to the new object. The copy
    // then asks to copy itself, which would go on without end if it were allowed.
    self_copier->source = cell;
    self_copier->at_creation = at_creation;
    // A sower that copies another template from the same hook, which stays allowed.
    GameObject* seed = e.scene().create_template("seed");
    GameObject* sower = e.scene().create_template("sower");
    auto* sow = sower->add_component<Replicator>();
    sow->source = seed;
    sow->at_creation = at_creation;

    GameObject* first = e.scene().instantiate(*cell);
    GameObject* field = e.scene().instantiate(*sower);
    // The first step gives the first-run hooks their chance. The further ones show that the
    // refused copy is not tried again, since a single error is expected below.
    for (int i = 0; i < 5; ++i) e.step(1.0f / 60);
    EXPECT_EQ(first->get_component<Replicator>()->made, nullptr);
    EXPECT_NE(field->get_component<Replicator>()->made, nullptr);
    // Templates do not count towards this number.
    EXPECT_EQ(e.scene().object_count(), 3u);  // the cell, the sower and its seed
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'cell(Clone)' from a hook of its own"), std::string::npos)
        << errors[0];
  }
}
