/*
 * Turns the words of script lines into ServiceAnswer records and replays them against the scripted
 * services frame by frame. The parser reports trouble as a returned message, empty on success,
 * fills in just the fields that the event uses and leaves the frame to its caller. ServiceScript
 * collects the records; sort_by_frame belongs after the last add and before the first deliver,
 * because delivery walks the list once with a cursor that stops at the first later frame.
 */
#include "app/service_answers.h"

#include <algorithm>

#include "platform/scripted/scripted_services.h"

namespace app {

namespace {

using Kind = ServiceAnswer::Kind;

// Maps a yes/no word; false when it is neither.
bool either(const std::string& word, const char* yes, const char* no, bool* out) {
  if (word != yes && word != no) return false;
  *out = word == yes;
  return true;
}

// Compares the word with the names show_result_name gives, so the spelling is kept in one place;
// `*out` stays untouched when nothing matches.
bool show_result(const std::string& word, gw::ShowResult* out) {
  for (gw::ShowResult r :
       {gw::ShowResult::Finished, gw::ShowResult::Skipped, gw::ShowResult::Failed})
    if (word == gw::show_result_name(r)) {
      *out = r;
      return true;
    }
  return false;
}

// "SCORE" or "USER:SCORE", comma-separated; false on an empty part.
bool score_list(const std::string& text, std::vector<gw::ScoreEntry>* out) {
  size_t at = 0;
  for (;;) {
    size_t comma = text.find(',', at);
    // "5,bob:7" gives "5" and then "bob:7". After a trailing comma, as in "5,", `at` equals the
    // text's length, so substr yields an empty item, which is refused below.
    std::string item = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    size_t colon = item.find(':');
    gw::ScoreEntry e;
    if (colon == std::string::npos) {
      e.formatted_score = item;
    } else {
      e.user_id = item.substr(0, colon);
      e.formatted_score = item.substr(colon + 1);
      if (e.user_id.empty()) return false;
    }
    // Splitting at the first colon leaves any further one in the score: "a:b:3" becomes user "a"
    // and score "b:3", and fails here. Entries pushed before a bad one stay in `*out`.
    if (e.formatted_score.empty() || e.formatted_score.find(':') != std::string::npos) return false;
    out->push_back(e);
    if (comma == std::string::npos) return true;
    at = comma + 1;
  }
}

}  // namespace

bool is_service_event(const std::string& word) {
  return word == "ad" || word == "signin" || word == "scores" || word == "report" ||
         word == "share";
}

// Reads w[1] at once, so the caller must pass at least two words: the frame and the event.
std::string parse_service_answer(const std::vector<std::string>& w, ServiceAnswer* a) {
  const std::string& event = w[1];
  if (event == "ad") {
    if (w.size() == 4 && w[2] == "ready") {
      a->kind = Kind::AdReady;
      if (!either(w[3], "1", "0", &a->yes)) return "ad ready takes 1 or 0, not '" + w[3] + "'";
      return "";
    }
    if (w.size() == 4 && w[2] == "result") {
      a->kind = Kind::AdResult;
      if (!show_result(w[3], &a->result))
        return "unknown ad result '" + w[3] + "' (finished, skipped or failed)";
      return "";
    }
    return "ad takes 'ready 1|0' or 'result finished|skipped|failed'";
  }
  if (event == "scores") {
    a->kind = Kind::Scores;
    if (w.size() < 3 || w.size() > 4) return "scores takes a leaderboard and a list of scores";
    a->leaderboard = w[2];
    // With three words the list is left as it came, which in a fresh answer is empty.
    if (w.size() == 4 && !score_list(w[3], &a->scores))
      return "bad score list '" + w[3] + "' (SCORE or USER:SCORE, comma-separated)";
    return "";
  }
  struct YesNo {
    const char* event;
    Kind kind;
    const char *yes, *no;
  };
  static const YesNo yes_no[] = {
      {"signin", Kind::SignIn, "ok", "fail"},
      {"report", Kind::Report, "ok", "fail"},
      {"share", Kind::Share, "done", "cancelled"},
  };
  for (const YesNo& y : yes_no) {
    if (event != y.event) continue;
    a->kind = y.kind;
    // Serves both messages below: "signin maybe" gives "signin takes ok or fail, not 'maybe'".
    std::string usage = event + " takes " + y.yes + " or " + y.no;
    if (w.size() != 3) return usage;
    if (!either(w[2], y.yes, y.no, &a->yes)) return usage + ", not '" + w[2] + "'";
    return "";
  }
  return "unknown event '" + event + "'";
}

bool ServiceScript::answers_game_service() const {
  for (const ServiceAnswer& a : answers_)
    if (a.kind == ServiceAnswer::Kind::SignIn || a.kind == ServiceAnswer::Kind::Scores ||
        a.kind == ServiceAnswer::Kind::Report)
      return true;
  return false;
}

void ServiceScript::add(const ServiceAnswer& a) { answers_.push_back(a); }

void ServiceScript::sort_by_frame() {
  // Stable, so that answers of the same frame keep the order in which they were added.
  std::stable_sort(
      answers_.begin(), answers_.end(),
      [](const ServiceAnswer& a, const ServiceAnswer& b) { return a.frame < b.frame; });
}

void ServiceScript::deliver(uint64_t frame, gw::ScriptedServices& s) {
  // With answers at frames 3, 3 and 7, deliver(5) hands over the first two and leaves next_ at 2;
  // the third waits for frame 7. As next_ is never reset, an answer is handed over once.
  for (; next_ < answers_.size() && answers_[next_].frame <= frame; ++next_) {
    const ServiceAnswer& a = answers_[next_];
    switch (a.kind) {
      case Kind::AdReady:
        s.video.set_ready(a.yes);
        break;
      case Kind::AdResult:
        s.video.answer(a.result);
        break;
      case Kind::SignIn:
        s.game.answer_sign_in(a.yes);
        break;
      case Kind::Scores:
        s.game.answer_scores(a.leaderboard, a.scores);
        break;
      case Kind::Report:
        s.game.answer_report(a.yes);
        break;
      case Kind::Share:
        s.share.answer(a.yes);
        break;
    }
  }
}

}  // namespace app
