// The command line's --set and --dump in process: an override names its object, component and
// field or says which it could not find, and a dump line lists objects and fields as JSON (and
// flags a component whose type is not registered).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/field_override.h"
#include "app/state_dump.h"
#include "platform/engine.h"

namespace {

// The audio source goes on first and has no field_of_view, so the override lands only if the
// search carries on past a component that lacks the field.
TEST(FieldOverride, SetsTheComponentListingTheFieldOrNamesWhatFailed) {
  gw::Engine engine{gw::EngineConfig{}};
  auto* obj = engine.scene().create("Main Camera");
  obj->add_component<gw::AudioSource>();
  auto* cam = obj->add_component<gw::Camera>();
  app::FieldOverride o;
  ASSERT_TRUE(app::parse_override("Main Camera.field_of_view=30.5", &o));
  EXPECT_EQ(o.object, "Main Camera");
  std::string error;
  ASSERT_TRUE(app::apply_override(engine.scene(), o, &error)) << error;
  EXPECT_FLOAT_EQ(cam->field_of_view, 30.5f);

  // The object, the field and the value fail in turn. The texts are well formed, so parsing
  // accepts even "depth=wide"; the value is refused in apply_override, where the float field it
  // must fit is known.
  struct Bad {
    const char* text;
    const char* named;
  };
  for (const Bad& b : {Bad{"Nobody.depth=1", "Nobody"}, Bad{"Main Camera.zoom=2", "zoom"},
                       Bad{"Main Camera.depth=wide", "depth"}}) {
    ASSERT_TRUE(app::parse_override(b.text, &o));
    // Cleared so that a message left by the case before cannot satisfy the search below.
    error.clear();
    EXPECT_FALSE(app::apply_override(engine.scene(), o, &error)) << b.text;
    EXPECT_NE(error.find(b.named), std::string::npos) << error;
  }
}

// A component whose field belongs to a nested record, as the controller's do.
class NestedFields : public gw::Component {
  GW_COMPONENT(NestedFields)
 public:
  int cur = 0;
  // The dot is part of the field's one flat name. The visitor is handed cur itself, so an override
  // writes straight into the component and a dump reads from it.
  void visit_fields(gw::FieldVisitor& v) override { v.field("shop.cur", cur); }
};

TEST(FieldOverride, NestedFieldNamesAndObjectNamesWithDotsBothWork) {
  gw::Engine engine{gw::EngineConfig{}};
  auto* nested = engine.scene().create("GAME")->add_component<NestedFields>();
  auto* cam = engine.scene().create("v1.2")->add_component<gw::Camera>();
  std::string error;
  // The object's name ends at the first dot in one text and at the second in the other: GAME +
  // shop.cur, v1.2 + depth. parse_override has no scene to look in, so the right split can only be
  // settled in apply_override.
  for (const char* text : {"GAME.shop.cur=4", "v1.2.depth=3"}) {
    app::FieldOverride o;
    ASSERT_TRUE(app::parse_override(text, &o));
    EXPECT_TRUE(app::apply_override(engine.scene(), o, &error)) << text << ": " << error;
  }
  EXPECT_EQ(nested->cur, 4);
  EXPECT_FLOAT_EQ(cam->depth, 3);
}

// A mixer with a volume of its own next to an audio source, as the controller's object has.
class Mixer : public gw::Component {
  GW_COMPONENT(Mixer)
 public:
  float volume = 1;
  // The same field name as the audio source's, which makes a plain GAME.volume ambiguous.
  void visit_fields(gw::FieldVisitor& v) override { v.field("volume", volume); }
};

TEST(FieldOverride, NamesTheComponentWhereSeveralListTheField) {
  gw::Engine engine{gw::EngineConfig{}};
  // An override names a component by a registered type, so the test registers its own.
  engine.component_types().add<Mixer>();
  engine.component_types().add<NestedFields>();
  gw::GameObject* game = engine.scene().create("GAME");
  auto* source = game->add_component<gw::AudioSource>();
  auto* mixer = game->add_component<Mixer>();
  auto* nested = game->add_component<NestedFields>();
  // A dotted object name and two components of one type: here the type alone does not pick a
  // component either, and an index is needed.
  gw::GameObject* sfx = engine.scene().create("sfx.pool");
  sfx->add_component<gw::AudioSource>();
  auto* second = sfx->add_component<gw::AudioSource>();
  // Expects the text to parse and hands back what applying it gave, so good and bad overrides can
  // share it. The error string is left as it was for the caller to clear.
  auto set = [&](const char* text, std::string* error) {
    app::FieldOverride o;
    EXPECT_TRUE(app::parse_override(text, &o)) << text;
    return app::apply_override(engine.scene(), o, error);
  };
  std::string error;
  // The index counts from 0 among the object's components of that type, so AudioSource[1] is the
  // second one added. After a type name the rest is the field, dots and all: NestedFields +
  // shop.cur.
  for (const char* text : {"GAME.Mixer.volume=0.25", "GAME.AudioSource.volume=0.5",
                           "sfx.pool.AudioSource[1].volume=0.75", "GAME.NestedFields.shop.cur=4"})
    EXPECT_TRUE(set(text, &error)) << text << ": " << error;
  EXPECT_FLOAT_EQ(mixer->volume, 0.25f);
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
  EXPECT_FLOAT_EQ(second->volume, 0.75f);
  EXPECT_EQ(nested->cur, 4);

  struct Bad {
    const char* text;
    const char* named;
  };
  // A refusal must tell the user what to type instead. With two or more matches it lists full
  // names, with an index where the type repeats; with none it says whether the index, the field,
  // the component or the type name was at fault. AudioSource[2] is one past the end, as the object
  // has two.
  for (const Bad& b : {
           Bad{"GAME.volume=0", "name one of GAME.AudioSource.volume, GAME.Mixer.volume"},
           Bad{"sfx.pool.volume=0", "sfx.pool.AudioSource[0].volume, sfx.pool.AudioSource[1]"},
           Bad{"sfx.pool.AudioSource.volume=0", "sfx.pool.AudioSource[0].volume"},
           Bad{"sfx.pool.AudioSource[2].volume=0", "no field 'AudioSource[2].volume'"},
           Bad{"GAME.Mixer.pitch=1", "nor has its Mixer a field 'pitch'"},
           Bad{"GAME.Camera.depth=1", "has no field 'Camera.depth' (it has no Camera)"},
           Bad{"GAME.Mixr[0].volume=0", "(and no component type is called 'Mixr')"},
       }) {
    error.clear();
    EXPECT_FALSE(set(b.text, &error)) << b.text;
    EXPECT_NE(error.find(b.named), std::string::npos) << error;
  }
  // The refused overrides carried 0, so a write made before the ambiguity was noticed would show
  // against the 0.25 and 0.5 set earlier.
  EXPECT_FLOAT_EQ(mixer->volume, 0.25f);
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
}

TEST(StateDump, WritesObjectsAndFieldsAsJson) {
  gw::Engine engine{gw::EngineConfig{}};
  auto* parent = engine.scene().create("rig");
  parent->transform().set_local_position({1, 0, 0});
  // The quotes check escaping, which the expected text below needs in both the path and the name.
  auto* child = engine.scene().create("eye \"1\"", parent);
  child->transform().set_local_position({1.5f, -0.0f, -2});  // negative zero prints as 0
  child->transform().set_local_scale({2, 2, 0.5f});
  auto* cam = child->add_component<gw::Camera>();
  // JSON has no way to write NaN, so the dump must put null for the line to stay parseable.
  cam->field_of_view = NAN;
  child->add_component<NestedFields>();  // a type no library registered
  auto* ground = parent->add_component<gw::MeshRenderer>();
  ground->shared_material = std::make_shared<gw::Material>();
  ground->shared_material->name = "ground";
  // Set before the main colour, yet expected after it in the dump, so the output does not follow
  // the order of the calls.
  ground->shared_material->set_color("_Color1", gw::Color(1, 0, 0, 1));
  ground->shared_material->set_main_color(gw::Color(0, 0.5f, 0, 1));
  ground->shared_material->texture_offset = {0.25f, 0};
  // A second handle to the same material, kept to tell afterwards whether the dump swapped in a
  // clone.
  auto shared = ground->shared_material;
  // The 7 is the frame number to print, not one the engine counted: no step has run, so time is
  // still 0.
  std::string line = app::dump_line(engine, 7);
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(line.rfind("{\"frame\":7,\"time\":0,\"seed\":1,\"objects\":[", 0), 0u) << line;
  // The world position adds the parent's: x is 1 + 1.5 = 2.5, while local_pos keeps 1.5.
  EXPECT_NE(line.find("{\"path\":\"rig/eye \\\"1\\\"\",\"name\":\"eye \\\"1\\\"\","
                      "\"tag\":\"Untagged\",\"active\":true,\"pos\":[2.5,0,-2],"
                      "\"euler\":[0,0,0],\"local_pos\":[1.5,0,-2],\"local_euler\":[0,0,0],"
                      "\"scale\":[2,2,0.5],\"components\":[{\"type\":\"Camera\",\"fields\":{"),
            std::string::npos)
      << line;
  // The renderer's material: the colours it has, the texture offset, and no copy made of it.
  EXPECT_NE(line.find("{\"type\":\"MeshRenderer\",\"fields\":{\"enabled\":true,"
                      "\"cast_shadows\":false},\"material\":{\"name\":\"ground\","
                      "\"_Color\":[0,0.5,0,1],\"_Color1\":[1,0,0,1],\"texture_offset\":[0.25,0]}}"),
            std::string::npos)
      << line;
  // Compares addresses, so a clone with equal contents would fail too.
  EXPECT_EQ(ground->shared_material, shared);
  EXPECT_NE(
      line.find("{\"type\":\"NestedFields\",\"unregistered\":true,\"fields\":{\"shop.cur\":0}}"),
      std::string::npos)
      << line;
  EXPECT_NE(line.find("\"field_of_view\":null"), std::string::npos);
  EXPECT_NE(line.find("\"clear_color\":[0.1,0.1,0.12,1]"), std::string::npos);
  // The dump ends at its closing brace, with no newline of its own.
  EXPECT_EQ(line.back(), '}');
}

}  // namespace
