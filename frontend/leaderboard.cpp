// The leaderboard: the phone platform's game service, its sign-in and the scores reported to it.
// The service is started when the controller is created; the bodies come with the service.
#include "controller/game.h"

namespace game {

void LeaderboardState::visit_leaderboard_fields(gw::FieldVisitor& v) {
  v.field("GC_on", GC_on);
  v.field("leaderboardName", leaderboardName);
  v.field("leaderboardID", leaderboardID);
}

void GAME::activate_game_service() {}
void GAME::sign_in_local_user() {}
void GAME::ProcessAuthentication(bool /*success*/) {}
void GAME::ReportScore(int /*score*/, const std::string& /*leaderboard_id*/) {}

}  // namespace game
