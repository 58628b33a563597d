/*
 * Tests the updater's HTTP download limits. transfer_limit_s gives the time a whole transfer may
 * take: the fixed allowance plus the size at the minimum rate. http_get enforces it while on_chunk
 * reports each chunk received. A local server thread that sends its body slowly drives the
 * timeout.
 */
#include "plugins/updater/http_get.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "plugins/updater/minisign.hpp"

namespace {

using shell::updater::HttpGetOptions;

// Worked numbers: with min 1000 B/s, 50'001 bytes take 51 s when rounded up, so 60 + 51 = 111. 1
// byte rounds up to 1 s. With no size announced, max_bytes is used: 1'000'000 / 1000 + 60 = 1060.
// With no minimum rate set, only the 60 s allowance counts.
TEST(HttpGet, TheWholeTransferMayTakeTheAllowancePlusItsSizeAtTheMinimumRate) {
  const HttpGetOptions fixed{.total_timeout_s = 60, .max_bytes = 1 << 20};
  const HttpGetOptions scaled{.total_timeout_s = 60, .min_bytes_per_s = 1000, .max_bytes = 1'000'000};
  const std::tuple<const HttpGetOptions*, std::optional<std::uint64_t>, long> cases[] = {
      {&fixed, 5'000'000, 60},      {&fixed, std::nullopt, 60},   {&scaled, 0, 60},
      {&scaled, 1, 61},             {&scaled, 50'000, 110},       {&scaled, 50'001, 111},
      {&scaled, std::nullopt, 1060},  // nothing announced: as if the largest answer were coming
  };
  for (const auto& [options, announced, limit] : cases)
    EXPECT_EQ(shell::updater::transfer_limit_s(*options, announced), limit)
        << announced.value_or(-1) << " bytes, " << options->min_bytes_per_s << " B/s";
}

// A server on loopback that announces 100 bytes and sends one every 100 ms.
class DrippingServer {
 public:
  DrippingServer() {
    // The port in the value-initialised address is zero, so bind gets a free port from the system,
    // and getsockname reads back which one.
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 1);
    socklen_t size = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Serves one connection. It answers any request with a header that announces 100 bytes, then
    // sends one byte every 100 ms until all are sent or a send fails.
    thread_ = std::thread([this] {
      int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      char request[4096];
      (void)::recv(client, request, sizeof request, 0);
      const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n";
      // MSG_NOSIGNAL turns a write to a closed client into a failed send rather than a SIGPIPE,
      // and that ends the loop early.
      bool open = ::send(client, head.data(), head.size(), MSG_NOSIGNAL) > 0;
      for (int i = 0; i < 100 && open; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        open = ::send(client, "x", 1, MSG_NOSIGNAL) == 1;
      }
      ::close(client);
    });
  }
  // Shutting down the listener makes a pending accept fail, so the thread returns even if no
  // client ever connected. That lets join finish.
  ~DrippingServer() {
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/package"; }

 private:
  int listener_;
  int port_ = 0;
  std::thread thread_;
};

// The limit here is 1 + ceil(100 / 100) = 2 s, but the drip needs about 10 s. The download must
// throw with the computed limit in its message, and it must stop before the full 100 bytes arrive.
TEST(HttpGet, ADownloadThatDripsFailsOnceItsTimeIsUp) {
  DrippingServer server;
  // 100 bytes at 100 B/s plus one second: two seconds, where the drip needs ten.
  HttpGetOptions options{.allow_insecure = true, .total_timeout_s = 1, .min_bytes_per_s = 100, .max_bytes = 1000};
  std::size_t received = 0;
  options.on_chunk = [&](std::size_t length) { received += length; };
  try {
    shell::updater::http_get(server.url(), options);
    ADD_FAILURE() << "the download completed";
  } catch (const shell::updater::UpdateError& e) {
    EXPECT_STREQ(e.what(), "the update server's answer took longer than 2 s");
  }
  EXPECT_LT(received, 100u);
}

}  // namespace
