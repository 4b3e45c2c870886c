/*
 * Filters UTF-8 text letter by letter, for the leaderboard name and for outside texts. The draft's
 * typing and shown_letters both pass their input through printable_letters, so the draft holds
 * only whole letters, and erase and letters_of can find letter boundaries by continuation bytes
 * alone. The draft may keep blanks at its ends: name trims them, acceptable refuses them.
 */
#include "frontend/name_entry.h"

#include <cstring>

namespace game {

namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the UTF-8 letter starting with `lead`, or 0 for a byte no letter starts with.
size_t letter_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 0;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, written C2 80 to C2 9F).
bool control(const std::string& letter) {
  const unsigned char c = static_cast<unsigned char>(letter[0]);
  if (letter.size() == 1) return c < 0x20 || c == 0x7F;
  return letter.size() == 2 && c == 0xC2 && static_cast<unsigned char>(letter[1]) < 0xA0;
}

bool blank(char c) { return c == ' '; }

}  // namespace

std::string printable_letters(const std::string& text, int max_letters, bool* cut) {
  std::string out;
  int count = 0;
  if (cut) *cut = false;
  for (size_t i = 0; i < text.size();) {
    const size_t length = letter_length(static_cast<unsigned char>(text[i]));
    // A sequence running past the end of the text counts as broken, which keeps text[i + k] in
    // bounds.
    bool whole = length > 0 && i + length <= text.size();
    for (size_t k = 1; whole && k < length; ++k)
      whole = continuation(static_cast<unsigned char>(text[i + k]));
    if (!whole) {  // a broken sequence: skip its first byte
      ++i;
      continue;
    }
    const std::string letter = text.substr(i, length);
    i += length;
    if (control(letter)) continue;
    // Tested only with another printable letter in hand, so trailing control characters or broken
    // bytes never report a cut.
    if (count >= max_letters) {
      if (cut) *cut = true;
      break;
    }
    out += letter;
    ++count;
  }
  return out;
}

// The ellipsis takes one of the allowed letters: with 5 allowed, "abcdefg" becomes "abcd" and the
// ellipsis, while "abcde" stays whole.
std::string shown_letters(const std::string& text, int letters) {
  bool cut = false;
  std::string s = printable_letters(text, letters, &cut);
  if (!cut) return s;
  return printable_letters(s, letters - 1) + "\xE2\x80\xA6";
}

float width_in_letters(const std::string& text) {
  // "Will" comes to 1.6 + 0.5 + 0.5 + 0.5 = 3.1.
  float width = 0;
  for (unsigned char c : text) {
    if (continuation(c)) continue;  // inside a UTF-8 letter
    if (std::strchr("iIljtfr1.,:;'!| ", c))
      width += 0.5f;
    else if (c == 'W' || c == 'M')
      width += 1.6f;
    else if (std::strchr("mw@", c))
      width += 1.4f;
    else if (c >= 'A' && c <= 'Z')
      width += 1.15f;
    else
      width += 1.0f;
  }
  return width;
}

void NameDraft::start(const std::string& name) {
  text_.clear();
  type(name);
}

void NameDraft::type(const std::string& typed) {
  text_ += printable_letters(typed, kMaxDraftLetters - letters());
}

void NameDraft::erase() {
  if (text_.empty()) return;
  // Walks back over continuation bytes to the lead byte: for 61 C3 A9, end goes from 2 to 1 and
  // both bytes of the last letter go.
  size_t end = text_.size() - 1;
  while (end > 0 && continuation(static_cast<unsigned char>(text_[end]))) --end;
  text_.erase(end);
}

std::string NameDraft::name() const {
  size_t from = 0, to = text_.size();
  while (from < to && blank(text_[from])) ++from;
  while (to > from && blank(text_[to - 1])) --to;
  return text_.substr(from, to - from);
}

int NameDraft::letters_of(const std::string& text) {
  int count = 0;
  for (char c : text)
    if (!continuation(static_cast<unsigned char>(c))) ++count;
  return count;
}

bool NameDraft::acceptable(const std::string& name) {
  if (name.empty() || blank(name.front()) || blank(name.back())) return false;
  NameDraft check;
  // type stops at 24 letters, so a longer name already differs from the draft; one of 21 to 24
  // fails at the count.
  check.type(name);
  if (check.text() != name) return false;  // a control character or broken UTF-8
  const int n = letters_of(name);
  return n >= kMinLetters && n <= kMaxLetters;
}

}  // namespace game
