// The leaderboards on a shared Redis server: each board a sorted set of user ids by score
// ("grimwheel:board:<board>"), the skins of its scores in a hash ("grimwheel:skins:<board>") and
// the players' names in one hash ("grimwheel:names"). Calls block for at most the time-outs
// below, so the game calls it from a worker thread (platform/board_service.h). What the server
// sends back is hostile: rows without a good id or a whole score are left out with a note, names
// are cleaned, replies of an unexpected shape fail the call.
// The server keeps scores as doubles: they are exact up to 2^53.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/board_store.h"
#include "platform/redis/redis_address.h"

struct redisContext;
struct redisReply;

namespace gw {

struct RedisTimeouts {
  int connect_ms = 1500;
  int command_ms = 2000;
};

class RedisBoardStore : public BoardStore {
 public:
  // `password` empty: no AUTH. It is sent to the server only, never written anywhere.
  RedisBoardStore(RedisAddress address, std::string password, RedisTimeouts timeouts = {});
  ~RedisBoardStore() override;
  RedisBoardStore(const RedisBoardStore&) = delete;
  RedisBoardStore& operator=(const RedisBoardStore&) = delete;

  std::string label() const override { return address_.label(); }
  bool enter_player(const std::string& board, const PlayerIdentity& player) override;
  bool report_score(const std::string& board, const std::string& user_id, int64_t score,
                    const std::string& skin) override;
  bool load_entries(const std::string& board, const std::string& user_id,
                    std::vector<ScoreEntry>* out) override;
  bool load_page(const std::string& board, const std::string& user_id, BoardPage* out) override;
  bool rename_player(const std::string& user_id, const std::string& name) override;

 private:
  struct ReplyFree {
    void operator()(redisReply* r) const;
  };
  using Reply = std::unique_ptr<redisReply, ReplyFree>;
  using Command = std::vector<std::string>;
  // Connects (once: a connection that broke stays broken for this store), signs in with the
  // password and picks the database.
  bool connect();
  // Sends the commands in one go and reads one reply each; false on a broken connection or an
  // error reply.
  bool pipeline(const std::vector<Command>& commands, std::vector<Reply>* replies);
  // Rows of a ZREVRANGE ... WITHSCORES reply that can be shown, with their places (from 1).
  struct Ranked {
    int rank;
    std::string user_id;
    int64_t score;
  };
  bool ranked_rows(const redisReply* reply, size_t max_rows, std::vector<Ranked>* out,
                   int* left_out);
  void note_left_out(const std::string& board, int count);

  RedisAddress address_;
  std::string password_;
  RedisTimeouts timeouts_;
  redisContext* context_ = nullptr;
  bool broken_ = false;
};

}  // namespace gw
