/*
 * Turns a show outcome into a fixed lowercase word; a value outside the enum gives "unknown".
 */
#include "platform/rewarded_video.h"

namespace gw {

const char* show_result_name(ShowResult r) {
  switch (r) {
    case ShowResult::Failed:
      return "failed";
    case ShowResult::Skipped:
      return "skipped";
    case ShowResult::Finished:
      return "finished";
  }
  return "unknown";
}

}  // namespace gw
