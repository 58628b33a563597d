/*
 * Takes an exclusive flock on instance.lock in a profile's data folder; the lock lasts until the
 * destructor closes the descriptor.
 */
#include "platform/profile_lock.hpp"

#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

namespace shell {

std::string ProfileLock::path_in(const std::string& data_folder) { return data_folder + "/instance.lock"; }

std::unique_ptr<ProfileLock> ProfileLock::take(const std::string& data_folder) {
  g_mkdir_with_parents(data_folder.c_str(), 0700);
  int fd = ::open(path_in(data_folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return nullptr;
  // LOCK_NB makes a lock that is already held fail at once instead of waiting.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<ProfileLock>(new ProfileLock(fd));
}

ProfileLock::~ProfileLock() { ::close(fd_); }

}  // namespace shell
