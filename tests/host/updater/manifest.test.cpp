/*
 * Tests the updater's manifest handling. parse_manifest turns JSON text into the version, its
 * text, the date, notes, url and signature, and keeps the whole document raw. It throws
 * UpdateError with a message naming the first problem it finds. fill_endpoint fills in the
 * endpoint URL template. check_transport allows https, and allows http only when told to.
 * check_signed_version ties the version in the signature's trusted comment to the manifest's
 * version.
 */
#include "plugins/updater/update_manifest.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using shell::updater::UpdateError;

// The backslash-n pairs are JSON escapes. The text is pasted into JSON source, so the parsed
// signature has real newlines, as the signature check further down expects.
const char* const kSignature = "untrusted comment: x\\nRUQ...\\ntrusted comment: y\\nAAA...\\n";

std::string manifest(const std::string& members) {
  return "{" + members + "}";
}

// The build metadata "+build.7" is left out of the parsed version but kept in version_text. An
// unknown member such as "extra" stays in raw.
TEST(UpdateManifest, ReadsTheDocumentedForm) {
  const std::string text = R"({"version":"1.2.0-beta.1+build.7","pub_date":"2025-03-01T08:30:00+08:00",
      "notes":"修复了若干问题\n新增导出","url":"https://updates.example.invalid/yanzhou-1.2.0",
      "signature":")" + std::string(kSignature) + R"(","extra":{"kept":true}})";
  auto update = shell::updater::parse_manifest(text);
  EXPECT_EQ(update.version, shell::Version::parse("1.2.0-beta.1"));
  EXPECT_EQ(update.version_text, "1.2.0-beta.1+build.7");
  EXPECT_EQ(update.pub_date, "2025-03-01T08:30:00+08:00");
  EXPECT_EQ(update.notes, "修复了若干问题\n新增导出");
  EXPECT_EQ(update.url, "https://updates.example.invalid/yanzhou-1.2.0");
  EXPECT_EQ(update.signature, "untrusted comment: x\nRUQ...\ntrusted comment: y\nAAA...\n");
  EXPECT_EQ(update.raw, nlohmann::json::parse(text));  // members we do not read travel on to the page

  // A notes member of null reads the same as a missing one.
  auto minimal = shell::updater::parse_manifest(
      manifest(R"("version":"2.0.0","url":"http://127.0.0.1/p","signature":"s","notes":null)"));
  EXPECT_EQ(minimal.pub_date, std::nullopt);
  EXPECT_EQ(minimal.notes, std::nullopt);
}

TEST(UpdateManifest, RefusesWhatItCannotRead) {
  const std::string url = R"("url":"https://u.invalid/p")", sig = R"("signature":"s")", version = R"("version":"1.2.0")";
  // Each text must be refused with a message that contains the paired fragment. An empty signature
  // counts as missing. A date needs both a valid month and a time part. A "v" prefix or a missing
  // patch number is not a semantic version.
  const std::pair<std::string, const char*> bad[] = {
      {"not json", "is not JSON"},
      {"", "is not JSON"},
      {R"(["1.2.0"])", "not a JSON object"},
      {manifest(url + "," + sig), "has no version"},
      {manifest(version + "," + sig), "has no url"},
      {manifest(version + "," + url), "has no signature"},
      {manifest(version + "," + url + R"(,"signature":"")"), "has no signature"},
      {manifest(R"("version":1.2,)" + url + "," + sig), "version is not text"},
      {manifest(version + R"(,"url":["x"],)" + sig), "url is not text"},
      {manifest(R"("version":"1.2",)" + url + "," + sig), "not a semantic version: 1.2"},
      {manifest(R"("version":"v1.2.0",)" + url + "," + sig), "not a semantic version"},
      {manifest(version + "," + url + "," + sig + R"(,"pub_date":"yesterday")"), "not an RFC 3339 date"},
      {manifest(version + "," + url + "," + sig + R"(,"pub_date":"2025-13-01T00:00:00Z")"), "not an RFC 3339 date"},
      {manifest(version + "," + url + "," + sig + R"(,"pub_date":"2025-03-01")"), "not an RFC 3339 date"},
      {manifest(version + "," + url + "," + sig + R"(,"notes":7)"), "notes is not text"},
  };
  for (const auto& [text, error] : bad) {
    try {
      shell::updater::parse_manifest(text);
      ADD_FAILURE() << text << ": accepted";
    } catch (const UpdateError& e) {
      EXPECT_NE(std::string(e.what()).find(error), std::string::npos) << text << ": " << e.what();
    }
  }
}

// Every {{target}} and {{arch}} is replaced, even when repeated or when two sit side by side.
// Other placeholders and single braces are left as they are.
TEST(UpdateEndpoint, FillsEveryPlaceholder) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://127.0.0.1:18080/basic/version/updaterEndpoint/com.yanzhou.writer/{{target}}/{{arch}}",
       "http://127.0.0.1:18080/basic/version/updaterEndpoint/com.yanzhou.writer/linux/x86_64"},
      {"https://u.invalid/{{target}}-{{arch}}?t={{target}}", "https://u.invalid/linux-x86_64?t=linux"},
      {"https://u.invalid/{{target}}{{arch}}", "https://u.invalid/linuxx86_64"},
      {"https://u.invalid/{{version}}/{target}", "https://u.invalid/{{version}}/{target}"},
  };
  for (const auto& [url_template, filled] : cases)
    EXPECT_EQ(shell::updater::fill_endpoint(url_template, "linux", "x86_64"), filled) << url_template;
}

// The https scheme is matched case-insensitively. Plain http passes only when insecure is true.
// Other schemes, URLs with no scheme and empty URLs are always refused.
TEST(UpdateEndpoint, AcceptsPlainHttpOnlyWhenAllowed) {
  struct Case {
    const char* url;
    bool secure_only_accepts, insecure_accepts;
  };
  const Case cases[] = {
      {"https://u.invalid/p", true, true},
      {"HTTPS://u.invalid/p", true, true},
      {"http://127.0.0.1:18080/p", false, true},
      {"ftp://u.invalid/p", false, false},
      {"file:///usr/bin/yanzhou", false, false},
      {"u.invalid/p", false, false},
      {"", false, false},
  };
  for (const auto& c : cases) {
    for (bool insecure : {false, true}) {
      bool accepted = true;
      try {
        shell::updater::check_transport(c.url, insecure);
      } catch (const UpdateError&) {
        accepted = false;
      }
      EXPECT_EQ(accepted, insecure ? c.insecure_accepts : c.secure_only_accepts) << c.url << " insecure=" << insecure;
    }
  }
}

// The cases require the trusted comment's last whitespace-separated word to be a semantic version.
// Build metadata is ignored, but a pre-release must match. Trailing spaces or tabs are allowed. An
// extra word after the version, a "v" prefix, or a blank comment names no version.
TEST(UpdateManifest, ThePackageMustBeSignedForTheManifestsVersion) {
  const auto v120 = shell::Version::parse("1.2.0");
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"yanzhou 1.2.0", std::nullopt},
      {"yanzhou\t1.2.0 \t", std::nullopt},
      {"1.2.0", std::nullopt},
      {"yanzhou 1.2.0+build.9", std::nullopt},  // build metadata does not make another version
      {"yanzhou 1.1.0", "is for version 1.1.0, not 1.2.0"},  // an older release, replayed
      {"yanzhou 1.2.0-beta.1", "is for version 1.2.0-beta.1, not 1.2.0"},
      {"yanzhou 1.2.0 signed", "names no version"},
      {"timestamp:1796000000\tfile:yanzhou\thashed", "names no version"},  // minisign's own comment
      {"yanzhou v1.2.0", "names no version"},
      {"", "names no version"},
      {"   ", "names no version"},
  };
  for (const auto& [comment, error] : cases) {
    if (!error) {
      EXPECT_NO_THROW(shell::updater::check_signed_version(comment, v120)) << comment;
      continue;
    }
    try {
      shell::updater::check_signed_version(comment, v120);
      ADD_FAILURE() << comment << ": accepted";
    } catch (const UpdateError& e) {
      EXPECT_NE(std::string(e.what()).find(*error), std::string::npos) << comment << ": " << e.what();
    }
  }
}

}  // namespace
