/*
 * Keeps a list of outbound links and opens the address of one, found by name or handed over
 * directly. The list's length and text fields go through the field visitor; the pictures do not,
 * and are copied separately from another component.
 */
#include "frontend/web_links_controller.h"

#include <algorithm>

#include "platform/links.h"

namespace game {

namespace {

constexpr int kMaxLinks = 256;  // a count set by hand beyond this is cut back

std::string item(size_t i, const char* field) {
  return "links[" + std::to_string(i) + "]." + field;
}

}  // namespace

const web_link* web_links_controller::current_promo() const {
  // An index left over from a longer list gives null too: with 3 links, 3 is already out of range.
  if (currtent_promo < 0 || currtent_promo >= static_cast<int>(links.size())) return nullptr;
  return &links[static_cast<size_t>(currtent_promo)];
}

void web_links_controller::open_link(const std::string& name) {
  for (const web_link& l : links)
    if (l.name == name) return open_link(l);
}

void web_links_controller::open_link(const web_link& link) {
  // `links` alone names the list here; the engine's link service is the component's.
  if (!link.android_link.empty()) gw::Component::links().open_address(link.android_link);
}

void web_links_controller::visit_fields(gw::FieldVisitor& v) {
  link_count_ = static_cast<int>(links.size());
  v.field("links.count", link_count_, gw::FieldRange<int>{0, kMaxLinks});
  // The length must be settled before the items are visited; a count of 300 becomes 256, and -4
  // becomes 0.
  links.resize(static_cast<size_t>(std::clamp(link_count_, 0, kMaxLinks)));
  for (size_t i = 0; i < links.size(); ++i) {
    v.field(item(i, "name"), links[i].name);
    v.field(item(i, "ios_link"), links[i].ios_link);
    v.field(item(i, "android_link"), links[i].android_link);
  }
  v.field("currtent_promo", currtent_promo, gw::FieldRange<int>{-1, kMaxLinks - 1});
}

// Pairs links by position; those beyond the shorter list keep their picture.
void web_links_controller::copy_extra_from(const gw::Component& src) {
  const auto& o = static_cast<const web_links_controller&>(src);
  for (size_t i = 0; i < links.size() && i < o.links.size(); ++i) links[i].tex2D = o.links[i].tex2D;
}

}  // namespace game
