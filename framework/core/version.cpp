/*
 * Parses and orders semantic versions. parse drops build metadata after "+", takes what follows
 * the first "-" as the pre-release, and requires three numeric core parts. Comparison goes by
 * major, minor and patch, then by pre-release identifiers through compare_pre.
 */
#include "core/version.hpp"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace shell {
namespace {

bool is_numeric(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

std::uint64_t number(std::string_view s, std::string_view whole) {
  std::uint64_t value = 0;
  // Rejects "01" but accepts "0"; from_chars also fails on values beyond uint64, giving the same
  // error.
  bool leading_zero = s.size() > 1 && s[0] == '0';
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (!is_numeric(s) || leading_zero || ec != std::errc() || end != s.data() + s.size())
    throw std::invalid_argument("not a semantic version: " + std::string(whole));
  return value;
}

std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    auto pos = s.find(sep, start);
    // Empty parts are kept: "1..2" gives three parts with an empty middle, which number() then
    // rejects.
    parts.push_back(s.substr(start, pos - start));
    if (pos == std::string_view::npos) return parts;
    start = pos + 1;
  }
}

std::strong_ordering compare_pre(std::string_view a, std::string_view b) {
  // "" against "alpha" gives greater, so 1.0.0 > 1.0.0-alpha.
  if (a.empty() || b.empty()) return a.empty() <=> b.empty();  // a release outranks its pre-releases
  auto xs = split(a, '.'), ys = split(b, '.');
  for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
    bool xn = is_numeric(xs[i]), yn = is_numeric(ys[i]);
    if (xn && yn) {
      // Numeric identifiers compare by digit count first, then text: "10" > "9" because two digits
      // beat one.
      if (xs[i].size() != ys[i].size()) return xs[i].size() <=> ys[i].size();
      if (auto c = xs[i].compare(ys[i]); c != 0) return c <=> 0;
    } else if (xn != yn) {
      // A numeric identifier ranks below an alphanumeric one: "1" < "beta".
      return xn ? std::strong_ordering::less : std::strong_ordering::greater;
    } else if (auto c = xs[i].compare(ys[i]); c != 0) {
      return c <=> 0;
    }
  }
  // When every shared part is equal, the longer list wins: alpha < alpha.1.
  return xs.size() <=> ys.size();
}

}  // namespace

Version Version::parse(std::string_view text) {
  std::string_view rest = text;
  // Build metadata is cut first, so "1.0.0+a-b" has no pre-release.
  if (auto plus = rest.find('+'); plus != std::string_view::npos) rest = rest.substr(0, plus);
  Version v;
  // Only the first "-" splits, so "1.0.0-rc-1" has the pre-release "rc-1".
  if (auto dash = rest.find('-'); dash != std::string_view::npos) {
    v.pre = std::string(rest.substr(dash + 1));
    rest = rest.substr(0, dash);
    if (v.pre.empty()) throw std::invalid_argument("not a semantic version: " + std::string(text));
  }
  auto core = split(rest, '.');
  if (core.size() != 3) throw std::invalid_argument("not a semantic version: " + std::string(text));
  v.major = number(core[0], text);
  v.minor = number(core[1], text);
  v.patch = number(core[2], text);
  return v;
}

std::string Version::to_string() const {
  auto s = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  return pre.empty() ? s : s + "-" + pre;
}

std::strong_ordering operator<=>(const Version& a, const Version& b) {
  if (auto c = a.major <=> b.major; c != 0) return c;
  if (auto c = a.minor <=> b.minor; c != 0) return c;
  if (auto c = a.patch <=> b.patch; c != 0) return c;
  return compare_pre(a.pre, b.pre);
}

}  // namespace shell
