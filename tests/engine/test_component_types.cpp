// The component type registry: a type is found by the name the dump shows and a component by
// its own class, registering a type again adds nothing, and a clashing name stays visible.
#include <gtest/gtest.h>

#include <typeindex>

#include "platform/component_types.h"
#include "platform/engine.h"

namespace {

class Gauge : public gw::Component {
  GW_COMPONENT(Gauge)
};
// A class of its own whose base is registered: it dumps under its own name, so the base's entry
// must not stand for it.
class TallGauge : public Gauge {
  GW_COMPONENT(TallGauge)
};
// Another class that took the same name.
class OtherGauge : public gw::Component {
  GW_COMPONENT_AS(OtherGauge, "Gauge")
};

TEST(ComponentTypeRegistry, FindsTypesByNameAndComponentsByTheirOwnClass) {
  gw::ComponentTypes types;
  types.add<Gauge>();
  types.add<Gauge>();
  types.add<OtherGauge>();
  // Both holders of the name are listed, for the clash check; the name names the first.
  ASSERT_EQ(types.all().size(), 2u);
  const gw::ComponentTypes::Type* gauge = types.find("Gauge");
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->cpp_type, std::type_index(typeid(Gauge)));
  EXPECT_EQ(types.find("TallGauge"), nullptr);

  gw::Engine engine{gw::EngineConfig{}};
  gw::GameObject* panel = engine.scene().create("panel");
  gw::Component* blank = gauge->add_blank(*panel);
  ASSERT_EQ(panel->components().size(), 1u);
  EXPECT_EQ(panel->components()[0].get(), blank);
  EXPECT_EQ(types.find(*blank), gauge);
  EXPECT_EQ(types.find(*panel->add_component<TallGauge>()), nullptr);
  EXPECT_EQ(types.find(*panel->add_component<OtherGauge>()), &types.all()[1]);
}

}  // namespace
