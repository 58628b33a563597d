/*
 * Tests how service addresses come from the environment in test runs. test_service_addresses reads
 * SHELL_TEST_SERVICE_ADDRESSES only when SHELL_TEST_DRIVER is exactly "1". It returns the parsed
 * addresses, or throws std::invalid_argument with a message naming the problem. The addresses it
 * returns feed build_context, which builds the updater's endpoint URL, and
 * service_addresses_script, which hands them to the page as a window global.
 */
#include "test_service_addresses.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app_manifest.hpp"
#include "deployment.hpp"

namespace {

// A JSON object with both members, pointing at local ports so that no real service is reached.
constexpr const char* kAddresses = R"({"apiBaseUrl": "http://127.0.0.1:40123", "brokerUrl": "ws://127.0.0.1:40124/mqtt"})";

// The first updater endpoint in the built plugin configuration, which is where apiBaseUrl shows
// up.
std::string updater_endpoint(const app_config::ServiceAddresses& services) {
  return app_config::build_context(services).plugins["updater"]["endpoints"][0].get<std::string>();
}

class TestServiceAddresses : public ::testing::Test {
 protected:
  // Both variables are removed after each test so that no value leaks into the next one through
  // the process environment.
  void TearDown() override {
    unsetenv("SHELL_TEST_DRIVER");
    unsetenv("SHELL_TEST_SERVICE_ADDRESSES");
  }
};

// The API base replaces the deployment's base in the updater endpoint. The {{target}} and {{arch}}
// placeholders are left in place. The page script repeats the members in compact JSON.
TEST_F(TestServiceAddresses, UnderTheTestDriverReplaceTheUpdatersServiceAndReachThePage) {
  setenv("SHELL_TEST_DRIVER", "1", 1);
  setenv("SHELL_TEST_SERVICE_ADDRESSES", kAddresses, 1);
  const auto services = app_config::test_service_addresses();
  ASSERT_TRUE(services);
  EXPECT_EQ(services->api_base_url, "http://127.0.0.1:40123");
  EXPECT_EQ(services->broker_url, "ws://127.0.0.1:40124/mqtt");
  EXPECT_EQ(updater_endpoint(*services),
            "http://127.0.0.1:40123/basic/version/updaterEndpoint/com.yanzhou.writer/{{target}}/{{arch}}");
  EXPECT_EQ(app_config::service_addresses_script(*services).source,
            R"(window.__testServiceAddresses = {"apiBaseUrl":"http://127.0.0.1:40123","brokerUrl":"ws://127.0.0.1:40124/mqtt"};)");
}

// With only brokerUrl given, the updater endpoint keeps the deployment's kApiBaseUrl, and the page
// script names only the member that was given.
TEST_F(TestServiceAddresses, AnAddressLeftOutKeepsTheDeployments) {
  setenv("SHELL_TEST_DRIVER", "1", 1);
  setenv("SHELL_TEST_SERVICE_ADDRESSES", R"({"brokerUrl": "wss://127.0.0.1:40124/mqtt"})", 1);
  const auto services = app_config::test_service_addresses();
  ASSERT_TRUE(services);
  EXPECT_EQ(updater_endpoint(*services), std::string(app_config::deployment::kApiBaseUrl) +
                                             "/basic/version/updaterEndpoint/com.yanzhou.writer/{{target}}/{{arch}}");
  EXPECT_EQ(app_config::service_addresses_script(*services).source,
            R"(window.__testServiceAddresses = {"brokerUrl":"wss://127.0.0.1:40124/mqtt"};)");
}

TEST_F(TestServiceAddresses, AreIgnoredWithoutTheTestDriver) {
  // The driver is unset, "0" or "yes". Only "1" turns the feature on, so even text that is not
  // JSON is ignored and gives nullopt.
  for (const char* driver : {static_cast<const char*>(nullptr), "0", "yes"}) {
    if (driver) setenv("SHELL_TEST_DRIVER", driver, 1);
    for (const char* value : {kAddresses, "not JSON"}) {
      setenv("SHELL_TEST_SERVICE_ADDRESSES", value, 1);
      EXPECT_EQ(app_config::test_service_addresses(), std::nullopt) << (driver ? driver : "(unset)") << " " << value;
    }
  }
}

// Each case must throw std::invalid_argument with exactly this message. Member names are case
// sensitive, so apiBaseURL is unknown. The API base must be an absolute http or https URL, and the
// broker an absolute ws or wss URL with a host.
TEST_F(TestServiceAddresses, AMalformedValueIsAnErrorThatSaysWhatIsWrong) {
  struct Case {
    const char* value;
    const char* message;
  };
  const Case cases[] = {
      {"http://127.0.0.1:40123", "SHELL_TEST_SERVICE_ADDRESSES is not a JSON object: http://127.0.0.1:40123"},
      {R"(["http://127.0.0.1:40123"])", "SHELL_TEST_SERVICE_ADDRESSES is not a JSON object: [\"http://127.0.0.1:40123\"]"},
      {R"({"apiBaseURL": "http://127.0.0.1:40123"})", "SHELL_TEST_SERVICE_ADDRESSES: unknown member apiBaseURL"},
      {R"({"apiBaseUrl": 40123})", "SHELL_TEST_SERVICE_ADDRESSES: apiBaseUrl is not a string"},
      {R"({"apiBaseUrl": "127.0.0.1:40123"})",
       "SHELL_TEST_SERVICE_ADDRESSES: apiBaseUrl is not an absolute http or https URL: 127.0.0.1:40123"},
      {R"({"apiBaseUrl": "ws://127.0.0.1:40123"})",
       "SHELL_TEST_SERVICE_ADDRESSES: apiBaseUrl is not an absolute http or https URL: ws://127.0.0.1:40123"},
      {R"({"brokerUrl": "http://127.0.0.1:40124/mqtt"})",
       "SHELL_TEST_SERVICE_ADDRESSES: brokerUrl is not an absolute ws or wss URL: http://127.0.0.1:40124/mqtt"},
      {R"({"brokerUrl": "ws:///mqtt"})", "SHELL_TEST_SERVICE_ADDRESSES: brokerUrl is not an absolute ws or wss URL: ws:///mqtt"},
  };
  setenv("SHELL_TEST_DRIVER", "1", 1);
  for (const auto& c : cases) {
    setenv("SHELL_TEST_SERVICE_ADDRESSES", c.value, 1);
    // If no exception is thrown, ADD_FAILURE records it and the loop moves on to the next case.
    try {
      app_config::test_service_addresses();
      ADD_FAILURE() << c.value << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
