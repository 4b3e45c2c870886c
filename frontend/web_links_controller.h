// The game's outbound links: named links, each with a store address and a promotion picture,
// opened by name (the title menu's sequel button) or directly (the promotion's button).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/render.h"

namespace game {

// One outbound link; `name` is the name by which it is opened.
struct web_link {
  std::string name;
  std::string ios_link;                // the address on the other phone platform; not read here
  std::string android_link;            // the address that is opened
  std::shared_ptr<gw::Texture> tex2D;  // the promotion picture of this link
};

class web_links_controller : public gw::Component {
  GW_COMPONENT(web_links_controller)
 public:
  std::vector<web_link> links;
  int currtent_promo = -1;  // index in `links` of the link promoted at launch; -1: none

  // The promoted link, or null when there is none.
  const web_link* current_promo() const;
  // Opens the first link called `name`; nothing when there is none.
  void open_link(const std::string& name);
  // Opens the link's address; nothing when it has none.
  void open_link(const web_link& link);

  void visit_fields(gw::FieldVisitor& v) override;
  void copy_extra_from(const gw::Component& src) override;

 private:
  int link_count_ = 0;  // the list's length as the visitor sees it
};

}  // namespace game
