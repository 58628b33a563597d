#pragma once
#include <functional>
#include <list>
#include <memory>
#include <string>

#include <glib.h>

#include "platform/handover.hpp"

namespace shell {

// One instance per user: an exclusive lock on <runtime folder>/<identifier>-sim, held for the
// life of the process, and a Unix socket <identifier>-sic on which the holder takes the
// command lines of later launches. Only peers of the same user are heard.
//
// A later launch waits about five seconds at most, and hands its command line over at most
// once: once the whole frame has been written it is never sent again, whether or not the
// running instance acknowledges it.
class SingleInstanceGuard {
 public:
  enum class Outcome {
    Primary,     // this process holds the lock; listen() to take later launches
    HandedOver,  // the running instance took the command line and acknowledged it
    Unanswered,  // the running instance got the command line but did not acknowledge it in time
    Unguarded,   // the lock is held but nobody took the command line in time
  };
  using Receiver = std::function<void(Handover)>;

  SingleInstanceGuard(std::string runtime_dir, const std::string& identifier);
  ~SingleInstanceGuard();
  SingleInstanceGuard(const SingleInstanceGuard&) = delete;
  SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

  // Takes the lock, or hands `handover` to the instance that holds it. An instance that holds
  // the lock but does not listen yet is retried until the wait is over.
  Outcome start(const Handover& handover);
  // Primary only: takes later launches' command lines on the main loop. False when the socket
  // cannot be set up.
  bool listen(Receiver receiver);
  // Stops listening, removes the socket and drops the lock (before the process is replaced).
  void release();

 private:
  struct Connection;
  static gboolean on_acceptable(int fd, GIOCondition, gpointer self);
  void accept_pending();
  void close_connection(Connection* connection);

  std::string lock_path_, socket_path_;
  int lock_fd_ = -1;
  int listen_fd_ = -1;
  guint accept_source_ = 0;
  guint backoff_source_ = 0;
  std::list<std::unique_ptr<Connection>> connections_;
  Receiver receiver_;
};

// The user's folder for the guard's lock and socket ($XDG_RUNTIME_DIR, created 0700 if missing).
std::string user_runtime_dir();

}  // namespace shell
