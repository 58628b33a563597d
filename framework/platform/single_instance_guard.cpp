#include "platform/single_instance_guard.hpp"

#include <fcntl.h>
#include <glib-unix.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

namespace shell {
namespace {

using Clock = std::chrono::steady_clock;

// The whole wait of a later launch, for the lock or for the running instance's answer.
constexpr auto kLaunchWait = std::chrono::seconds(5);
constexpr auto kAttemptPause = std::chrono::milliseconds(100);
// A hand-over is one small frame: a connection that has not delivered it by then is closed.
constexpr guint kConnectionTimeoutMs = 2000;
// Connections served at once; more are closed at once, and their launches try again.
constexpr std::size_t kMaxConnections = 8;
// After a failed accept (out of descriptors, say) the socket is left alone for this long
// instead of being retried in a busy loop.
constexpr guint kAcceptBackoffMs = 200;

enum class Delivery {
  Acknowledged,    // the running instance acted on the frame
  NotTaken,        // nobody read the whole frame: it may be sent again
  Unacknowledged,  // the frame went out whole but no answer came before the deadline
};

timeval time_left(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
  left = std::max(left, std::chrono::microseconds(1000));
  return {static_cast<time_t>(left.count() / 1000000), static_cast<suseconds_t>(left.count() % 1000000)};
}

Delivery send_frame(const std::string& socket_path, const std::vector<std::uint8_t>& frame,
                    Clock::time_point deadline) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (socket_path.size() >= sizeof address.sun_path) return Delivery::NotTaken;
  std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);

  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return Delivery::NotTaken;
  timeval timeout = time_left(deadline);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);  // also bounds connect
  Delivery delivery = Delivery::NotTaken;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    std::size_t sent = 0;
    while (sent < frame.size()) {
      ssize_t n = ::send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    if (sent == frame.size()) {
      timeout = time_left(deadline);
      setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
      std::uint8_t ack = 0;
      ssize_t n;
      do n = ::recv(fd, &ack, 1, 0);
      while (n < 0 && errno == EINTR && Clock::now() < deadline);
      // The running instance closes a connection it does not act on without a word.
      if (n == 1) delivery = Delivery::Acknowledged;
      else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) delivery = Delivery::Unacknowledged;
    }
  }
  ::close(fd);
  return delivery;
}

bool same_user(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

}  // namespace

// One later launch talking to the running instance: a header, then the payload.
struct SingleInstanceGuard::Connection {
  int fd;
  std::vector<std::uint8_t> frame = std::vector<std::uint8_t>(8);
  std::size_t received = 0;
  guint io_source = 0;
  guint timeout_source = 0;
  SingleInstanceGuard* guard = nullptr;
};

std::string user_runtime_dir() {
  std::string dir = g_get_user_runtime_dir();
  g_mkdir_with_parents(dir.c_str(), 0700);
  return dir;
}

SingleInstanceGuard::SingleInstanceGuard(std::string runtime_dir, const std::string& identifier)
    : lock_path_(runtime_dir + "/" + identifier + "-sim"), socket_path_(runtime_dir + "/" + identifier + "-sic") {}

SingleInstanceGuard::~SingleInstanceGuard() { release(); }

SingleInstanceGuard::Outcome SingleInstanceGuard::start(const Handover& handover) {
  lock_fd_ = ::open(lock_path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_fd_ < 0) return Outcome::Unguarded;

  const auto frame = encode_handover(handover);
  const auto deadline = Clock::now() + kLaunchWait;
  for (;;) {
    if (::flock(lock_fd_, LOCK_EX | LOCK_NB) == 0) return Outcome::Primary;
    switch (send_frame(socket_path_, frame, deadline)) {
      case Delivery::Acknowledged:
        release();
        return Outcome::HandedOver;
      case Delivery::Unacknowledged:
        release();
        return Outcome::Unanswered;
      case Delivery::NotTaken:
        break;
    }
    if (Clock::now() + kAttemptPause >= deadline) break;
    std::this_thread::sleep_for(kAttemptPause);
  }
  release();
  return Outcome::Unguarded;
}

bool SingleInstanceGuard::listen(Receiver receiver) {
  receiver_ = std::move(receiver);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (socket_path_.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, socket_path_.c_str(), socket_path_.size() + 1);

  // The lock is ours, so a socket file left here belongs to an instance that died.
  ::unlink(socket_path_.c_str());
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  mode_t previous = ::umask(0077);
  bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::umask(previous);
  if (!bound || ::listen(fd, 16) != 0) {
    ::close(fd);
    return false;
  }
  listen_fd_ = fd;
  accept_source_ = g_unix_fd_add(listen_fd_, G_IO_IN, on_acceptable, this);
  return true;
}

gboolean SingleInstanceGuard::on_acceptable(int, GIOCondition, gpointer self) {
  auto* guard = static_cast<SingleInstanceGuard*>(self);
  guard->accept_pending();
  return guard->accept_source_ ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

void SingleInstanceGuard::accept_pending() {
  for (;;) {
    int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return;
      // Out of descriptors or memory: the connection stays queued; look again a little later.
      accept_source_ = 0;
      backoff_source_ = g_timeout_add(
          kAcceptBackoffMs,
          [](gpointer self) -> gboolean {
            auto* guard = static_cast<SingleInstanceGuard*>(self);
            guard->backoff_source_ = 0;
            guard->accept_source_ = g_unix_fd_add(guard->listen_fd_, G_IO_IN, on_acceptable, guard);
            return G_SOURCE_REMOVE;
          },
          this);
      return;
    }
    if (connections_.size() >= kMaxConnections || !same_user(fd)) {
      ::close(fd);
      continue;
    }
    auto& connection = *connections_.emplace_back(new Connection{fd});
    connection.guard = this;
    connection.timeout_source = g_timeout_add(
        kConnectionTimeoutMs,
        [](gpointer data) -> gboolean {
          auto* c = static_cast<Connection*>(data);
          c->timeout_source = 0;
          c->guard->close_connection(c);
          return G_SOURCE_REMOVE;
        },
        &connection);
    connection.io_source = g_unix_fd_add(
        fd, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR),
        [](int fd, GIOCondition, gpointer data) -> gboolean {
          auto* c = static_cast<Connection*>(data);
          for (;;) {
            ssize_t n = ::recv(fd, c->frame.data() + c->received, c->frame.size() - c->received, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return G_SOURCE_CONTINUE;
            if (n <= 0) break;  // closed early or failed: nothing to act on
            c->received += static_cast<std::size_t>(n);
            if (c->received < c->frame.size()) continue;
            if (c->frame.size() == 8) {
              auto header = decode_handover_header(std::span<const std::uint8_t, 8>(c->frame.data(), 8));
              if (header.tag != kHandoverTag || header.length == 0 || header.length > kMaxHandoverPayload) break;
              c->frame.resize(8 + header.length);
              continue;
            }
            Handover handover = decode_handover_payload(std::span(c->frame).subspan(8));
            SingleInstanceGuard* guard = c->guard;
            guard->receiver_(std::move(handover));
            // The later launch waits for this byte, so it ends only once the hand-over has been acted on.
            const std::uint8_t ack = 1;
            (void)::send(fd, &ack, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            break;
          }
          c->io_source = 0;
          c->guard->close_connection(c);
          return G_SOURCE_REMOVE;
        },
        &connection);
  }
}

void SingleInstanceGuard::close_connection(Connection* connection) {
  if (connection->io_source) g_source_remove(connection->io_source);
  if (connection->timeout_source) g_source_remove(connection->timeout_source);
  ::close(connection->fd);
  connections_.remove_if([&](const auto& c) { return c.get() == connection; });
}

void SingleInstanceGuard::release() {
  while (!connections_.empty()) close_connection(connections_.front().get());
  if (accept_source_) g_source_remove(std::exchange(accept_source_, 0));
  if (backoff_source_) g_source_remove(std::exchange(backoff_source_, 0));
  if (listen_fd_ >= 0) {
    ::close(std::exchange(listen_fd_, -1));
    ::unlink(socket_path_.c_str());
  }
  if (lock_fd_ >= 0) ::close(std::exchange(lock_fd_, -1));
}

}  // namespace shell
