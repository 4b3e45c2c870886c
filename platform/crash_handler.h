// The program's last words on a crash: on SIGSEGV, SIGABRT, SIGBUS, SIGFPE or SIGILL, a line
// naming the signal and the stack's backtrace go to the log file (when one is open) and to
// standard error, then the signal is raised again so the program ends as it would have
// (core dump included). The handler only calls async-signal-safe functions.
#pragma once

namespace gw {

class LogFile;

// Installs the handler (once per process; later calls change the file). `file` may be null,
// and must outlive the handler's use: pass null before it goes.
void install_crash_handler(const LogFile* file);

}  // namespace gw
