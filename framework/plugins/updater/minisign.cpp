/*
 * Parses minisign public keys and signatures and checks a package against them with libsodium's
 * Ed25519. lines_of splits the text, and decode_exact decodes each base64 line into a fixed-size
 * layout. verify then checks the key id, the signature over the data (or over its BLAKE2b hash
 * when prehashed), and the global signature over the signature and trusted comment. It returns
 * that comment only when all three hold.
 */
#include "plugins/updater/minisign.hpp"

#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace shell::updater {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment:";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";

void ensure_sodium() {
  // Safe to call from any thread and more than once; it fails only without a random source,
  // which verification does not use.
  static const int ready = sodium_init();
  (void)ready;
}

// The lines of a small text file, without their line ends; trailing empty lines dropped.
std::vector<std::string_view> lines_of(std::string_view text) {
  // Example: "a\r\nb\n\n" gives "a" and "b". An empty line between other lines is kept, so it
  // changes the line count the parsers check.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Decodes standard base64 that must fill `out` exactly.
bool decode_exact(std::string_view base64, std::span<std::uint8_t> out) {
  // A longer input either overflows the buffer, which sodium_base642bin reports as a failure, or
  // decodes to one byte too many. Either way it fails the size check.
  std::vector<std::uint8_t> buffer(out.size() + 1);  // room for one byte too many, to notice it
  std::size_t decoded = 0;
  const char* end = nullptr;
  // No characters are ignored and the whole input must be consumed, so whitespace or trailing text
  // makes the line invalid.
  if (sodium_base642bin(buffer.data(), buffer.size(), base64.data(), base64.size(), nullptr, &decoded, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != base64.data() + base64.size() || decoded != out.size())
    return false;
  std::copy_n(buffer.begin(), out.size(), out.begin());
  return true;
}

std::vector<std::uint8_t> decode_any(std::string_view base64, std::size_t max) {
  std::vector<std::uint8_t> out(max);
  std::size_t decoded = 0;
  const char* end = nullptr;
  // Input that decodes to more than max bytes fails the same way as bad base64.
  if (sodium_base642bin(out.data(), out.size(), base64.data(), base64.size(), nullptr, &decoded, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != base64.data() + base64.size())
    throw UpdateError("the updater's public key is not valid base64");
  out.resize(decoded);
  return out;
}

}  // namespace

std::string key_id_hex(const std::array<std::uint8_t, 8>& key_id) {
  std::string hex;
  char digits[3];
  // Bytes are printed from last to first: an id stored as 01 02 … 08 shows as "0807060504030201".
  for (auto it = key_id.rbegin(); it != key_id.rend(); ++it) {
    std::snprintf(digits, sizeof digits, "%02X", *it);
    hex += digits;
  }
  return hex;
}

MinisignKey parse_public_key(std::string_view file_text) {
  ensure_sodium();
  auto lines = lines_of(file_text);
  // Accepts both a key file that starts with its untrusted comment line and a bare key line.
  if (!lines.empty() && lines.front().starts_with(kUntrustedPrefix)) lines.erase(lines.begin());
  if (lines.size() != 1) throw UpdateError("the updater's public key is not a minisign public key");

  // The key line: algorithm "Ed", the 8-byte key id, the 32-byte Ed25519 key.
  std::array<std::uint8_t, 42> raw{};
  if (!decode_exact(lines[0], raw))
    throw UpdateError("the updater's public key is not a minisign public key");
  if (raw[0] != 'E' || raw[1] != 'd') throw UpdateError("the updater's public key is not an Ed25519 key");
  MinisignKey key;
  std::copy_n(raw.begin() + 2, 8, key.key_id.begin());
  std::copy_n(raw.begin() + 10, 32, key.public_key.begin());
  return key;
}

MinisignKey parse_public_key_base64(std::string_view base64) {
  ensure_sodium();
  // A public key file is two short lines; anything much longer is not one.
  auto text = decode_any(base64, 1024);
  return parse_public_key(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

MinisignSignature parse_signature(std::string_view file_text) {
  ensure_sodium();
  auto lines = lines_of(file_text);
  if (lines.empty()) throw UpdateError("the update's signature is empty");
  // There must be exactly four lines: untrusted comment, signature, trusted comment, global
  // signature.
  if (lines.size() != 4 || !lines[0].starts_with(kUntrustedPrefix) || !lines[2].starts_with(kTrustedPrefix))
    throw UpdateError("the update's signature is not a minisign signature");

  MinisignSignature sig;
  // 74 = 2 algorithm bytes + 8 key-id bytes + a 64-byte signature.
  std::array<std::uint8_t, 74> raw{};
  if (!decode_exact(lines[1], raw) || !decode_exact(lines[3], sig.global_signature))
    throw UpdateError("the update's signature is malformed");
  if (raw[0] != 'E' || (raw[1] != 'd' && raw[1] != 'D'))
    throw UpdateError("the update's signature uses an unknown algorithm");
  // 'D' marks a signature over the BLAKE2b hash of the data, and 'd' one over the data itself.
  sig.prehashed = raw[1] == 'D';
  std::copy_n(raw.begin() + 2, 8, sig.key_id.begin());
  std::copy_n(raw.begin() + 10, 64, sig.signature.begin());
  // Keeps the comment without its prefix, because the global signature covers only the comment
  // text.
  sig.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));
  return sig;
}

std::string verify(const MinisignKey& key, std::string_view signature_text, std::span<const std::uint8_t> data) {
  MinisignSignature sig = parse_signature(signature_text);
  // Comparing key ids first gives a clearer error than a failed signature check when a package was
  // signed with another key.
  if (sig.key_id != key.key_id)
    throw UpdateError("the update was signed with another key (" + key_id_hex(sig.key_id) + ", expected " +
                      key_id_hex(key.key_id) + ")");

  int verified;
  if (sig.prehashed) {
    // crypto_generichash is BLAKE2b, and its 64-byte maximum output is the digest that prehashed
    // signatures sign.
    std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
    crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
    verified = crypto_sign_verify_detached(sig.signature.data(), digest.data(), digest.size(), key.public_key.data());
  } else {
    verified = crypto_sign_verify_detached(sig.signature.data(), data.data(), data.size(), key.public_key.data());
  }
  if (verified != 0) throw UpdateError("the update's signature does not match the package");

  // The trusted comment is signed together with the signature it accompanies.
  std::vector<std::uint8_t> global(sig.signature.begin(), sig.signature.end());
  global.insert(global.end(), sig.trusted_comment.begin(), sig.trusted_comment.end());
  if (crypto_sign_verify_detached(sig.global_signature.data(), global.data(), global.size(), key.public_key.data()) != 0)
    throw UpdateError("the update signature's trusted comment does not verify");
  // Returned only after both signatures have verified, so callers may act on its contents.
  return sig.trusted_comment;
}

}  // namespace shell::updater
