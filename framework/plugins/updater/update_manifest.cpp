/*
 * Turns the update endpoint's JSON answer into an UpdateManifest, checking each member's presence,
 * type and form, and supplies the smaller checks used around it: the version named by a
 * signature's trusted comment, the endpoint template filled with this build's target and
 * architecture words, and the scheme of a package URL. Every rejection is an UpdateError whose
 * text names what was wrong, so callers can pass it straight to the page.
 */
#include "plugins/updater/update_manifest.hpp"

#include <glib.h>

#include <regex>

namespace shell::updater {
namespace {

// An absent member and a JSON null are treated alike: an error when required, nullopt otherwise.
// Any other non-string type is an error whatever `required` says.
std::optional<std::string> text_member(const nlohmann::json& manifest, const char* name, bool required) {
  auto it = manifest.find(name);
  if (it == manifest.end() || it->is_null()) {
    if (required) throw UpdateError(std::string("the update manifest has no ") + name);
    return std::nullopt;
  }
  if (!it->is_string()) throw UpdateError(std::string("the update manifest's ") + name + " is not text");
  return it->get<std::string>();
}

bool is_rfc3339(const std::string& text) {
  // Fractional seconds are optional and the offset must be Z or ±hh:mm. Being static, the regex is
  // built once and shared by every call.
  static const std::regex shape(R"(\d{4}-\d{2}-\d{2}[Tt]\d{2}:\d{2}:\d{2}(\.\d+)?([Zz]|[+-]\d{2}:\d{2}))");
  if (!std::regex_match(text, shape)) return false;
  // The shape is right; GLib rejects what no calendar has (month 13, 25 o'clock).
  GDateTime* parsed = g_date_time_new_from_iso8601(text.c_str(), nullptr);
  if (!parsed) return false;
  g_date_time_unref(parsed);
  return true;
}

// Searching again from pos + to.size() skips the text just inserted, so a replacement that itself
// contains `from` is not replaced again.
std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
  return text;
}

}  // namespace

UpdateManifest parse_manifest(std::string_view json_text) {
  // With exceptions off, malformed text gives a discarded value instead of a throw, which the next
  // line turns into an UpdateError.
  auto raw = nlohmann::json::parse(json_text, nullptr, false);
  if (raw.is_discarded()) throw UpdateError("the update manifest is not JSON");
  if (!raw.is_object()) throw UpdateError("the update manifest is not a JSON object");

  UpdateManifest manifest;
  manifest.version_text = *text_member(raw, "version", true);
  try {
    // version_text is kept exactly as written, while the parsed Version is what comparisons use.
    manifest.version = Version::parse(manifest.version_text);
  } catch (const std::invalid_argument&) {
    throw UpdateError("the update manifest's version is not a semantic version: " + manifest.version_text);
  }
  manifest.pub_date = text_member(raw, "pub_date", false);
  if (manifest.pub_date && !is_rfc3339(*manifest.pub_date))
    throw UpdateError("the update manifest's pub_date is not an RFC 3339 date: " + *manifest.pub_date);
  manifest.notes = text_member(raw, "notes", false);
  manifest.url = *text_member(raw, "url", true);
  manifest.signature = *text_member(raw, "signature", true);
  // A required member can still be an empty string, which text_member accepts, so emptiness is
  // checked separately.
  if (manifest.url.empty()) throw UpdateError("the update manifest has no url");
  if (manifest.signature.empty()) throw UpdateError("the update manifest has no signature");
  // Moved only at the end, because every member above is read from raw.
  manifest.raw = std::move(raw);
  return manifest;
}

void check_signed_version(std::string_view trusted_comment, const Version& version) {
  // npos + 1 is 0: an all-blank comment leaves nothing, a comment of one word is that word.
  std::string_view text = trusted_comment.substr(0, trusted_comment.find_last_not_of(" \t") + 1);
  // Example: "app 1.2.0  " trims to "app 1.2.0", and the word after its last blank is "1.2.0".
  std::string_view word = text.substr(text.find_last_of(" \t") + 1);
  std::optional<Version> signed_version;
  try {
    signed_version = Version::parse(word);
  } catch (const std::invalid_argument&) {
    throw UpdateError("the update's signature names no version");
  }
  if (*signed_version != version)
    throw UpdateError("the update's signature is for version " + signed_version->to_string() + ", not " +
                      version.to_string());
}

std::string fill_endpoint(std::string_view url_template, std::string_view target, std::string_view arch) {
  // "{{target}}" is replaced before "{{arch}}". For example, ".../{{target}}/{{arch}}" with linux
  // and x86_64 becomes ".../linux/x86_64".
  return replace_all(replace_all(std::string(url_template), "{{target}}", target), "{{arch}}", arch);
}

std::string_view update_target() { return "linux"; }

// A processor not listed below stops the build, rather than giving the endpoint a wrong word.
std::string_view update_arch() {
#if defined(__x86_64__)
  return "x86_64";
#elif defined(__aarch64__)
  return "aarch64";
#elif defined(__i386__)
  return "i686";
#elif defined(__arm__)
  return "armv7";
#elif defined(__riscv) && __riscv_xlen == 64
  return "riscv64";
#else
#error "no update architecture word for this processor"
#endif
}

void check_transport(std::string_view url, bool allow_insecure) {
  auto colon = url.find("://");
  std::string scheme(url.substr(0, colon == std::string_view::npos ? 0 : colon));
  for (auto& c : scheme) c = g_ascii_tolower(c);
  if (scheme == "https" || (allow_insecure && scheme == "http")) return;
  throw UpdateError(allow_insecure ? "updates are fetched over http or https only: " + std::string(url)
                                   : "updates are fetched over https only: " + std::string(url));
}

}  // namespace shell::updater
