// A redis-server of the test's own on a free local port, with nothing saved to disk; it is killed
// when the object goes (and with the test program, should that end first).
#pragma once

#include <fcntl.h>
#include <hiredis/hiredis.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace redis_test {

// A port no one listens on right now: the kernel's pick for a socket bound to port 0.
inline int free_port() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  int port = -1;
  if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  if (fd >= 0) close(fd);
  return port;
}

inline std::string find_redis_server() {
  const char* path = getenv("PATH");
  std::string dirs = std::string(path ? path : "") + ":/usr/bin:/usr/sbin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t colon = dirs.find(':', start);
    std::string dir = dirs.substr(start, colon == std::string::npos ? colon : colon - start);
    std::string candidate = dir + "/redis-server";
    if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return "";
}

class RedisServer {
 public:
  ~RedisServer() { stop(); }
  // Starts the server and waits until it answers; false with *why otherwise.
  bool start(const std::vector<std::string>& extra, std::string* why,
             const std::string& password = "") {
    const std::string binary = find_redis_server();
    if (binary.empty()) {
      *why = "redis-server is not installed: run scripts/deps.sh";
      return false;
    }
    port_ = free_port();
    std::vector<std::string> args = {
        binary, "--port", std::to_string(port_), "--save", "",     "--appendonly",
        "no",   "--bind", "127.0.0.1",           "--dir",  "/tmp", "--logfile",
        ""};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(binary.c_str(), argv.data());
      _exit(127);
    }
    for (int i = 0; i < 500; ++i) {
      if (answers(password)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    *why = "redis-server did not answer on port " + std::to_string(port_);
    stop();
    return false;
  }
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  int port() const { return port_; }
  std::string address() const { return "redis://127.0.0.1:" + std::to_string(port_); }

  // A connection of the test's own, for planting rows and looking at them.
  redisContext* connect(const std::string& password = "") const {
    timeval tv{1, 0};
    redisContext* c = redisConnectWithTimeout("127.0.0.1", port_, tv);
    if (c && !c->err && !password.empty())
      freeReplyObject(redisCommand(c, "AUTH %b", password.data(), password.size()));
    return c;
  }

 private:
  bool answers(const std::string& password) const {
    redisContext* c = connect(password);
    bool ok = false;
    if (c && !c->err) {
      auto* r = static_cast<redisReply*>(redisCommand(c, "PING"));
      ok = r && r->type == REDIS_REPLY_STATUS;
      if (r) freeReplyObject(r);
    }
    if (c) redisFree(c);
    return ok;
  }
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace redis_test
