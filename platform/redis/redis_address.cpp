/*
 * Reads a Redis address into host, port and database number, and writes one back as text. Parsing
 * goes left to right and stops at the first part that fails, leaving the reason in `why`. Host
 * names, IPv4 and bracketed IPv6 addresses are told apart by their characters alone; no name is
 * looked up.
 */
#include "platform/redis/redis_address.h"

#include <arpa/inet.h>

#include <cctype>

namespace gw {

namespace {

// The length limit comes before the sum, so `v` cannot overflow. Signs and spaces are refused, but
// leading zeros count toward the length: with five digits allowed, "00080" is 80 and "000080"
// fails. The upper bound is passed before the lower one.
bool digits_in(const std::string& s, size_t max_digits, long hi, long lo, int* out) {
  if (s.empty() || s.size() > max_digits) return false;
  long v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < lo || v > hi) return false;
  *out = static_cast<int>(v);
  return true;
}

// Labels of letters, digits and hyphens, 1 to 63 long, no hyphen at either end; the last one not
// all digits (that would be a mistyped IPv4 address).
bool host_name(const std::string& h) {
  if (h.empty() || h.size() > 253) return false;
  size_t start = 0;
  std::string last;
  // `<=` gives a trailing dot one more pass: for "a." `start` reaches 2, the label is empty and
  // the name is refused.
  while (start <= h.size()) {
    size_t dot = h.find('.', start);
    std::string label = h.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
      return false;
    for (char c : label)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    last = label;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return last.find_first_not_of("0123456789") != std::string::npos;
}

}  // namespace

std::string RedisAddress::label() const {
  // Without brackets the colons of an IPv6 host would run into the one before the port.
  const bool v6 = host.find(':') != std::string::npos;
  return "redis://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/" +
         std::to_string(db);
}

bool parse_redis_address(const std::string& text, RedisAddress* out, std::string* why) {
  const std::string scheme = "redis://";
  const std::string form = " (redis://HOST:PORT or redis://HOST:PORT/DB)";
  if (text.compare(0, scheme.size(), scheme) != 0) {
    *why = "not a redis:// address" + form;
    return false;
  }
  std::string rest = text.substr(scheme.size());
  if (rest.find('@') != std::string::npos) {
    *why = std::string("no user or password in the address: the password comes from ") +
           kRedisPasswordVariable;
    return false;
  }
  // Filled locally, so `*out` stays untouched on failure.
  RedisAddress a;
  size_t host_end;
  // Room for the 16 bytes of an IPv6 address; only the success of the conversion matters, and the
  // host is kept as text.
  char buf[16];
  if (!rest.empty() && rest[0] == '[') {
    host_end = rest.find(']');
    if (host_end == std::string::npos) {
      *why = "an IPv6 address wants its closing ']'" + form;
      return false;
    }
    a.host = rest.substr(1, host_end - 1);
    if (inet_pton(AF_INET6, a.host.c_str(), buf) != 1) {
      *why = "'" + a.host + "' is not an IPv6 address";
      return false;
    }
    // Steps past the bracket: in "[::1]:6379" from 4 to 5, where the port's colon must be.
    ++host_end;
  } else {
    host_end = rest.find_first_of(":/");
    a.host = rest.substr(0, host_end);
    const bool dotted_digits =
        !a.host.empty() && a.host.find_first_not_of("0123456789.") == std::string::npos;
    const bool good =
        dotted_digits ? inet_pton(AF_INET, a.host.c_str(), buf) == 1 : host_name(a.host);
    if (!good) {
      *why = "'" + a.host + "' is not a host name or an IP address" + form;
      return false;
    }
  }
  if (host_end == std::string::npos || host_end >= rest.size() || rest[host_end] != ':') {
    *why = "the address wants a port" + form;
    return false;
  }
  // For "db1:6379/2" `host_end` is 3 and `slash` 8, so the port is the 4 characters from 4.
  size_t slash = rest.find('/', host_end);
  std::string port =
      rest.substr(host_end + 1, slash == std::string::npos ? slash : slash - host_end - 1);
  if (!digits_in(port, 5, 65535, 1, &a.port)) {
    *why = "port '" + port + "' is not 1 to 65535";
    return false;
  }
  // Without a slash `db` keeps its default; a slash with nothing after it is refused.
  if (slash != std::string::npos) {
    std::string db = rest.substr(slash + 1);
    if (!digits_in(db, 2, 15, 0, &a.db)) {
      *why = "database '" + db + "' is not 0 to 15";
      return false;
    }
  }
  *out = a;
  return true;
}

}  // namespace gw
