#include "platform/single_instance_guard.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <thread>

namespace shell {
namespace {

constexpr int kAttempts = 40;
constexpr auto kAttemptPause = std::chrono::milliseconds(100);
constexpr int kReplySeconds = 5;

bool write_all(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Hands the frame to whoever listens on the socket; true once it has acknowledged.
bool send_frame(const std::string& socket_path, const std::vector<std::uint8_t>& frame) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (socket_path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);

  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  timeval timeout{kReplySeconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  bool delivered = false;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      write_all(fd, frame.data(), frame.size())) {
    std::uint8_t ack = 0;
    delivered = ::read(fd, &ack, 1) == 1;
  }
  ::close(fd);
  return delivered;
}

// One later launch talking to the running instance.
struct Incoming {
  SingleInstanceGuard::Receiver* receiver;
  GSocketConnection* connection;
  std::array<std::uint8_t, 8> header{};
  std::vector<std::uint8_t> payload;

  ~Incoming() {
    g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
    g_object_unref(connection);
  }
  GInputStream* input() const { return g_io_stream_get_input_stream(G_IO_STREAM(connection)); }
};

bool read_complete(GObject* stream, GAsyncResult* result, std::size_t expected) {
  gsize read = 0;
  return g_input_stream_read_all_finish(G_INPUT_STREAM(stream), result, &read, nullptr) && read == expected;
}

void on_payload(GObject* stream, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Incoming> incoming(static_cast<Incoming*>(data));
  if (!read_complete(stream, result, incoming->payload.size())) return;
  (*incoming->receiver)(decode_handover_payload(incoming->payload));
  // The later launch waits for this byte, so it ends only once the hand-over has been acted on.
  const std::uint8_t ack = 1;
  g_output_stream_write_all(g_io_stream_get_output_stream(G_IO_STREAM(incoming->connection)), &ack, 1, nullptr,
                            nullptr, nullptr);
}

void on_header(GObject* stream, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Incoming> incoming(static_cast<Incoming*>(data));
  if (!read_complete(stream, result, incoming->header.size())) return;
  auto header = decode_handover_header(incoming->header);
  if (header.tag != kHandoverTag || header.length == 0 || header.length > kMaxHandoverPayload) return;
  incoming->payload.resize(header.length);
  GInputStream* input = incoming->input();
  Incoming* pending = incoming.release();
  g_input_stream_read_all_async(input, pending->payload.data(), pending->payload.size(), G_PRIORITY_DEFAULT, nullptr,
                                on_payload, pending);
}

}  // namespace

std::string user_runtime_dir() {
  std::string dir = g_get_user_runtime_dir();
  g_mkdir_with_parents(dir.c_str(), 0700);
  return dir;
}

SingleInstanceGuard::SingleInstanceGuard(std::string runtime_dir, const std::string& identifier)
    : runtime_dir_(std::move(runtime_dir)),
      lock_path_(runtime_dir_ + "/" + identifier + "-sim"),
      socket_path_(runtime_dir_ + "/" + identifier + "-sic") {}

SingleInstanceGuard::~SingleInstanceGuard() { release(); }

SingleInstanceGuard::Outcome SingleInstanceGuard::start(const Handover& handover, Receiver receiver) {
  receiver_ = std::move(receiver);
  lock_fd_ = ::open(lock_path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock_fd_ < 0) return Outcome::Unguarded;

  const auto frame = encode_handover(handover);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (::flock(lock_fd_, LOCK_EX | LOCK_NB) == 0) return listen() ? Outcome::Primary : Outcome::Unguarded;
    if (send_frame(socket_path_, frame)) {
      release();
      return Outcome::HandedOver;
    }
    std::this_thread::sleep_for(kAttemptPause);
  }
  release();
  return Outcome::Unguarded;
}

bool SingleInstanceGuard::listen() {
  // The lock is ours, so a socket file left here belongs to an instance that died.
  ::unlink(socket_path_.c_str());
  GSocketAddress* address = g_unix_socket_address_new(socket_path_.c_str());
  service_ = g_socket_service_new();
  mode_t previous = ::umask(0077);
  bool bound = g_socket_listener_add_address(G_SOCKET_LISTENER(service_), address, G_SOCKET_TYPE_STREAM,
                                             G_SOCKET_PROTOCOL_DEFAULT, nullptr, nullptr, nullptr);
  ::umask(previous);
  g_object_unref(address);
  if (!bound) {
    g_clear_object(&service_);
    return false;
  }
  g_signal_connect(service_, "incoming", G_CALLBACK(on_incoming), this);
  g_socket_service_start(service_);
  return true;
}

void SingleInstanceGuard::on_incoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer self) {
  auto* guard = static_cast<SingleInstanceGuard*>(self);
  GCredentials* credentials = g_socket_get_credentials(g_socket_connection_get_socket(connection), nullptr);
  bool same_user = credentials && g_credentials_get_unix_user(credentials, nullptr) == ::getuid();
  if (credentials) g_object_unref(credentials);
  if (!same_user) return;  // the service closes the connection we did not keep

  auto* incoming = new Incoming{&guard->receiver_, G_SOCKET_CONNECTION(g_object_ref(connection))};
  g_input_stream_read_all_async(incoming->input(), incoming->header.data(), incoming->header.size(),
                                G_PRIORITY_DEFAULT, nullptr, on_header, incoming);
}

void SingleInstanceGuard::release() {
  if (service_) {
    g_socket_service_stop(service_);
    g_socket_listener_close(G_SOCKET_LISTENER(service_));
    g_clear_object(&service_);
    ::unlink(socket_path_.c_str());
  }
  if (lock_fd_ >= 0) {
    ::close(lock_fd_);
    lock_fd_ = -1;
  }
}

}  // namespace shell
