// Setting designer values from text, as the command line's --set does.
#include <gtest/gtest.h>

#include "platform/engine.h"

using namespace gw;

namespace {

class Designer : public Component {
  GW_COMPONENT(Designer)
 public:
  bool flag = false;
  int count = 1;
  float speed = 1;
  std::string title;
  Vec3 offset;
  Color tint;
  ObjRef target;
  CompRef<Designer> buddy;
  std::vector<int> numbers;
  void visit_fields(FieldVisitor& v) override {
    v.field("flag", flag);
    v.field("count", count);
    v.field("speed", speed);
    v.field("title", title);
    v.field("offset", offset);
    v.field("tint", tint);
    v.field("target", target);
    v.field("buddy", buddy);
    v.field("numbers", numbers);
  }
};

}  // namespace

TEST(SetField, AcceptsEachKindOfValue) {
  Engine e(EngineConfig{});
  GameObject* o = e.scene().create("GAME");
  auto* d = o->add_component<Designer>();
  GameObject* other = e.scene().create("other");
  auto* other_d = other->add_component<Designer>();
  GameObject* tmpl = e.scene().create_template("heart3d");
  std::string err;

  EXPECT_TRUE(set_field_from_text(*d, "flag", "true", &err)) << err;
  EXPECT_TRUE(d->flag);
  EXPECT_TRUE(set_field_from_text(*d, "flag", "0", &err));
  EXPECT_FALSE(d->flag);
  EXPECT_TRUE(set_field_from_text(*d, "count", "-42", &err));
  EXPECT_EQ(d->count, -42);
  EXPECT_TRUE(set_field_from_text(*d, "speed", "1000", &err));
  EXPECT_EQ(d->speed, 1000.0f);
  EXPECT_TRUE(set_field_from_text(*d, "speed", "2.5e-1", &err));
  EXPECT_EQ(d->speed, 0.25f);
  EXPECT_TRUE(set_field_from_text(*d, "title", "My Result!", &err));
  EXPECT_EQ(d->title, "My Result!");
  EXPECT_TRUE(set_field_from_text(*d, "offset", "1,-2.5,3", &err));
  EXPECT_EQ(d->offset, Vec3(1, -2.5f, 3));
  EXPECT_TRUE(set_field_from_text(*d, "tint", "0.5,0.25,1", &err));
  EXPECT_EQ(d->tint, Color(0.5f, 0.25f, 1, 1));
  EXPECT_TRUE(set_field_from_text(*d, "tint", "#FF000080", &err));
  EXPECT_EQ(d->tint, Color(1, 0, 0, 128 / 255.0f));
  EXPECT_TRUE(set_field_from_text(*d, "target", "other", &err));
  EXPECT_EQ(d->target.get(), other);
  EXPECT_TRUE(set_field_from_text(*d, "target", "heart3d", &err));
  EXPECT_EQ(d->target.get(), tmpl);
  EXPECT_TRUE(set_field_from_text(*d, "buddy", "other", &err));
  EXPECT_EQ(d->buddy.get(), other_d);
}

TEST(SetField, RejectsUnknownFieldsAndBadValuesUnchanged) {
  Engine e(EngineConfig{});
  auto* d = e.scene().create("GAME")->add_component<Designer>();
  struct Case {
    const char* field;
    const char* text;
  } cases[] = {
      {"nope", "1"},       {"count", "4.5"},         {"count", "12abc"},
      {"count", ""},       {"count", "99999999999"}, {"speed", "fast"},
      {"speed", "inf"},    {"speed", "nan"},         {"flag", "yes"},
      {"offset", "1,2"},   {"offset", "1,2,3,4"},    {"tint", "#12345"},
      {"tint", "#GG0000"}, {"tint", "1,2"},          {"target", "no such object"},
      {"numbers", "1,2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.field << "=" << c.text);
    std::string err;
    EXPECT_FALSE(set_field_from_text(*d, c.field, c.text, &err));
    EXPECT_FALSE(err.empty());
  }
  EXPECT_EQ(d->count, 1);
  EXPECT_EQ(d->speed, 1.0f);
  EXPECT_FALSE(d->flag);
  std::string err;
  set_field_from_text(*d, "nope", "1", &err);
  EXPECT_NE(err.find("nope"), std::string::npos) << "the message names the field";
}
