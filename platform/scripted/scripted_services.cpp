/*
 * Records what the game asks of the scripted video, score and share services, and parks each
 * callback in an AnswerQueue until a scripted answer pairs with it. Each kind of request has its
 * own queue, and score loads have one per leaderboard, so answers never cross between them. All of
 * them post to the ServiceQueue of the context given to the maker, which builds a fresh bundle on
 * each run.
 */
#include "platform/scripted/scripted_services.h"

namespace gw {

void ScriptedRewardedVideo::initialize(const std::string& game_id, bool test_mode) {
  initializations.push_back({game_id, test_mode});
  initialized_ = true;
}

bool ScriptedRewardedVideo::is_ready(const std::string& /*placement*/) const {
  // The placement plays no part, and a show leaves ready_ set, so one set_ready(true) serves any
  // number of shows.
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
    // A false answer leaves signed_in_ as it was: true then false keeps the player signed in. The
    // wrapper is never empty, so the flag changes even when the caller passed no callback.
    if (ok) signed_in_ = true;
    if (cb) cb(ok);
  });
}

// Whichever of load_scores and answer_scores names a leaderboard first creates its queue, so early
// scores wait there for the load.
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
  // Filled in even before a sign-in, though local_user_id() returns this same identifier only
  // after a successful one.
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
    // Written when the maker runs, not when it is built, so the handle's target must still exist
    // then.
    if (handle) *handle = services.get();
    OutsideServices set;
    set.rewarded_video = &services->video;
    set.game_service = &services->game;
    set.share_sheet = &services->share;
    set.links = &services->links;
    // Moving the shared_ptr leaves the bundle in place, so the raw pointers above stay valid while
    // an owner remains.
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
