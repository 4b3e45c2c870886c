// The address of a shared leaderboard server, as the command line and the settings give it:
// "redis://HOST:PORT" or "redis://HOST:PORT/DB", with HOST a host name, an IPv4 address or an
// IPv6 address in brackets, PORT 1 to 65535 and DB 0 to 15 (0 when left out). Nothing else is
// taken: no user or password in it (the password comes from the environment only), no path, no
// options.
#pragma once

#include <string>

namespace gw {

inline constexpr const char* kRedisPasswordVariable = "GRIMWHEEL_REDIS_PASSWORD";

struct RedisAddress {
  std::string host;  // without brackets
  int port = 0;
  int db = 0;
  // "redis://host:port/db", the IPv6 address in brackets.
  std::string label() const;
};

// False with *why (one short line) for anything but an address of the form above.
bool parse_redis_address(const std::string& text, RedisAddress* out, std::string* why);

}  // namespace gw
