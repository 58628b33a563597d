#pragma once
#include <functional>
#include <string>

#include <gio/gio.h>

#include "platform/handover.hpp"

namespace shell {

// One instance per user: an exclusive lock on <runtime folder>/<identifier>-sim, held for the
// life of the process, and a Unix socket <identifier>-sic on which the holder takes the
// command lines of later launches. Only peers of the same user are heard.
class SingleInstanceGuard {
 public:
  enum class Outcome {
    Primary,     // this process holds the lock and listens
    HandedOver,  // another instance took the command line; this process should end
    Unguarded,   // the lock is held but nobody answered in time; start anyway
  };
  using Receiver = std::function<void(Handover)>;

  SingleInstanceGuard(std::string runtime_dir, const std::string& identifier);
  ~SingleInstanceGuard();
  SingleInstanceGuard(const SingleInstanceGuard&) = delete;
  SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

  // Becomes the one instance, or hands `handover` to the running one. A running instance
  // that has taken the lock but does not listen yet is retried for a few seconds, because two
  // instances on one database can lose writing.
  Outcome start(const Handover& handover, Receiver receiver);
  // Stops listening, removes the socket and drops the lock (before the process is replaced).
  void release();

 private:
  bool listen();
  static void on_incoming(GSocketService*, GSocketConnection* connection, GObject*, gpointer self);

  std::string runtime_dir_, lock_path_, socket_path_;
  int lock_fd_ = -1;
  GSocketService* service_ = nullptr;
  Receiver receiver_;
};

// The user's folder for the guard's lock and socket ($XDG_RUNTIME_DIR, created 0700 if missing).
std::string user_runtime_dir();

}  // namespace shell
