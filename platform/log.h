// Log lines at three levels. Lines go to standard error and to an optional sink (tests use one).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gw {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  void info(std::string_view line) { write(LogLevel::Info, line); }
  void warning(std::string_view line) { write(LogLevel::Warning, line); }
  void error(std::string_view line) { write(LogLevel::Error, line); }
  void write(LogLevel level, std::string_view line);
  void set_sink(Sink s) { sink_ = std::move(s); }
  // Info lines are shown on standard error only when verbose; warnings and errors always.
  void set_verbose(bool v) { verbose_ = v; }
  void set_quiet(bool q) { quiet_ = q; }

 private:
  Sink sink_;
  bool verbose_ = false;
  bool quiet_ = false;
};

}  // namespace gw
