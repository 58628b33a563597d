#pragma once
#include <memory>
#include <string>

namespace shell {

// An exclusive lock on a file inside a profile's data folder: while one process holds it, no
// other may open that profile's data. It is held until the object goes, and never outlives
// the process (nor a replacement of the process by a new program: the descriptor closes then).
class ProfileLock {
 public:
  // Nothing when another process holds the lock (or the folder cannot be used).
  static std::unique_ptr<ProfileLock> take(const std::string& data_folder);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  // The file the lock is held on.
  static std::string path_in(const std::string& data_folder);

 private:
  explicit ProfileLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace shell
