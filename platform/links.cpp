/*
 * Keeps no empty address in the map, so an empty lookup always means an unknown name and open()
 * stops before calling open_address().
 */
#include "platform/links.h"

namespace gw {

std::string Links::address(const std::string& name) const {
  auto it = addresses_.find(name);
  return it == addresses_.end() ? std::string() : it->second;
}

void Links::set_address(const std::string& name, const std::string& address) {
  if (address.empty())
    addresses_.erase(name);
  else
    addresses_[name] = address;
}

bool Links::open(const std::string& name) {
  std::string a = address(name);
  return !a.empty() && open_address(a);
}

}  // namespace gw
