// The leaderboard: the phone platform's game service, its sign-in, the scores read from it at
// launch and reconciled with the best score kept on the device, the rider told beside reported
// scores, and whether the service's leaderboard screen stands over the menus. Every answer of the
// service comes between frames; nothing here waits for one.
#include <string>
#include <vector>

#include "core/stored_settings.h"
#include "frontend/game_frontend.h"
#include "frontend/leaderboard_reconcile.h"
#include "frontend/leaderboard_screen.h"
#include "frontend/menu_objects.h"
#include "platform/app.h"
#include "platform/game_service.h"

namespace game {

namespace {

constexpr int kBigScore = 1000;  // from here on the best score's text uses the smaller font
constexpr int kBestFont = 150, kBigBestFont = 110;
constexpr size_t kLoggedScoreChars = 24;
constexpr size_t kLoggedEntries = 3;

// A score text from outside as one short, printable log word.
std::string loggable(const std::string& text) {
  std::string out;
  for (char c : text.substr(0, kLoggedScoreChars)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
  if (text.size() > kLoggedScoreChars) out += "...";
  return out;
}

}  // namespace

void LeaderboardState::visit_leaderboard_fields(gw::FieldVisitor& v) {
  v.field("GC_on", GC_on);
  v.field("leaderboardName", leaderboardName);
  v.field("leaderboardID", leaderboardID);
  v.field("board_screen", board_screen);
}

// Every platform this game runs on counts as a phone (a Linux build, a headless run): the
// service stays in use, as GC_on says.
void GameFrontend::activate_game_service() { game_service().activate(); }

void GameFrontend::sign_in_local_user() {
  game_service().authenticate([self = gw::CompRef<GameFrontend>(this)](bool success) {
    if (self) self->ProcessAuthentication(success);
  });
}

void GameFrontend::ProcessAuthentication(bool success) {
  if (!GC_on || !success) return;
  game_service().load_scores(leaderboardName, [self = gw::CompRef<GameFrontend>(this)](
                                                  const std::vector<gw::ScoreEntry>& entries) {
    if (self) self->reconcile_board_scores(entries);
  });
}

void GameFrontend::reconcile_board_scores(const std::vector<gw::ScoreEntry>& entries) {
  const ScoreReconciliation r =
      reconcile_scores(entries, game_service().local_user_id(), stat_max_score);
  // One line for each entry left out, but a flood of them is summed up.
  for (size_t i = 0; i < r.ignored.size() && i < kLoggedEntries; ++i)
    app().log().warning("leaderboard: ignored an entry of this player whose score '" +
                        loggable(r.ignored[i]) + "' is no whole score");
  if (r.ignored.size() > kLoggedEntries)
    app().log().warning("leaderboard: ignored " +
                        std::to_string(r.ignored.size() - kLoggedEntries) + " more such entries");
  if (r.adopt) {
    stat_max_score = r.best;
    const std::string best = std::to_string(stat_max_score);
    set_text(text_on(stat_go_max_score), best,
             stat_max_score < kBigScore ? kBestFont : kBigBestFont);
    set_text(text_on(stat_go_max_score2), best);
    stored::save_max_score(settings(), stat_max_score);
  }
  if (!r.report) return;
  // A second sign-in, then the best as it stands when it answers, whatever its result.
  game_service().authenticate([self = gw::CompRef<GameFrontend>(this)](bool /*success*/) {
    if (self) self->ReportScore(self->stat_max_score, self->leaderboardID);
  });
}

void GameFrontend::ReportScore(int score, const std::string& leaderboard_id) {
  game_service().report_score(score, leaderboard_id, [](bool) {});  // a failure goes unnoticed
}

void GameFrontend::tell_player_skin() {
  const int i = shop.cur_player;
  if (!GC_on || i < 0 || i >= static_cast<int>(shop.skin.size())) return;
  const std::string& skin = shop.skin[i].name;
  if (told_skin_ && skin == told_skin_name_) return;
  game_service().set_player_skin(skin);
  told_skin_ = true;
  told_skin_name_ = skin;
}

// Only with the screen built: a board the game cannot draw holds nothing up.
bool GameFrontend::leaderboard_on_screen() const {
  const gw::DrawnBoard* board = board_screen ? game_service().drawn_board() : nullptr;
  return board && board->showing();
}

bool GameFrontend::leaderboard_typing() const {
  const LeaderboardScreen* screen =
      board_screen ? board_screen->get_component<LeaderboardScreen>() : nullptr;
  return screen && screen->typing();
}

}  // namespace game
