#include "plugins/fs.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/percent_decode.hpp"
#include "platform/user_folders.hpp"

namespace shell {

bool is_single_file_name(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::optional<std::string> write_file_in(const std::string& folder, const std::string& name,
                                         const std::vector<std::uint8_t>& bytes) {
  auto failure = [&](int error) { return "failed to write " + name + ": " + std::strerror(error); };
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return failure(errno);
  int fd = ::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  int open_error = errno;
  ::close(dir);
  if (fd < 0) return failure(open_error);

  const std::uint8_t* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int error = errno;
      ::close(fd);
      return failure(error);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) return failure(errno);
  return std::nullopt;
}

bool FsPlugin::handle_command(App&, Window&, std::string_view command, Invoke& invoke) {
  if (command != "write_file") return false;
  const std::string name = percent_decode(invoke.headers.count("path") ? invoke.headers["path"] : "");
  auto options = nlohmann::json::parse(invoke.headers.count("options") ? invoke.headers["options"] : "{}", nullptr, false);
  int base_dir = options.is_object() ? options.value("baseDir", 0) : 0;

  // Only bare file names directly in Downloads: a name that holds a separator or ".." would
  // reach out of the folder the page is allowed to write.
  if (base_dir != kDownloadBaseDir || !is_single_file_name(name)) {
    invoke.responder.reject("forbidden path: " + name);
    return true;
  }
  if (auto error = write_file_in(user_downloads_dir(), name, invoke.body)) invoke.responder.reject(*error);
  else invoke.responder.resolve(nullptr);
  return true;
}

}  // namespace shell
