// The frames of a sign-in on a shared leaderboard server that answers slowly: a redis-server of
// the bench's own behind a proxy that holds back every byte of its answers for 200 ms. The game
// scene runs at 60 frames a second while the desktop game service signs in, loads the scores,
// reports one and loads the leaderboard screen's page; the longest frame of that time must stay
// under 20 ms, since the server is called from the service's worker thread, never the frame's.
// The local board is the player's database in a scratch data folder, as in a played game.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/content.h"
#include "platform/board_service.h"
#include "platform/bullet/bullet_physics.h"
#include "platform/engine.h"
#include "platform/redis/redis_board_store.h"
#include "platform/sqlite/sqlite_board_store.h"
#include "platform/sqlite/sqlite_settings.h"
#include "tests/engine/redis_server.h"

namespace {

using Clock = std::chrono::steady_clock;

// Passes bytes between a client and the server; the server's bytes arrive `delay` late.
class SlowProxy {
 public:
  SlowProxy(int server_port, std::chrono::milliseconds delay)
      : server_port_(server_port), delay_(delay) {
    listen_fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (bind(listen_fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        listen(listen_fd_, 8) != 0 ||
        getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      return;
    port_ = ntohs(a.sin_port);
    accepter_ = std::thread([this] { accept_loop(); });
  }
  ~SlowProxy() {
    stop_ = true;
    if (accepter_.joinable()) accepter_.join();
    for (auto& t : pumps_) t.join();
    close(listen_fd_);
  }
  int port() const { return port_; }

 private:
  void accept_loop() {
    while (!stop_) {
      pollfd p{listen_fd_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      int client = accept(listen_fd_, nullptr, nullptr);
      if (client < 0) continue;
      int server = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      a.sin_port = htons(static_cast<uint16_t>(server_port_));
      if (connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(client);
        close(server);
        continue;
      }
      pumps_.emplace_back([this, client, server] { pump(client, server, {}); });
      pumps_.emplace_back([this, client, server] { pump(server, client, delay_); });
    }
  }
  // Reads `from` and writes to `to` each chunk `delay` after it came.
  void pump(int from, int to, std::chrono::milliseconds delay) {
    std::deque<std::pair<Clock::time_point, std::string>> held;
    bool open = true;
    while (!stop_ && (open || !held.empty())) {
      int wait = 20;
      if (!held.empty())
        wait = static_cast<int>(std::max<int64_t>(
            0,
            std::chrono::duration_cast<std::chrono::milliseconds>(held.front().first - Clock::now())
                .count()));
      pollfd p{from, static_cast<short>(open ? POLLIN : 0), 0};
      if (poll(&p, 1, std::min(wait, 20)) > 0 && (p.revents & (POLLIN | POLLHUP))) {
        char buf[16384];
        ssize_t n = read(from, buf, sizeof buf);
        if (n <= 0)
          open = false;
        else
          held.emplace_back(Clock::now() + delay, std::string(buf, static_cast<size_t>(n)));
      }
      while (!held.empty() && held.front().first <= Clock::now()) {
        const std::string& b = held.front().second;
        for (size_t done = 0; done < b.size();) {
          ssize_t n = write(to, b.data() + done, b.size() - done);
          if (n <= 0) break;
          done += static_cast<size_t>(n);
        }
        held.pop_front();
      }
    }
    shutdown(to, SHUT_WR);
  }
  int server_port_;
  std::chrono::milliseconds delay_;
  int listen_fd_ = -1, port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread accepter_;
  std::vector<std::thread> pumps_;
};

}  // namespace

int main() {
  redis_test::RedisServer server;
  std::string why;
  if (!server.start({}, &why)) {
    std::fprintf(stderr, "bench_board: %s\n", why.c_str());
    return 1;
  }
  SlowProxy proxy(server.port(), std::chrono::milliseconds(200));
  char tmpl[] = "/tmp/gw_bench_board_XXXXXX";
  if (!proxy.port() || !mkdtemp(tmpl)) return 1;
  const std::string data_dir = tmpl;

  double longest_ms = 0, signin_ms = 0;
  int frames = 0;
  bool reachable = false;
  {
    gw::EngineConfig cfg;  // the desktop services
    cfg.seed = 11;
    cfg.data_dir = data_dir;
    cfg.open_settings = gw::open_sqlite_settings;
    gw::Engine engine(cfg);
    engine.log().set_quiet(true);
    engine.set_physics_backend(gw::create_bullet_physics());
    auto* board = dynamic_cast<gw::BoardGameService*>(&engine.game_service());
    std::string error;
    board->set_local_store(gw::open_sqlite_board_store(data_dir, &error),
                           [] { return gw::identity_from_seed(11); });
    gw::RedisAddress address;
    gw::parse_redis_address("redis://127.0.0.1:" + std::to_string(proxy.port()), &address, &why);
    board->set_shared_store(std::make_unique<gw::RedisBoardStore>(address, ""));
    content::build_game_scene(engine);
    for (int i = 0; i < 120; ++i) engine.step(1.0f / 60.0f);  // past the first frames' set-up

    // Sign-in, the scores, a report and the screen's page, each asked when the last answered.
    gw::GameService& service = engine.game_service();
    bool done = false;
    auto ask = [&] {
      service.authenticate([&](bool) {
        service.load_scores(gw::BoardGameService::kDefaultBoard, [&](const auto&) {
          service.report_score(1234, gw::BoardGameService::kDefaultBoard, [&](bool) {
            service.show_leaderboard();
            done = true;
          });
        });
      });
    };
    const auto start = Clock::now();
    auto next = start;
    while ((!done || board->loading()) && Clock::now() - start < std::chrono::seconds(20)) {
      const auto t0 = Clock::now();
      if (frames == 0) ask();  // inside the frame, as the game asks from its creation step
      engine.input().begin_frame();
      engine.step(1.0f / 60.0f);
      longest_ms = std::max(longest_ms,
                            std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      ++frames;
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
    signin_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    reachable = board->page().reachable && board->page().has_own;
  }
  std::filesystem::remove_all(data_dir);
  std::printf("board sign-in, scores, report and page through a server answering 200 ms late:\n");
  std::printf("  %.0f ms in all, %d frames, longest frame %.2f ms (limit 20 ms)%s\n", signin_ms,
              frames, longest_ms, reachable ? "" : "  [the page did not come from the server]");
  return longest_ms < 20 && reachable ? 0 : 1;
}
