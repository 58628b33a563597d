#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/version.hpp"
#include "plugins/updater/minisign.hpp"

namespace shell::updater {

// What the update endpoint answers when there is a release (see README, "Update manifest").
struct UpdateManifest {
  Version version;
  std::string version_text;             // as the server wrote it
  std::optional<std::string> pub_date;  // RFC 3339
  std::optional<std::string> notes;
  std::string url;        // the package
  std::string signature;  // the text of the package's minisign signature file
  nlohmann::json raw;     // the whole answer, as received
};

// Throws UpdateError when the text is not a manifest of that form.
UpdateManifest parse_manifest(std::string_view json_text);

// The release step signs each package with its version as the trusted comment's last word
// (minisign -t "yanzhou 1.2.0"). Throws UpdateError unless that word is `version`, so that an
// older release's package, genuinely signed, cannot be passed off under a newer manifest.
void check_signed_version(std::string_view trusted_comment, const Version& version);

// The endpoint for this program: "{{target}}" and "{{arch}}" replaced wherever they appear.
std::string fill_endpoint(std::string_view url_template, std::string_view target, std::string_view arch);

// The words this build puts into an endpoint template.
std::string_view update_target();
std::string_view update_arch();

// Throws UpdateError unless `url` is https, or http when insecure transport is allowed.
void check_transport(std::string_view url, bool allow_insecure);

}  // namespace shell::updater
