// The objects that stand for the outside services in the game scene: the rewarded-video wrapper
// and the outbound links with the promoted one, and the link addresses of this build.
#include "content/promo_picture.h"
#include "content/scene_build.h"
#include "controller/game.h"
#include "frontend/web_links_controller.h"
#include "platform/links.h"
#include "shop/AdsInitializer.h"

namespace content {

namespace {

// Addresses of this build (build settings), by the names the menus open them with. The sequel's
// store page is also the address of its link in the list.
struct NamedAddress {
  const char* name;
  const char* address;
};
constexpr NamedAddress kAddresses[] = {
    {"grimwheel2", GW_LINK_SEQUEL},
    {"maker_site", GW_LINK_MAKER_SITE},
    {"store_page", GW_LINK_STORE_PAGE},
};

}  // namespace

game::web_links_controller* build_web_links(gw::Engine& engine) {
  gw::Links& addresses = engine.links();
  for (const NamedAddress& a : kAddresses) addresses.set_address(a.name, a.address);

  auto* weblinks = engine.scene().create("WEBLINKS")->add_component<game::web_links_controller>();
  game::web_link sequel;
  sequel.name = "grimwheel2";
  sequel.android_link = addresses.address("grimwheel2");
  // Painted once per process: a scene switch back to the game shows the same picture.
  static const std::shared_ptr<gw::Texture> picture = sequel_promo_picture();
  sequel.tex2D = picture;
  weblinks->links.push_back(sequel);
  // The sequel is the one promoted at launch.
  weblinks->currtent_promo = 0;
  return weblinks;
}

void build_service_objects(gw::Engine& engine, game::GAME& game) {
  auto* ads = engine.scene().create("ADS")->add_component<game::AdsInitializer>();
  ads->G = &game;
  game.ADS = ads;
  // Only a service whose videos the game draws gets their screen: headless runs and their dumps
  // keep the scene they had.
  if (engine.rewarded_video().drawn_video()) build_video_screen(engine, game);
}

}  // namespace content
