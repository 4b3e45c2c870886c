// Setting designer values from text, as the command line's --set does.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render.h"

using namespace gw;

namespace {

// Sets fields of a component by name from text and checks both the stored value and the refusals.
// Designer has a field for each kind of value under test, and its visit_fields ties each text name
// to a member, with a range for some. set_field_from_text finds the name, converts the text and
// writes the member; when it cannot, it returns false, fills the error message and leaves the
// member as it was.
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
  // Listed like the others, yet a list cannot be set from text: the value 1,2 is among the refused
  // cases below.
  std::vector<int> numbers;
  TextAlign align = TextAlign::Center;
  std::uint32_t mask = 1;
  int lives = 1;
  float rate = 1;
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
    v.field("align", align);
    v.field("mask", mask);
    // The pair is an inclusive range: 0 and 5 are accepted, while -1 and 6 are refused with a
    // message that says 0 to 5.
    v.field("lives", lives, {0, 5});
    v.field("rate", rate, {0, 100});
  }
};

}  // namespace

TEST(SetField, AcceptsEachKindOfValue) {
  Engine e(EngineConfig{});
  GameObject* o = e.scene().create("GAME");
  auto* d = o->add_component<Designer>();
  GameObject* other = e.scene().create("other");
  // Needed for buddy, which is set by the name of an object and ends up at the Designer on it.
  auto* other_d = other->add_component<Designer>();
  // Scene::find does not return templates, but an object reference may name one, so target has to
  // resolve this too.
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
  // Exponents are accepted, and 0.25 is exact in binary, so plain equality holds.
  EXPECT_TRUE(set_field_from_text(*d, "speed", "2.5e-1", &err));
  EXPECT_EQ(d->speed, 0.25f);
  EXPECT_TRUE(set_field_from_text(*d, "title", "My Result!", &err));
  EXPECT_EQ(d->title, "My Result!");
  EXPECT_TRUE(set_field_from_text(*d, "offset", "1,-2.5,3", &err));
  EXPECT_EQ(d->offset, Vec3(1, -2.5f, 3));
  // With three numbers the alpha is 1; two numbers are refused.
  EXPECT_TRUE(set_field_from_text(*d, "tint", "0.5,0.25,1", &err));
  EXPECT_EQ(d->tint, Color(0.5f, 0.25f, 1, 1));
  // Two hex digits for each of red, green, blue and alpha: 80 is 128, so alpha becomes 128/255,
  // about 0.502.
  EXPECT_TRUE(set_field_from_text(*d, "tint", "#FF000080", &err));
  EXPECT_EQ(d->tint, Color(1, 0, 0, 128 / 255.0f));
  EXPECT_TRUE(set_field_from_text(*d, "target", "other", &err));
  EXPECT_EQ(d->target.get(), other);
  EXPECT_TRUE(set_field_from_text(*d, "target", "heart3d", &err));
  EXPECT_EQ(d->target.get(), tmpl);
  EXPECT_TRUE(set_field_from_text(*d, "buddy", "other", &err));
  EXPECT_EQ(d->buddy.get(), other_d);
  // Enum values go by their lower-case names; both Right and the number 2 are refused below.
  EXPECT_TRUE(set_field_from_text(*d, "align", "right", &err)) << err;
  EXPECT_EQ(d->align, TextAlign::Right);
  // All 32 bits set is the largest mask that fits. The refused 0x1ffffffff needs a 33rd bit.
  EXPECT_TRUE(set_field_from_text(*d, "mask", "0xffffffff", &err)) << err;
  EXPECT_EQ(d->mask, 0xffffffffu);
  EXPECT_TRUE(set_field_from_text(*d, "mask", "6", &err)) << err;
  EXPECT_EQ(d->mask, 6u);
  // Both ends of a range are allowed.
  EXPECT_TRUE(set_field_from_text(*d, "lives", "5", &err)) << err;
  EXPECT_TRUE(set_field_from_text(*d, "lives", "0", &err)) << err;
  EXPECT_EQ(d->lives, 0);
  EXPECT_TRUE(set_field_from_text(*d, "rate", "100", &err)) << err;
  EXPECT_EQ(d->rate, 100.0f);
}

TEST(SetField, RejectsUnknownFieldsAndBadValuesUnchanged) {
  Engine e(EngineConfig{});
  auto* d = e.scene().create("GAME")->add_component<Designer>();
  // Besides unknown names and words, these cover numbers with trailing characters (12abc), an
  // integer too big for int (99999999999), values that are not finite, wrong counts of components,
  // hex colours with five digits or bad letters, and numbers that parse but fall outside the
  // range, such as 1e30 for rate.
  struct Case {
    const char* field;
    const char* text;
  } cases[] = {
      {"nope", "1"},       {"count", "4.5"},         {"count", "12abc"},
      {"count", ""},       {"count", "99999999999"}, {"speed", "fast"},
      {"speed", "inf"},    {"speed", "nan"},         {"flag", "yes"},
      {"offset", "1,2"},   {"offset", "1,2,3,4"},    {"tint", "#12345"},
      {"tint", "#GG0000"}, {"tint", "1,2"},          {"target", "no such object"},
      {"numbers", "1,2"},  {"align", "middle"},      {"align", "2"},
      {"align", "Right"},  {"mask", "-1"},           {"mask", "0x1ffffffff"},
      {"lives", "6"},      {"lives", "-1"},          {"rate", "1e30"},
      {"rate", "-0.5"},
  };
  // One Designer goes through all the cases, so a value written by any of them would still show in
  // the checks after the loop unless a later case overwrote it.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.field << "=" << c.text);
    std::string err;
    EXPECT_FALSE(set_field_from_text(*d, c.field, c.text, &err));
    EXPECT_FALSE(err.empty());
  }
  EXPECT_EQ(d->count, 1);
  EXPECT_EQ(d->speed, 1.0f);
  EXPECT_FALSE(d->flag);
  EXPECT_EQ(d->align, TextAlign::Center);
  EXPECT_EQ(d->mask, 1u);
  EXPECT_EQ(d->lives, 1);
  EXPECT_EQ(d->rate, 1.0f);
  std::string err;
  // The result is not needed, as the loop has already shown that this call fails; only the wording
  // of the message matters from here on.
  set_field_from_text(*d, "nope", "1", &err);
  EXPECT_NE(err.find("nope"), std::string::npos) << "the message names the field";
  set_field_from_text(*d, "lives", "6", &err);
  EXPECT_NE(err.find("lives"), std::string::npos) << err;
  EXPECT_NE(err.find("0 to 5"), std::string::npos) << "the message names the range: " << err;
  set_field_from_text(*d, "align", "middle", &err);
  EXPECT_NE(err.find("left, center, right"), std::string::npos) << "and the names: " << err;
}
