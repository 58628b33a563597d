/*
 * Tests parse_color_scheme and prefers_dark_theme. parse_color_scheme reads the settings portal's
 * color-scheme number from a GVariant, whether bare, in a variant or in a (v) tuple.
 * prefers_dark_theme combines that preference with GTK's own setting.
 */
#include "platform/color_scheme.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

using shell::ColorSchemePreference;

// Takes the floating reference of a built value and drops it after parsing.
std::optional<ColorSchemePreference> parse(GVariant* value) {
  // Sinking turns the floating reference into an owned one, so the unref afterwards frees the
  // value whether or not the parser kept a reference of its own.
  g_variant_ref_sink(value);
  auto parsed = shell::parse_color_scheme(value);
  g_variant_unref(value);
  return parsed;
}

TEST(ColorScheme, ReadsThePortalsNumberHoweverWrapped) {
  EXPECT_EQ(parse(g_variant_new_uint32(0)), ColorSchemePreference::NoPreference);
  EXPECT_EQ(parse(g_variant_new_uint32(1)), ColorSchemePreference::PreferDark);
  EXPECT_EQ(parse(g_variant_new_uint32(2)), ColorSchemePreference::PreferLight);
  // The settings portal's Read answers (v) holding a variant of the value.
  EXPECT_EQ(parse(g_variant_new("(v)", g_variant_new_variant(g_variant_new_uint32(1)))), ColorSchemePreference::PreferDark);
  EXPECT_EQ(parse(g_variant_new_variant(g_variant_new_uint32(2))), ColorSchemePreference::PreferLight);
}

TEST(ColorScheme, LeavesWhatItDoesNotUnderstand) {
  // Only uint32 0, 1 and 2 are understood; 3, a signed integer, a string, another tuple shape and
  // null all give nothing.
  EXPECT_EQ(parse(g_variant_new_uint32(3)), std::nullopt);
  EXPECT_EQ(parse(g_variant_new_int32(1)), std::nullopt);
  EXPECT_EQ(parse(g_variant_new_string("prefer-dark")), std::nullopt);
  EXPECT_EQ(parse(g_variant_new("(uu)", 1, 1)), std::nullopt);
  EXPECT_EQ(shell::parse_color_scheme(nullptr), std::nullopt);
}

TEST(ColorScheme, TheDesktopsChoiceWinsAndNoPreferenceKeepsGtksOwn) {
  for (bool own : {false, true}) {
    EXPECT_TRUE(shell::prefers_dark_theme(ColorSchemePreference::PreferDark, own));
    EXPECT_FALSE(shell::prefers_dark_theme(ColorSchemePreference::PreferLight, own));
    EXPECT_EQ(shell::prefers_dark_theme(ColorSchemePreference::NoPreference, own), own);
  }
}

}  // namespace
