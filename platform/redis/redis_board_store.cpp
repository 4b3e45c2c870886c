/*
 * Turns each leaderboard call into a batch of Redis commands, sends it over one blocking hiredis
 * connection and converts the replies into checked rows. Commands go through pipeline(), which
 * connects on first use; connect() itself signs in through pipeline(), but only after context_ is
 * set, so the two do not loop. A failed or lost connection sets broken_, and later calls then fail
 * at once. Both load calls use ranked_rows() to drop unusable rows and note how many went. The
 * connection state has no lock, so calls on one store must not overlap.
 */
#include "platform/redis/redis_board_store.h"

#include <hiredis/hiredis.h>
#include <sys/time.h>

namespace gw {

namespace {

const std::string kPrefix = "grimwheel:";
std::string board_key(const std::string& board) { return kPrefix + "board:" + board; }
std::string skins_key(const std::string& board) { return kPrefix + "skins:" + board; }
// Built from kPrefix at start-up, so it has to stay below it: globals in one source file are
// initialised from top to bottom.
const std::string kNamesKey = kPrefix + "names";

// Keeps the better score and the skin that came with it. A stored score that is no whole number
// (planted by hand) counts as no score.
const char* kReportScript = R"lua(
local old = redis.call('ZSCORE', KEYS[1], ARGV[1])
local o = old and tonumber(old)
local new = tonumber(ARGV[2])
if (not o) or o ~= o or o == math.huge or o == -math.huge or o ~= math.floor(o) or new >= o then
  redis.call('ZADD', KEYS[1], ARGV[2], ARGV[1])
  redis.call('HSET', KEYS[2], ARGV[1], ARGV[3])
end
return 1
)lua";

// Whole seconds, then the rest in microseconds: 1500 ms gives 1 s and 500000 µs.
timeval to_timeval(int ms) { return {ms / 1000, (ms % 1000) * 1000}; }

bool is_text(const redisReply* r) { return r && r->type == REDIS_REPLY_STRING; }
// Uses the reply's own length, so bytes after an embedded zero are kept. A null, nil or otherwise
// typed reply gives an empty string, so callers can pass on a missing score or name unchecked.
std::string text_of(const redisReply* r) {
  return is_text(r) ? std::string(r->str, r->len) : std::string();
}

}  // namespace

void RedisBoardStore::ReplyFree::operator()(redisReply* r) const { freeReplyObject(r); }

RedisBoardStore::RedisBoardStore(RedisAddress address, std::string password, RedisTimeouts timeouts)
    : address_(std::move(address)), password_(std::move(password)), timeouts_(timeouts) {}

RedisBoardStore::~RedisBoardStore() {
  if (context_) redisFree(context_);
}

bool RedisBoardStore::connect() {
  if (context_) return true;
  if (broken_) return fail("the connection broke earlier");
  // Set before the attempt so that the early returns below leave the store broken; later calls
  // then do not wait out the connect time-out again.
  broken_ = true;  // until it is made
  const std::string where = address_.label();
  context_ = redisConnectWithTimeout(address_.host.c_str(), address_.port,
                                     to_timeval(timeouts_.connect_ms));
  if (!context_ || context_->err) {
    // hiredis reports failure as null or as a context with err set. The latter still has to be
    // freed, and its text is copied first because it lives inside the context.
    std::string why = context_ ? context_->errstr : "no memory";
    if (context_) redisFree(context_);
    context_ = nullptr;
    return fail("cannot connect to " + where + ": " + why);
  }
  if (redisSetTimeout(context_, to_timeval(timeouts_.command_ms)) != REDIS_OK) {
    redisFree(context_);
    context_ = nullptr;
    return fail("cannot set the time-out for " + where);
  }
  broken_ = false;
  std::vector<Command> hello;
  // AUTH comes first because a server that wants a password refuses the other commands until then.
  // PING ensures there is a reply to judge even with no password and database 0.
  if (!password_.empty()) hello.push_back({"AUTH", password_});
  if (address_.db != 0) hello.push_back({"SELECT", std::to_string(address_.db)});
  hello.push_back({"PING"});
  std::vector<Reply> replies;
  // The server's own words about a refused password name no password, but ours say less still.
  if (pipeline(hello, &replies)) return true;
  // The search relies on pipeline()'s wording for a lost connection, "connection to ... lost";
  // that message is kept, while a refusal gets this fixed text. Change the two together.
  if (!password_.empty() && error_.find("connection") == std::string::npos)
    error_ = "the server refused the sign-in or the database";
  // After a loss pipeline() has already freed and cleared the context; after a refusal it is still
  // open and is closed here.
  if (context_) redisFree(context_);
  context_ = nullptr;
  broken_ = true;
  return false;
}

bool RedisBoardStore::pipeline(const std::vector<Command>& commands, std::vector<Reply>* replies) {
  replies->clear();
  if (!context_ && !connect()) return false;
  for (const Command& c : commands) {
    // These pointers refer to the strings in `commands`. hiredis copies the bytes when appending,
    // so the arrays may end with each turn. The explicit lengths keep a name with spaces or zero
    // bytes a single argument.
    std::vector<const char*> argv;
    std::vector<size_t> lens;
    for (const std::string& a : c) {
      argv.push_back(a.data());
      lens.push_back(a.size());
    }
    if (redisAppendCommandArgv(context_, static_cast<int>(argv.size()), argv.data(), lens.data()) !=
        REDIS_OK)
      break;
  }
  std::string refused;
  // An error reply does not end the loop: replies left unread would be taken by the next call for
  // its own. Only the first refusal is reported.
  for (size_t i = 0; i < commands.size() && !context_->err; ++i) {
    void* raw = nullptr;
    if (redisGetReply(context_, &raw) != REDIS_OK) break;
    Reply r(static_cast<redisReply*>(raw));
    if (r && r->type == REDIS_REPLY_ERROR && refused.empty())
      refused = commands[i][0] + " refused: " + std::string(r->str, r->len).substr(0, 120);
    replies->push_back(std::move(r));
  }
  if (context_->err) {
    std::string why = context_->errstr;
    redisFree(context_);
    context_ = nullptr;
    broken_ = true;
    return fail("connection to " + address_.label() + " lost: " + why);
  }
  if (!refused.empty()) return fail(refused);
  // Callers index the replies by command position, so success requires exactly one for each
  // command.
  return replies->size() == commands.size() || fail("missing replies");
}

// NX adds the player with score 0 only if the board has no entry, so entering again keeps the
// score, while the name is overwritten. r[3] is EXEC's reply: an array of results when the
// transaction ran.
bool RedisBoardStore::enter_player(const std::string& board, const PlayerIdentity& player) {
  std::vector<Reply> r;
  return pipeline({{"MULTI"},
                   {"ZADD", board_key(board), "NX", "0", player.user_id},
                   {"HSET", kNamesKey, player.user_id, player.name},
                   {"EXEC"}},
                  &r) &&
         (r[3]->type == REDIS_REPLY_ARRAY || fail("the transaction was not run"));
}

bool RedisBoardStore::report_score(const std::string& board, const std::string& user_id,
                                   int64_t score, const std::string& skin) {
  // The "2" tells EVAL that two keys follow; the id, score and skin after them become ARGV[1] to
  // ARGV[3]. Redis runs the script as one step, so no other client's score can slip in between the
  // comparison and the write. An equal score also replaces the skin.
  std::vector<Reply> r;
  return pipeline({{"EVAL", kReportScript, "2", board_key(board), skins_key(board), user_id,
                    std::to_string(score), skin}},
                  &r);
}

bool RedisBoardStore::ranked_rows(const redisReply* reply, size_t max_rows,
                                  std::vector<Ranked>* out, int* left_out) {
  if (!reply || reply->type != REDIS_REPLY_ARRAY || reply->elements % 2 != 0)
    return fail("a board's rows came in an unexpected shape");
  for (size_t i = 0; i + 1 < reply->elements && out->size() < max_rows; i += 2) {
    std::string id = text_of(reply->element[i]);
    int64_t score;
    if (!valid_user_id(id) || !parse_whole_score(text_of(reply->element[i + 1]), &score)) {
      ++*left_out;
      continue;
    }
    // The place comes from the position in the reply, so a left-out row still uses one up: if the
    // first pair is bad, the second has i = 2 and gets rank 2.
    out->push_back({static_cast<int>(i / 2) + 1, id, score});
  }
  return true;
}

void RedisBoardStore::note_left_out(const std::string& board, int count) {
  if (count > 0)
    note("left out " + std::to_string(count) + " row(s) of board " + clean_player_name(board, "?") +
         " without a whole score or a good id");
}

bool RedisBoardStore::load_entries(const std::string& board, const std::string& user_id,
                                   std::vector<ScoreEntry>* out) {
  out->clear();
  std::vector<Reply> r;
  if (!pipeline({{"ZREVRANGE", board_key(board), "0", std::to_string(kMaxListedEntries - 1),
                  "WITHSCORES"},
                 {"ZSCORE", board_key(board), user_id}},
                &r))
    return false;
  std::vector<Ranked> rows;
  int left_out = 0;
  if (!ranked_rows(r[0].get(), kMaxListedEntries, &rows, &left_out)) return false;
  bool own_listed = false;
  for (const Ranked& row : rows) {
    own_listed = own_listed || row.user_id == user_id;
    out->push_back({row.user_id, std::to_string(row.score)});
  }
  int64_t own;
  // A player below the listed range is appended last, so the list can hold one entry more than
  // kMaxListedEntries.
  if (!own_listed && parse_whole_score(text_of(r[1].get()), &own))
    out->push_back({user_id, std::to_string(own)});
  note_left_out(board, left_out);
  return true;
}

bool RedisBoardStore::load_page(const std::string& board, const std::string& user_id,
                                BoardPage* out) {
  out->top.clear();
  out->has_own = false;
  std::vector<Reply> r;
  // A few more rows than shown, so rows that cannot be shown leave no hole at the bottom.
  if (!pipeline(
          {{"ZREVRANGE", board_key(board), "0", std::to_string(kPageRows * 3 - 1), "WITHSCORES"},
           {"ZSCORE", board_key(board), user_id},
           {"ZREVRANK", board_key(board), user_id},
           {"HGET", kNamesKey, user_id},
           {"HGET", skins_key(board), user_id}},
          &r))
    return false;
  std::vector<Ranked> rows;
  int left_out = 0;
  if (!ranked_rows(r[0].get(), kPageRows, &rows, &left_out)) return false;
  note_left_out(board, left_out);
  int64_t own;
  // For a player not on the board both replies are nil and has_own stays false. ZREVRANK counts
  // from 0, so a reply of 4 is shown as place 5.
  if (parse_whole_score(text_of(r[1].get()), &own) && r[2]->type == REDIS_REPLY_INTEGER) {
    out->has_own = true;
    out->own = {static_cast<int>(r[2]->integer) + 1, user_id,
                clean_player_name(text_of(r[3].get())), own,
                clean_player_name(text_of(r[4].get()), "")};
  }
  // HMGET without any field is an error in Redis, so a board with no rows to show ends here.
  if (rows.empty()) return true;
  Command names = {"HMGET", kNamesKey}, skins = {"HMGET", skins_key(board)};
  for (const Ranked& row : rows) {
    names.push_back(row.user_id);
    skins.push_back(row.user_id);
  }
  // Refilling r frees the first batch's replies; rows and out->own hold their own copies by now.
  if (!pipeline({names, skins}, &r)) return false;
  for (const Reply& list : r)
    if (list->type != REDIS_REPLY_ARRAY || list->elements != rows.size())
      return fail("the names came in an unexpected shape");
  // HMGET answers in the order asked, with nil for a missing field, so index i is the same player
  // in rows, names and skins.
  for (size_t i = 0; i < rows.size(); ++i)
    out->top.push_back({rows[i].rank, rows[i].user_id, clean_player_name(text_of(r[0]->element[i])),
                        rows[i].score, clean_player_name(text_of(r[1]->element[i]), "")});
  return true;
}

// Names are stored once for all boards, so one write is enough. The name is stored as given;
// load_page() cleans it on reading.
bool RedisBoardStore::rename_player(const std::string& user_id, const std::string& name) {
  std::vector<Reply> r;
  return pipeline({{"HSET", kNamesKey, user_id, name}}, &r);
}

}  // namespace gw
