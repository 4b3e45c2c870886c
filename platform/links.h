// Outbound links (store pages, the maker's site): addresses kept under short names, opened by
// name or directly by address.
#pragma once

#include <map>
#include <string>

namespace gw {

class Links {
 public:
  virtual ~Links() = default;
  // Hands the address to whatever opens links; false when it could not be handed over.
  virtual bool open_address(const std::string& address) = 0;

  // The address kept under `name`, or empty.
  std::string address(const std::string& name) const;
  // An empty address forgets the name.
  void set_address(const std::string& name, const std::string& address);
  // Opens the address kept under `name`; false (and nothing opened) when there is none.
  bool open(const std::string& name);

 private:
  std::map<std::string, std::string> addresses_;
};

}  // namespace gw
