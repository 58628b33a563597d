/*
 * Tests that shell::Version accepts only three-part version strings, prints them without build
 * metadata, and orders them by semantic-version precedence.
 */
#include "core/version.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Version, ParsesSemanticVersionsOnly) {
  EXPECT_EQ(shell::Version::parse("1.1.1").to_string(), "1.1.1");
  // Build metadata after "+" is dropped from the printed form, while the pre-release tag stays.
  EXPECT_EQ(shell::Version::parse("2.0.0-rc.1+build.5").to_string(), "2.0.0-rc.1");
  for (const char* bad : {"", "1.1", "1.1.1.1", "01.1.1", "a.b.c", "1.1.1-", "1..1", "-1.0.0"})
    EXPECT_THROW(shell::Version::parse(bad), std::invalid_argument) << bad;
}

TEST(Version, OrdersByPrecedence) {
  const char* ascending[] = {"1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta",
                             "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1", "1.0.0",
                             "1.0.1", "1.1.1", "1.2.0", "1.10.0", "2.0.0"};
  // Checking each neighbouring pair proves strict ascending order, e.g. beta.2 before beta.11.
  for (std::size_t i = 1; i < std::size(ascending); ++i)
    EXPECT_LT(shell::Version::parse(ascending[i - 1]), shell::Version::parse(ascending[i]))
        << ascending[i - 1] << " < " << ascending[i];
  // Differing build metadata still compares equal.
  EXPECT_EQ(shell::Version::parse("1.1.1+a"), shell::Version::parse("1.1.1+b"));
}

}  // namespace
