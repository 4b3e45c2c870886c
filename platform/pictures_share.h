// The desktop's share sheet: a computer has no sheet of apps to share with, so the picture is
// kept where the player looks for pictures and the words to go with it wait on the clipboard.
// It copies the shared file into the pictures folder under a name with the day's date (never
// over a file that is there), puts the subject and the text on the clipboard and opens the
// folder in the file manager, so the player can post both wherever they like.
#pragma once

#include <string>

#include "platform/app.h"
#include "platform/service_queue.h"
#include "platform/share_sheet.h"

namespace gw {

class PicturesShareSheet : public ShareSheet {
 public:
  // An empty folder means the player's pictures folder, looked up at each share.
  PicturesShareSheet(ServiceQueue& queue, AppServices& app, std::string folder = "")
      : queue_(&queue), app_(&app), folder_(std::move(folder)) {}
  // Answers true once the copy is made (the clipboard and the folder are extras whose failure
  // is only logged), false when the picture could not be copied.
  void share(const std::string& file, const std::string& subject, const std::string& text,
             DoneCallback on_done) override;

  // The copy's name before its number: "grimwheel-YYYY-MM-DD" for the day given (local time).
  static std::string dated_prefix(long long seconds_since_epoch);

 private:
  ServiceQueue* queue_;
  AppServices* app_;
  std::string folder_;
};

}  // namespace gw
