// The leaderboard: the phone platform's game service, its sign-in and the scores reported to it.
// The service is started when the controller is created; the bodies come with the service.
#include "frontend/game_frontend.h"

namespace game {

void LeaderboardState::visit_leaderboard_fields(gw::FieldVisitor& v) {
  v.field("GC_on", GC_on);
  v.field("leaderboardName", leaderboardName);
  v.field("leaderboardID", leaderboardID);
}

void GameFrontend::activate_game_service() {}
void GameFrontend::sign_in_local_user() {}
void GameFrontend::ProcessAuthentication(bool /*success*/) {}
void GameFrontend::ReportScore(int /*score*/, const std::string& /*leaderboard_id*/) {}

}  // namespace game
