#include "app/service_answers.h"

#include <algorithm>
#include <cstdint>

#include "app/options.h"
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
    if (e.formatted_score.empty() || e.formatted_score.find(':') != std::string::npos) return false;
    out->push_back(e);
    if (comma == std::string::npos) return true;
    at = comma + 1;
  }
}

// "USER:NAME:SCORE[:SKIN]", comma-separated; false on a part without a user, a name or a score.
bool board_rows(const std::string& text, std::vector<gw::BoardRow>* out) {
  size_t at = 0;
  for (;;) {
    size_t comma = text.find(',', at);
    std::string item = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
      size_t colon = item.find(':', from);
      parts.push_back(
          item.substr(from, colon == std::string::npos ? std::string::npos : colon - from));
      if (colon == std::string::npos) break;
      from = colon + 1;
    }
    if (parts.size() < 3 || parts.size() > 4 || parts[0].empty() || parts[1].empty()) return false;
    gw::BoardRow row;
    row.user_id = parts[0];
    row.name = parts[1];
    uint64_t score = 0;
    if (!parse_uint(parts[2], &score) || score > INT64_MAX) return false;
    row.score = static_cast<int64_t>(score);
    if (parts.size() == 4) row.skin = parts[3];
    out->push_back(row);
    if (comma == std::string::npos) return true;
    at = comma + 1;
  }
}

std::string parse_board(const std::vector<std::string>& w, ServiceAnswer* a) {
  const std::string usage =
      "board takes 'rows USER:NAME:SCORE[:SKIN],...', 'offline WORDS...', "
      "'label WORD' or 'hold 1|0'";
  if (w.size() < 4) return usage;
  if (w[2] == "rows" && w.size() == 4) {
    a->kind = Kind::BoardRows;
    if (!board_rows(w[3], &a->rows))
      return "bad board rows '" + w[3] + "' (USER:NAME:SCORE[:SKIN])";
    return "";
  }
  if (w[2] == "offline") {
    a->kind = Kind::BoardOffline;
    for (size_t i = 3; i < w.size(); ++i) a->text += (i > 3 ? " " : "") + w[i];
    return "";
  }
  if (w[2] == "label" && w.size() == 4) {
    a->kind = Kind::BoardLabel;
    a->text = w[3];
    return "";
  }
  if (w[2] == "hold" && w.size() == 4) {
    a->kind = Kind::BoardHold;
    if (!either(w[3], "1", "0", &a->yes)) return "board hold takes 1 or 0, not '" + w[3] + "'";
    return "";
  }
  return usage;
}

}  // namespace

bool is_service_event(const std::string& word) {
  return word == "ad" || word == "signin" || word == "scores" || word == "report" ||
         word == "share" || word == "board";
}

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
  if (event == "board") return parse_board(w, a);
  if (event == "scores") {
    a->kind = Kind::Scores;
    if (w.size() < 3 || w.size() > 4) return "scores takes a leaderboard and a list of scores";
    a->leaderboard = w[2];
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
    std::string usage = event + " takes " + y.yes + " or " + y.no;
    if (w.size() != 3) return usage;
    if (!either(w[2], y.yes, y.no, &a->yes)) return usage + ", not '" + w[2] + "'";
    return "";
  }
  return "unknown event '" + event + "'";
}

bool ServiceScript::uses_drawn_board() const {
  for (const ServiceAnswer& a : answers_)
    if (a.kind == Kind::BoardRows || a.kind == Kind::BoardOffline || a.kind == Kind::BoardLabel ||
        a.kind == Kind::BoardHold)
      return true;
  return false;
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
  std::stable_sort(
      answers_.begin(), answers_.end(),
      [](const ServiceAnswer& a, const ServiceAnswer& b) { return a.frame < b.frame; });
}

void ServiceScript::deliver(uint64_t frame, gw::ScriptedServices& s) {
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
      case Kind::BoardRows:
        s.game.board_screen().set_rows(a.rows);
        break;
      case Kind::BoardOffline:
        s.game.board_screen().set_unreachable(a.text);
        break;
      case Kind::BoardLabel:
        s.game.board_screen().set_label(a.text);
        break;
      case Kind::BoardHold:
        s.game.board_screen().hold_loading(a.yes);
        break;
    }
  }
}

}  // namespace app
