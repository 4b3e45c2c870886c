// The input script's answers of the outside services, delivered to the scripted services at the
// start of their frame (the results then reach the game before that frame's clock moves):
//   ad ready 0|1                        a video is (not) ready from this frame on
//   ad result finished|skipped|failed   how the oldest waiting video show ends
//   signin ok|fail                      the answer to the oldest waiting sign-in
//   scores ID [ENTRY,ENTRY,...]         the scores of leaderboard ID; ENTRY is SCORE (the
//                                       signed-in player's) or USER:SCORE; none: an empty board
//   report ok|fail                      the answer to the oldest waiting score report
//   share done|cancelled                how the oldest open share sheet closes
// An answer that comes before its request waits for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/game_service.h"
#include "platform/rewarded_video.h"

namespace gw {
struct ScriptedServices;
}

namespace app {

struct ServiceAnswer {
  enum class Kind { AdReady, AdResult, SignIn, Scores, Report, Share };
  uint64_t frame = 1;
  Kind kind = Kind::AdReady;
  bool yes = false;  // ready, ok, done
  gw::ShowResult result = gw::ShowResult::Failed;
  std::string leaderboard;
  std::vector<gw::ScoreEntry> scores;
};

// Whether the line's event word belongs to the services.
bool is_service_event(const std::string& word);
// Parses the words of one line ("FRAME EVENT ARGS..."), whose frame the caller has read;
// returns an empty string or what is wrong with it.
std::string parse_service_answer(const std::vector<std::string>& words, ServiceAnswer* out);

class ServiceScript {
 public:
  // Answers in frame order, file order within a frame.
  void add(const ServiceAnswer& a);
  void sort_by_frame();
  bool empty() const { return answers_.empty(); }
  // Whether any answer is the game service's (sign-in, scores, report).
  bool answers_game_service() const;
  const std::vector<ServiceAnswer>& answers() const { return answers_; }
  // Hands the answers of `frame` (and any missed earlier ones) to the services.
  void deliver(uint64_t frame, gw::ScriptedServices& services);

 private:
  std::vector<ServiceAnswer> answers_;
  size_t next_ = 0;
};

}  // namespace app
