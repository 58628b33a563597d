#pragma once
#include <optional>
#include <string>

#include "core/plugin.hpp"

namespace app_config {

// A test run's own stand-in service and broker, in place of the deployment's. A member left
// empty keeps the deployment's address.
struct ServiceAddresses {
  std::optional<std::string> api_base_url;  // http or https
  std::optional<std::string> broker_url;    // ws or wss
};

// The addresses a test run hands the real host in SHELL_TEST_SERVICE_ADDRESSES, a JSON object
// such as {"apiBaseUrl": "http://127.0.0.1:40123", "brokerUrl": "ws://127.0.0.1:40124/mqtt"}
// (either member may be left out). Read only under the test driver (SHELL_TEST_DRIVER=1); without
// it, or without the variable, there are none. Throws std::invalid_argument saying what is wrong
// with a malformed value.
std::optional<ServiceAddresses> test_service_addresses();

// Hands the addresses to the page before its own scripts run, as window.__testServiceAddresses,
// which the page lays over the deployment it was built with.
shell::PageScript service_addresses_script(const ServiceAddresses& addresses);

}  // namespace app_config
