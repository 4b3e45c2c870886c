// Log lines at three levels. Lines go to standard error, to an optional sink (tests use one) and
// to an optional log file (every level, each line with a timestamp there).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gw {

class LogFile;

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
  // Null: no file. The file must outlive its use here.
  void set_file(LogFile* file) { file_ = file; }

 private:
  Sink sink_;
  bool verbose_ = false;
  bool quiet_ = false;
  LogFile* file_ = nullptr;
};

}  // namespace gw
