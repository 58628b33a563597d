#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

// A semantic version "major.minor.patch[-pre][+build]".
struct Version {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::string pre;  // empty for a release

  // Throws std::invalid_argument when the text is not a semantic version.
  static Version parse(std::string_view text);
  std::string to_string() const;

  // Semantic-version precedence (build metadata ignored; a release outranks its pre-releases).
  friend std::strong_ordering operator<=>(const Version& a, const Version& b);
  friend bool operator==(const Version& a, const Version& b) { return (a <=> b) == 0; }
};

}  // namespace shell
