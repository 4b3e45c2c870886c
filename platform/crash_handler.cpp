#include "platform/crash_handler.h"

#include <errno.h>
#include <execinfo.h>
#include <signal.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

#include "platform/log_file.h"

namespace gw {
namespace {

std::atomic<const LogFile*> g_file{nullptr};
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kMaxFrames = 64;
// A stack of its own, so that a crash from a stack overflow still has room to be told.
alignas(16) char g_alt_stack[64 * 1024];

void put(int fd, const char* text, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, text, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    text += w;
    n -= static_cast<size_t>(w);
  }
}
void put(int fd, const char* text) { put(fd, text, strlen(text)); }

// The log file's "YYYY-MM-DD hh:mm:ss.mmm " in UTC without the C library's time functions, which
// are not safe in a signal handler.
void put_timestamp(int fd) {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  long long secs = ts.tv_sec;
  long long days = secs / 86400;
  int rem = static_cast<int>(secs % 86400);
  // Days since 1970-01-01 to a civil date (Howard Hinnant's algorithm).
  days += 719468;
  long long era = days / 146097;
  unsigned doe = static_cast<unsigned>(days - era * 146097);
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long year = static_cast<long long>(yoe) + era * 400;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  unsigned day = doy - (153 * mp + 2) / 5 + 1;
  unsigned month = mp < 10 ? mp + 3 : mp - 9;
  year += month <= 2;
  int ms = static_cast<int>(ts.tv_nsec / 1000000);
  char buf[24] = "0000-00-00 00:00:00.000";
  auto digits = [&](int at, long long v, int width) {
    for (int i = width - 1; i >= 0; --i, v /= 10) buf[at + i] = static_cast<char>('0' + v % 10);
  };
  digits(0, year, 4);
  digits(5, month, 2);
  digits(8, day, 2);
  digits(11, rem / 3600, 2);
  digits(14, rem / 60 % 60, 2);
  digits(17, rem % 60, 2);
  digits(20, ms, 3);
  put(fd, buf, 23);
  put(fd, " ");
}

const char* signal_name(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "SIGSEGV (bad memory access)";
    case SIGABRT:
      return "SIGABRT (aborted)";
    case SIGBUS:
      return "SIGBUS (bad memory access)";
    case SIGFPE:
      return "SIGFPE (arithmetic fault)";
    case SIGILL:
      return "SIGILL (illegal instruction)";
    default:
      return "a fatal signal";
  }
}

void on_crash(int sig) {
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  const LogFile* file = g_file.load();
  const int log_fd = file ? file->fd() : -1;
  for (int fd : {log_fd, 2}) {
    if (fd < 0) continue;
    const bool stamped = fd == log_fd;
    if (stamped) put_timestamp(fd);
    put(fd, "[error] crash: ");
    put(fd, signal_name(sig));
    put(fd, ", backtrace:\n");
    // One frame a line, each with its timestamp in the file.
    for (int i = 0; i < count; ++i) {
      if (stamped) put_timestamp(fd);
      put(fd, "  ");
      backtrace_symbols_fd(&frames[i], 1, fd);
    }
    if (stamped) fsync(fd);
  }
  // SA_RESETHAND put the default action back: the program ends as the signal wants.
  raise(sig);
}

}  // namespace

void install_crash_handler(const LogFile* file) {
  g_file = file;
  static bool installed = false;
  if (installed) return;
  installed = true;
  // backtrace() loads its unwinder on first use, which allocates: done here, not in the handler.
  void* warm[1];
  backtrace(warm, 1);
  stack_t ss{};
  ss.ss_sp = g_alt_stack;
  ss.ss_size = sizeof g_alt_stack;
  sigaltstack(&ss, nullptr);
  struct sigaction sa {};
  sa.sa_handler = on_crash;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESETHAND | SA_ONSTACK | SA_NODEFER;
  for (int sig : kSignals) sigaction(sig, &sa, nullptr);
}

}  // namespace gw
