// Log lines: "[info] ...", "[warning] ..." and "[error] ..." on standard error, and the sink.
#include "platform/log.h"

#include <cstdio>

#include "platform/log_file.h"

namespace gw {

void Log::write(LogLevel level, std::string_view line) {
  const char* prefix = level == LogLevel::Info      ? "info"
                       : level == LogLevel::Warning ? "warning"
                                                    : "error";
  if (!quiet_ && (level != LogLevel::Info || verbose_))
    std::fprintf(stderr, "[%s] %.*s\n", prefix, static_cast<int>(line.size()), line.data());
  if (file_) file_->write_line("[" + std::string(prefix) + "] " + std::string(line));
  if (sink_) sink_(level, std::string(line));
}

}  // namespace gw
