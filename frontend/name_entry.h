// The player's name as it is written on the leaderboard screen: typed text comes in UTF-8, one
// frame's worth at a time; control characters are no part of a name and never enter it. With the
// reading of outside texts that the screen shows.
#pragma once

#include <string>

namespace game {

// The letters of `text` that are neither control characters nor broken UTF-8, at most
// `max_letters` of them; `*cut` says whether more followed.
std::string printable_letters(const std::string& text, int max_letters, bool* cut = nullptr);

// A text from outside as a screen shows it: printable letters only, at most `letters` of them,
// cut with an ellipsis.
std::string shown_letters(const std::string& text, int letters);
// Roughly how wide a text is drawn, in letters of average width: narrow letters count half, wide
// ones more.
float width_in_letters(const std::string& text);

class NameDraft {
 public:
  static constexpr int kMinLetters = 1;
  static constexpr int kMaxLetters = 20;
  // More than a name can take, so that a name too long shows as such, but no flood.
  static constexpr int kMaxDraftLetters = 24;

  void start(const std::string& name);
  // Adds the letters of `typed` up to kMaxDraftLetters, leaving out control characters and
  // broken UTF-8.
  void type(const std::string& typed);
  // Takes the last letter away.
  void erase();
  const std::string& text() const { return text_; }
  int letters() const { return letters_of(text_); }
  // The name to save: the draft without blanks at its ends.
  std::string name() const;

  // Letters of a UTF-8 text (a broken sequence counts as one).
  static int letters_of(const std::string& text);
  // 1 to 20 letters, no control character, no blank at either end.
  static bool acceptable(const std::string& name);

 private:
  std::string text_;
};

}  // namespace game
