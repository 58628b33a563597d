#include "plugins/fs.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <glib.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <thread>

#include "core/main_thread.hpp"
#include "core/percent_decode.hpp"
#include "platform/user_folders.hpp"

namespace shell {
namespace {

// Past this many files of one name, the folder is full of them.
constexpr unsigned kMaxNumber = 9999;

bool write_all(int fd, const std::vector<std::uint8_t>& bytes) {
  const std::uint8_t* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Control characters (line breaks among them), line and paragraph separators, and the controls
// that change the direction text is shown in: with one of these a file listing shows a name other
// than the file's ("\u202Etxt.exe" reads as "exe.txt").
bool is_unsafe_in_file_name(gunichar c) {
  return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029 || c == 0x061c || c == 0x200e ||
         c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::optional<int> base_dir_option(std::string_view options_header) {
  auto options = nlohmann::json::parse(options_header, nullptr, false);
  if (!options.is_object()) return std::nullopt;
  auto base_dir = options.find("baseDir");
  if (base_dir == options.end() || !base_dir->is_number_integer()) return std::nullopt;
  // The number as given, never cut down to an int: 4294967303 must not be taken for 7.
  if (base_dir->is_number_unsigned()) {
    auto value = base_dir->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(value);
  }
  auto value = base_dir->get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

bool is_download_file_name(const std::string& name) {
  if (name.empty() || name.front() == '.') return false;
  if (name.find_first_of("/\\") != std::string::npos) return false;
  if (!g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr)) return false;
  for (const char* p = name.data(); p < name.data() + name.size(); p = g_utf8_next_char(p)) {
    if (is_unsafe_in_file_name(g_utf8_get_char(p))) return false;
  }
  return true;
}

std::string numbered_file_name(const std::string& name, unsigned n) {
  auto dot = name.rfind('.');
  if (dot == 0 || dot == std::string::npos) dot = name.size();
  return name.substr(0, dot) + " (" + std::to_string(n) + ")" + name.substr(dot);
}

WrittenFile write_new_file_in(const std::string& folder, const std::string& name,
                              const std::vector<std::uint8_t>& bytes) {
  auto failure = [&](int error) { return WrittenFile{"", "failed to write " + name + ": " + std::strerror(error)}; };
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return failure(errno);

  WrittenFile outcome;
  for (unsigned n = 0; n <= kMaxNumber && outcome.name.empty() && outcome.error.empty(); ++n) {
    const std::string candidate = n == 0 ? name : numbered_file_name(name, n);
    int fd = ::openat(dir, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno != EEXIST) outcome = failure(errno);
      continue;
    }
    struct stat st {};
    int error = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EINVAL;
    if (error == 0 && !write_all(fd, bytes)) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
      ::unlinkat(dir, candidate.c_str(), 0);
      outcome = failure(error);
    } else {
      outcome.name = candidate;
    }
  }
  ::close(dir);
  if (outcome.name.empty() && outcome.error.empty()) outcome.error = "failed to write " + name + ": too many files of that name";
  return outcome;
}

bool FsPlugin::handle_command(App&, Window&, std::string_view command, Invoke& invoke) {
  if (command != "write_file") return false;
  const std::string name = percent_decode(invoke.headers.count("path") ? invoke.headers["path"] : "");
  auto base_dir = base_dir_option(invoke.headers.count("options") ? invoke.headers["options"] : "{}");
  if (!base_dir) {
    invoke.responder.reject("invalid options for command plugin:fs|write_file: expected a JSON object with an integer baseDir");
    return true;
  }
  // Only bare file names directly in Downloads: a name that holds a separator or ".." would
  // reach out of the folder the page is allowed to write.
  if (*base_dir != kDownloadBaseDir || !is_download_file_name(name)) {
    invoke.responder.reject("forbidden path: " + name);
    return true;
  }
  // A slow or stuck disk must not stall the window: the file is written by a worker.
  auto worker = [folder = user_downloads_dir(), name, bytes = std::move(invoke.body), responder = invoke.responder] {
    WrittenFile written = write_new_file_in(folder, name, bytes);
    on_main_thread([written = std::move(written), responder] {
      if (written.name.empty()) responder.reject(written.error);
      else responder.resolve(nullptr);
    });
  };
  try {
    std::thread(std::move(worker)).detach();
  } catch (const std::system_error& e) {
    invoke.responder.reject(std::string("cannot start writing ") + name + ": " + e.what());
  }
  return true;
}

}  // namespace shell
