#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace shell::updater {

// Anything that stops an update: the text is what the page's command rejects with.
struct UpdateError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The public half of a minisign key pair (Ed25519).
struct MinisignKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> public_key{};
};

// The 16 hex digits minisign shows for a key id (the id's bytes read as a little-endian number).
std::string key_id_hex(const std::array<std::uint8_t, 8>& key_id);

// A public key file: an optional "untrusted comment:" line, then the key line. Throws UpdateError.
MinisignKey parse_public_key(std::string_view file_text);
// The settings' form of the key: the base64 of the public key file. Throws UpdateError.
MinisignKey parse_public_key_base64(std::string_view base64);

// A signature file: untrusted comment, signature line, "trusted comment: " line, global signature.
struct MinisignSignature {
  bool prehashed = false;  // "ED": the signature covers the BLAKE2b-512 of the data; "Ed": the data
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;  // the text after "trusted comment: "
  std::array<std::uint8_t, 64> global_signature{};
};

// Throws UpdateError when the text is not a well-formed signature file.
MinisignSignature parse_signature(std::string_view file_text);

// Checks that `signature_text` (a signature file) is a signature of `data` by `key`, including
// its trusted comment, and returns that comment; throws UpdateError with the reason otherwise.
std::string verify(const MinisignKey& key, std::string_view signature_text, std::span<const std::uint8_t> data);

}  // namespace shell::updater
