/*
 * Builds and parses the hand-over frame: encode_handover escapes each piece and joins them with
 * bars behind a tag and a length, and the two decoders read that header back and split the payload
 * apart at unescaped bars.
 */
#include "platform/handover.hpp"

#include <glib.h>

#include <algorithm>

namespace shell {
namespace {

// Writes the lowest byte first (little-endian), so 1542 goes out as the bytes 06 06 00 00.
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t get_u32(std::span<const std::uint8_t> in) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(in[static_cast<std::size_t>(i)]) << (8 * i);
  return value;
}

}  // namespace

std::vector<std::uint8_t> encode_handover(const Handover& handover) {
  auto escaped = [](const std::string& piece) {
    std::string out;
    for (char c : piece) {
      if (c == '\\' || c == '|') out += '\\';
      out += c;
    }
    return out;
  };
  std::string text = escaped(handover.cwd);
  for (const auto& arg : handover.args) text += "|" + escaped(arg);
  std::vector<std::uint8_t> frame;
  put_u32(frame, kHandoverTag);
  // The length counts the closing zero byte, so an empty working folder with no arguments still
  // gives length 1.
  put_u32(frame, static_cast<std::uint32_t>(text.size() + 1));
  frame.insert(frame.end(), text.begin(), text.end());
  frame.push_back(0);
  return frame;
}

HandoverHeader decode_handover_header(std::span<const std::uint8_t, 8> header) {
  return {get_u32(header.first(4)), get_u32(header.subspan(4, 4))};
}

Handover decode_handover_payload(std::span<const std::uint8_t> payload) {
  auto end = std::find(payload.begin(), payload.end(), std::uint8_t{0});
  std::string raw(payload.begin(), end);
  char* valid = g_utf8_make_valid(raw.data(), static_cast<gssize>(raw.size()));
  std::string text(valid);
  g_free(valid);

  // Starts with one empty piece, so the text a|b\|c yields "a" and "b|c"; a lone backslash at the
  // very end is kept as itself.
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '|') pieces.emplace_back();
    else if (text[i] == '\\' && i + 1 < text.size()) pieces.back() += text[++i];
    else pieces.back() += text[i];
  }
  Handover handover{pieces.front(), {}};
  handover.args.assign(pieces.begin() + 1, pieces.end());
  return handover;
}

}  // namespace shell
