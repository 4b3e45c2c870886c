#include "platform/scripted/scripted_services.h"

#include <algorithm>

namespace gw {

namespace {
constexpr size_t kTopRows = 10;
constexpr int kMaxNameLetters = 20;

// Letters of a UTF-8 text, or -1 when it holds a control character or a broken sequence.
int name_letters(const std::string& name) {
  int letters = 0;
  for (size_t i = 0; i < name.size();) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7F) return -1;
    const size_t length = c < 0x80         ? 1
                          : (c >> 5) == 6  ? 2
                          : (c >> 4) == 14 ? 3
                          : (c >> 3) == 30 ? 4
                                           : 0;
    if (length == 0 || i + length > name.size()) return -1;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80) return -1;
    i += length;
    ++letters;
  }
  return letters;
}
}  // namespace

bool ScriptedDrawnBoard::rename_player(const std::string& name) {
  renames.push_back(name);
  const int letters = name_letters(name);
  if (letters < 1 || letters > kMaxNameLetters) return false;
  name_ = name;
  for (BoardRow& r : rows_)
    if (r.user_id == ScriptedGameService::kLocalUser) r.name = name;
  start_load();
  return true;
}

void ScriptedDrawnBoard::open() {
  ++opens;
  showing_ = true;
  start_load();
}

void ScriptedDrawnBoard::start_load() {
  loading_ = true;
  const uint64_t serial = ++load_serial_;
  if (held_) return;
  queue_->post([this, serial] {
    if (serial != load_serial_) return;  // a later load is on its way
    fill_page();
    loading_ = false;
  });
}

void ScriptedDrawnBoard::hold_loading(bool hold) {
  held_ = hold;
  if (!hold && loading_) start_load();
}

void ScriptedDrawnBoard::set_rows(std::vector<BoardRow> rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const BoardRow& a, const BoardRow& b) { return a.score > b.score; });
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].rank = static_cast<int>(i) + 1;
    if (rows[i].user_id == ScriptedGameService::kLocalUser) name_ = rows[i].name;
  }
  rows_ = std::move(rows);
  page_.reachable = true;
  page_.problem.clear();
  fill_page();
}

void ScriptedDrawnBoard::set_unreachable(const std::string& problem) {
  page_.reachable = false;
  page_.problem = problem;
}

void ScriptedDrawnBoard::fill_page() {
  page_.top.assign(rows_.begin(), rows_.begin() + std::min(rows_.size(), kTopRows));
  page_.has_own = false;
  page_.own = {};
  for (const BoardRow& r : rows_)
    if (r.user_id == ScriptedGameService::kLocalUser) {
      page_.has_own = true;
      page_.own = r;
      break;
    }
}

void ScriptedRewardedVideo::initialize(const std::string& game_id, bool test_mode) {
  initializations.push_back({game_id, test_mode});
  initialized_ = true;
}

bool ScriptedRewardedVideo::is_ready(const std::string& /*placement*/) const {
  return supported_ && initialized_ && ready_;
}

void ScriptedRewardedVideo::show(const std::string& placement, ResultCallback on_result) {
  if (!is_ready(placement)) return;  // as a real service: no video, no result
  shows.push_back(placement);
  on_result = results_.queue().guard(std::move(on_result));
  // An empty callback still takes its result, so later results stay with later shows.
  results_.request([cb = std::move(on_result)](const ShowResult& r) {
    if (cb) cb(r);
  });
}

void ScriptedGameService::authenticate(DoneCallback on_done) {
  ++sign_in_requests;
  on_done = queue_->guard(std::move(on_done));
  // The player counts as signed in from the moment the answer arrives, not before.
  sign_ins_.request([this, cb = std::move(on_done)](const bool& ok) {
    if (ok) signed_in_ = true;
    if (cb) cb(ok);
  });
}

void ScriptedGameService::show_leaderboard() {
  ++leaderboard_screens;
  if (board_offered_) drawn_.open();
}

AnswerQueue<std::vector<ScoreEntry>>& ScriptedGameService::board(const std::string& id) {
  auto& b = boards_[id];
  if (!b) b = std::make_unique<AnswerQueue<std::vector<ScoreEntry>>>(*queue_);
  return *b;
}

void ScriptedGameService::load_scores(const std::string& leaderboard_id, ScoresCallback on_scores) {
  score_loads.push_back(leaderboard_id);
  on_scores = queue_->guard(std::move(on_scores));
  board(leaderboard_id).request([cb = std::move(on_scores)](const std::vector<ScoreEntry>& e) {
    if (cb) cb(e);
  });
}

void ScriptedGameService::answer_scores(const std::string& leaderboard_id,
                                        std::vector<ScoreEntry> entries) {
  for (ScoreEntry& e : entries)
    if (e.user_id.empty()) e.user_id = kLocalUser;
  board(leaderboard_id).answer(std::move(entries));
}

void ScriptedGameService::report_score(int64_t score, const std::string& leaderboard_id,
                                       DoneCallback on_done) {
  reports.push_back({score, leaderboard_id});
  on_done = queue_->guard(std::move(on_done));
  reports_.request([cb = std::move(on_done)](const bool& ok) {
    if (cb) cb(ok);
  });
}

void ScriptedShareSheet::share(const std::string& file, const std::string& subject,
                               const std::string& text, DoneCallback on_done) {
  requests.push_back({file, subject, text});
  on_done = closes_.queue().guard(std::move(on_done));
  closes_.request([cb = std::move(on_done)](const bool& shared) {
    if (cb) cb(shared);
  });
}

ServiceMaker scripted_service_maker(ScriptedServices** handle) {
  return [handle](const ServiceContext& context) {
    auto services = std::make_shared<ScriptedServices>(context.queue);
    if (handle) *handle = services.get();
    OutsideServices set;
    set.rewarded_video = &services->video;
    set.game_service = &services->game;
    set.share_sheet = &services->share;
    set.links = &services->links;
    set.owner = std::move(services);
    return set;
  };
}

EngineConfig scripted_config(ScriptedServices** handle) {
  EngineConfig config;
  config.make_services = scripted_service_maker(handle);
  return config;
}

}  // namespace gw
