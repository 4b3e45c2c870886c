/*
 * Saves a shared picture under a dated name, then offers its words on the clipboard and opens the
 * folder. The outcome depends on the copy alone and reaches the caller through the service queue,
 * on success and failure alike, not from inside the call.
 */
#include "platform/pictures_share.h"

#include <cstdio>
#include <ctime>

#include "platform/picture_copy.h"

namespace gw {

std::string PicturesShareSheet::dated_prefix(long long seconds_since_epoch) {
  std::time_t t = static_cast<std::time_t>(seconds_since_epoch);
  std::tm day{};
  if (!localtime_r(&t, &day)) return "grimwheel";
  char text[64];
  // `tm_year` counts from 1900 and `tm_mon` from 0, so 125, 0 and 9 give "grimwheel-2025-01-09";
  // the first copy that day ends in "-1.png".
  std::snprintf(text, sizeof text, "grimwheel-%04d-%02d-%02d", day.tm_year + 1900, day.tm_mon + 1,
                day.tm_mday);
  return text;
}

void PicturesShareSheet::share(const std::string& file, const std::string& subject,
                               const std::string& text, DoneCallback on_done) {
  on_done = queue_->guard(std::move(on_done));
  Log& log = app_->log();
  const std::string folder = folder_.empty() ? user_pictures_dir() : folder_;
  std::string error;
  const std::string copy = copy_to_fresh_name(
      file, folder, dated_prefix(static_cast<long long>(std::time(nullptr))), "png", &error);
  const bool ok = !copy.empty();
  if (ok) {
    log.info("share: \"" + subject + "\" (" + text + ") saved as " + copy);
    if (!app_->set_clipboard_text(subject + "\n" + text))
      log.warning("share: the clipboard did not take the text");
    app_->open_folder(folder);  // a refusal is logged by the opener
  } else {
    log.warning("share: " + error);
  }
  queue_->post([cb = std::move(on_done), ok] {
    if (cb) cb(ok);
  });
}

}  // namespace gw
