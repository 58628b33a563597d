/*
 * Tests minisign signature checks against keys and signatures made by the minisign program itself.
 * The whole suite shares one temporary folder. In it sit two key pairs made without passwords, one
 * package containing a zero byte, and signatures of it in the prehashed and legacy forms.
 * parse_public_key and parse_public_key_base64 read a key. verify checks a signature against the
 * key and the package and returns the trusted comment. The failure cases edit single lines of a
 * real signature and match part of the error text.
 */
#include "plugins/updater/minisign.hpp"

#include <gtest/gtest.h>
#include <sodium.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using shell::updater::MinisignKey;
using shell::updater::UpdateError;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Output is thrown away, and only the exit status decides. A failing command fails the test and
// names the command.
void run(const std::string& command) {
  ASSERT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0) << command;
}

// sodium_base64_ENCODED_LEN counts the zero written at the end, so the string is made that size
// and then trimmed by one.
std::string base64(std::string_view bytes) {
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating zero
  return out;
}

// Decoded data is never longer than its base64 text, so a buffer of text.size() is big enough.
// length then trims it to the real size, and a decode failure fails the test.
std::string unbase64(std::string_view text) {
  std::string out(text.size(), '\0');
  std::size_t length = 0;
  EXPECT_EQ(sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                              nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL),
            0);
  out.resize(length);
  return out;
}

// getline drops each '\n' but leaves any '\r'.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

// Two key pairs made by minisign, one package, and its signatures in both forms.
class Minisign : public ::testing::Test {
 protected:
  // sodium_init must succeed before the sodium base64 helpers run. The signature of their key is
  // there so verify can be shown refusing a key it was not given.
  static void SetUpTestSuite() {
    ASSERT_EQ(sodium_init() >= 0, true);
    char folder_template[] = "/tmp/updater-minisign-XXXXXX";
    ASSERT_NE(mkdtemp(folder_template), nullptr);
    dir = folder_template;
    const std::string minisign = MINISIGN_PROGRAM;
    for (const char* who : {"ours", "theirs"})
      run(minisign + " -G -W -p " + (dir / who).string() + ".pub -s " + (dir / who).string() + ".key");
    package = std::string("\x7f" "ELF a package with a zero \0 in it", 34);
    write_file(dir / "package", package);
    run(minisign + " -S -s " + (dir / "ours.key").string() + " -m " + (dir / "package").string() + " -x " +
        (dir / "prehashed.minisig").string());
    // The -l option makes a legacy signature, and -t sets its trusted comment to "version 1.2.0",
    // which HandsBackTheVerifiedTrustedComment expects to get back.
    run(minisign + " -S -l -s " + (dir / "ours.key").string() + " -m " + (dir / "package").string() + " -x " +
        (dir / "legacy.minisig").string() + " -t 'version 1.2.0'");
    run(minisign + " -S -s " + (dir / "theirs.key").string() + " -m " + (dir / "package").string() + " -x " +
        (dir / "theirs.minisig").string());
    our_key = shell::updater::parse_public_key(read_file(dir / "ours.pub"));
  }
  static void TearDownTestSuite() { fs::remove_all(dir); }

  static std::string signature(const char* name) { return read_file(dir / name); }

  static inline fs::path dir;
  static inline std::string package;
  static inline MinisignKey our_key;
};

// The whole key file, comment line included, must read the same as base64 text as it does as a
// file. That means matching key id and public key bytes.
TEST_F(Minisign, ReadsPublicKeysAsFilesAndAsTheSettingsBase64) {
  const std::string file = read_file(dir / "ours.pub");
  MinisignKey from_base64 = shell::updater::parse_public_key_base64(base64(file));
  EXPECT_EQ(from_base64.key_id, our_key.key_id);
  EXPECT_EQ(from_base64.public_key, our_key.public_key);
  // The id minisign writes into the key's comment is the one we read from the key itself. minisign
  // prints it as a number, without leading zeros, so the two are compared as numbers.
  const std::string comment = "untrusted comment: minisign public key ";
  // rfind with position 0 checks that the file starts with the comment.
  ASSERT_EQ(file.rfind(comment, 0), 0u) << file;
  const std::string printed_id = lines(file)[0].substr(comment.size());
  EXPECT_EQ(std::stoull(printed_id, nullptr, 16), std::stoull(shell::updater::key_id_hex(our_key.key_id), nullptr, 16))
      << printed_id;

  const std::string key_line = lines(file)[1];
  std::string wrong_algorithm = unbase64(key_line);
  wrong_algorithm[1] = 'X';
  // Each text must be refused with UpdateError. Changing byte 1 of the decoded key line marks it
  // as another algorithm, and a key file with two key lines is refused too.
  const std::pair<const char*, std::string> bad[] = {
      {"not base64", "RWQ*not base64*"},
      {"base64 of no key file", base64("hello\n")},
      {"a key line too short", base64("untrusted comment: x\n" + key_line.substr(0, 52) + "\n")},
      {"another algorithm", base64("untrusted comment: x\n" + base64(wrong_algorithm) + "\n")},
      {"two key lines", base64(file + key_line + "\n")},
      {"empty", ""},
  };
  for (const auto& [what, text] : bad)
    EXPECT_THROW(shell::updater::parse_public_key_base64(text), UpdateError) << what;
}

// The legacy signature's verified trusted comment comes back exactly as it was given to minisign
// with -t.
TEST_F(Minisign, HandsBackTheVerifiedTrustedComment) {
  auto data = std::span(reinterpret_cast<const std::uint8_t*>(package.data()), package.size());
  EXPECT_EQ(shell::updater::verify(our_key, signature("legacy.minisig"), data), "version 1.2.0");
}

TEST_F(Minisign, VerifiesOnlyUntouchedPackagesSignedByOurKey) {
  std::string flipped = package;
  flipped[20] ^= 0x01;

  auto prehashed = lines(signature("prehashed.minisig"));
  auto with_line = [&](std::size_t index, std::string text) {
    auto edited = prehashed;
    edited[index] = std::move(text);
    return join(edited);
  };
  // Their signature bytes under our key id: only the Ed25519 check itself can refuse this.
  std::string grafted = unbase64(lines(signature("theirs.minisig"))[1]);
  // The key id bytes start at offset 2 of the decoded signature line. Copying ours there makes the
  // key id check pass, so the refusal must come from the signature itself.
  std::copy(our_key.key_id.begin(), our_key.key_id.end(), grafted.begin() + 2);
  std::string unknown_algorithm = unbase64(prehashed[1]);
  unknown_algorithm[1] = 'X';

  struct Case {
    const char* what;
    std::string signature;
    std::string data;
    std::optional<std::string> error;  // a part of the expected error; nothing: verified
  };
  // A missing error means the case must verify. CRLF line ends are accepted. Changing the data in
  // any way, or the trusted comment, must fail. Broken base64 or short lines must be called
  // malformed. Empty input, or input that is only line ends, must be called empty.
  const Case cases[] = {
      {"prehashed ED", signature("prehashed.minisig"), package, std::nullopt},
      {"legacy Ed", signature("legacy.minisig"), package, std::nullopt},
      {"ED, CRLF line ends", [&] {
         std::string crlf;
         for (const auto& line : prehashed) crlf += line + "\r\n";
         return crlf;
       }(), package, std::nullopt},
      {"ED, one data byte flipped", signature("prehashed.minisig"), flipped, "does not match the package"},
      {"Ed, one data byte flipped", signature("legacy.minisig"), flipped, "does not match the package"},
      {"ED, data cut short", signature("prehashed.minisig"), package.substr(0, package.size() - 1),
       "does not match the package"},
      {"signed by another key", signature("theirs.minisig"), package, "signed with another key"},
      {"another key's signature under our key id", with_line(1, base64(grafted)), package,
       "does not match the package"},
      {"edited trusted comment", with_line(2, prehashed[2] + " "), package, "trusted comment does not verify"},
      {"bad base64 in the signature line", with_line(1, "RUQ!" + prehashed[1].substr(4)), package, "malformed"},
      {"signature line cut short", with_line(1, prehashed[1].substr(0, 96)), package, "malformed"},
      {"bad base64 in the global signature", with_line(3, prehashed[3].substr(1)), package, "malformed"},
      {"unknown algorithm", with_line(1, base64(unknown_algorithm)), package, "unknown algorithm"},
      {"no trusted comment", join({prehashed[0], prehashed[1], prehashed[3]}), package, "not a minisign signature"},
      {"empty", "", package, "empty"},
      {"only line ends", "\n\n", package, "empty"},
  };
  // Each case checks that verification succeeds, or that it throws UpdateError with the expected
  // fragment in its message.
  for (const auto& c : cases) {
    auto data = std::span(reinterpret_cast<const std::uint8_t*>(c.data.data()), c.data.size());
    if (!c.error) {
      EXPECT_NO_THROW(shell::updater::verify(our_key, c.signature, data)) << c.what;
      continue;
    }
    try {
      shell::updater::verify(our_key, c.signature, data);
      ADD_FAILURE() << c.what << ": verified";
    } catch (const UpdateError& e) {
      EXPECT_NE(std::string(e.what()).find(*c.error), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
