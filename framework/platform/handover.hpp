#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace shell {

// What a later launch of the program hands to the running instance: its working folder and
// its command line (program path first).
struct Handover {
  std::string cwd;
  std::vector<std::string> args;
};

// The frame's tag, the same number on every platform.
inline constexpr std::uint32_t kHandoverTag = 1542;
// Larger payloads are not read: a command line is never this long.
inline constexpr std::uint32_t kMaxHandoverPayload = 64 * 1024;

// A frame: tag and payload length (both 32-bit little-endian), then the payload: UTF-8 text of
// the working folder, "|", the arguments joined by "|", and one zero byte. Inside each piece a
// "\" or "|" is written with a "\" before it, so an argument that holds a bar arrives whole.
std::vector<std::uint8_t> encode_handover(const Handover& handover);

struct HandoverHeader {
  std::uint32_t tag;
  std::uint32_t length;
};
HandoverHeader decode_handover_header(std::span<const std::uint8_t, 8> header);

// Reads the payload up to its first zero byte, replaces invalid UTF-8 and splits it at every
// "|" without a "\" before it: the first piece is the working folder, the rest the arguments,
// each with its escaping "\" removed.
Handover decode_handover_payload(std::span<const std::uint8_t> payload);

}  // namespace shell
