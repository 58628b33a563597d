#include "plugins/updater/install.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "plugins/updater/minisign.hpp"

namespace shell::updater {
namespace {

[[noreturn]] void fail(const std::string& what, int error) {
  throw UpdateError("cannot install the update: " + what + ": " + std::strerror(error));
}

// Removes the temporary file unless the rename has consumed it.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string path_template) : path_(std::move(path_template)) {
    fd_ = mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ < 0) fail("cannot create a file beside the program", errno);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  void close() {
    int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) fail("cannot write the new program", errno);
  }
  void renamed() { path_.clear(); }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace

void replace_executable(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path target(path);
  const std::string folder = target.parent_path().string();
  TemporaryFile temp(folder + "/." + target.filename().string() + ".update-XXXXXX");

  for (std::size_t written = 0; written < bytes.size();) {
    ssize_t n = ::write(temp.fd(), bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail("cannot write the new program", errno);
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(temp.fd()) != 0) fail("cannot flush the new program to disk", errno);
  if (::fchmod(temp.fd(), 0755) != 0) fail("cannot make the new program executable", errno);
  temp.close();
  if (std::rename(temp.path().c_str(), path.c_str()) != 0) fail("cannot put the new program in place", errno);
  temp.renamed();

  // The rename is durable only once the folder's entry is on disk. The new program is in place
  // already, so a failure here is reported on standard error and not as a failed install.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || ::fsync(dir) != 0)
    std::fprintf(stderr, "updater: cannot flush %s to disk: %s\n", folder.c_str(), std::strerror(errno));
  if (dir >= 0) ::close(dir);
}

}  // namespace shell::updater
