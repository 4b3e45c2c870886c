/*
 * Gives the desktop game service its leaderboard stores, first the local board and then, when the
 * settings name a server, the shared one. The local store is installed before the server setting
 * is read, so an empty or malformed address leaves the local board in place. Failures found here
 * are logged as warnings and are not reported to the caller.
 */
#include "app/board_setup.h"

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "platform/board_service.h"
#include "platform/engine.h"
#include "platform/redis/redis_board_store.h"
#include "platform/sqlite/sqlite_board_store.h"

namespace app {

namespace {

gw::PlayerIdentity random_identity() {
  std::random_device device;
  // One draw is shifted into the upper half and the other fills the lower, as random_device yields
  // 32 bits at a time.
  const uint64_t draw = (uint64_t{device()} << 32) ^ device();
  return gw::identity_from_seed(draw);
}

}  // namespace

void setup_board_service(gw::Engine& engine, bool played, unsigned long long seed) {
  auto* board = dynamic_cast<gw::BoardGameService*>(&engine.game_service());
  if (!board) return;
  gw::Log& log = engine.log();
  gw::IdentityMaker make =
      played ? gw::IdentityMaker(random_identity) : [seed] { return gw::identity_from_seed(seed); };
  std::unique_ptr<gw::BoardStore> local;
  const std::string& dir = engine.config().data_dir;
  if (!dir.empty()) {
    std::string error;
    local = gw::open_sqlite_board_store(dir, &error);
    if (!local)
      log.warning("leaderboard: " + error.substr(0, 300) +
                  "; the local board is kept in memory for this run");
  }
  // Covers both an empty data folder and a database that would not open, so set_local_store is
  // handed a store either way.
  if (!local) local = std::make_unique<gw::MemoryBoardStore>();
  board->set_local_store(std::move(local), make);

  const std::string server = engine.settings().get_string(gw::kLeaderboardServerKey);
  if (server.empty()) return;
  gw::RedisAddress address;
  std::string why;
  if (!gw::parse_redis_address(server, &address, &why)) {
    log.warning("leaderboard: the stored server is no address (" + why.substr(0, 200) +
                "); the local board is used");
    return;
  }
  // getenv returns null for an unset variable; the call below then passes an empty text instead.
  const char* password = std::getenv(gw::kRedisPasswordVariable);
  // A run without a player waits for each answer of the server, so that its script meets the
  // board in the same state at the same frame each time.
  board->set_shared_store(std::make_unique<gw::RedisBoardStore>(address, password ? password : ""),
                          played ? gw::BoardGameService::SharedCalls::kOnAThread
                                 : gw::BoardGameService::SharedCalls::kBetweenFrames);
  log.info("leaderboard: shared board " + address.label());
}

}  // namespace app
