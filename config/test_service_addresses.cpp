/*
 * Reads the service addresses a test run hands the host and hands them on to the page.
 * test_service_addresses returns nothing unless both the environment variable and the test driver
 * are present, parses the variable without exceptions, then refuses anything but an object holding
 * only the two known members, and checks each member with address. service_addresses_script writes
 * back only the members that are present, as one JSON object assigned to
 * window.__testServiceAddresses.
 */
#include "test_service_addresses.hpp"

#include <glib.h>

#include <cstdlib>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/test_driver.hpp"

namespace app_config {
namespace {

constexpr const char* kVariable = "SHELL_TEST_SERVICE_ADDRESSES";

// The member `name` of `object`, when present: a string holding an absolute URL of one of two schemes.
std::optional<std::string> address(const nlohmann::json& object, const char* name, const char* scheme,
                                   const char* secure_scheme) {
  // A missing member yields nullopt, so that address stays the deployment's.
  if (!object.contains(name)) return std::nullopt;
  const auto& value = object[name];
  const std::string what = std::string(kVariable) + ": " + name;
  if (!value.is_string()) throw std::invalid_argument(what + " is not a string");
  const std::string text = value.get<std::string>();
  GUri* uri = g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, nullptr);
  const std::string parsed_scheme = uri ? g_uri_get_scheme(uri) : "";
  const bool has_host = uri && g_uri_get_host(uri) && *g_uri_get_host(uri);
  if (uri) g_uri_unref(uri);
  if ((parsed_scheme != scheme && parsed_scheme != secure_scheme) || !has_host)
    throw std::invalid_argument(what + " is not an absolute " + scheme + " or " + secure_scheme + " URL: " + text);
  return text;
}

}  // namespace

std::optional<ServiceAddresses> test_service_addresses() {
  const char* text = std::getenv(kVariable);
  if (!text || !shell::test_driver_enabled()) return std::nullopt;
  // Parsing without exceptions yields a discarded value on malformed text; that value is not an
  // object, so bad JSON and valid non-object JSON get the same error.
  const auto object = nlohmann::json::parse(text, nullptr, false);
  if (!object.is_object()) throw std::invalid_argument(std::string(kVariable) + " is not a JSON object: " + text);
  for (const auto& [name, value] : object.items())
    if (name != "apiBaseUrl" && name != "brokerUrl")
      throw std::invalid_argument(std::string(kVariable) + ": unknown member " + name);
  return ServiceAddresses{address(object, "apiBaseUrl", "http", "https"), address(object, "brokerUrl", "ws", "wss")};
}

shell::PageScript service_addresses_script(const ServiceAddresses& addresses) {
  auto object = nlohmann::json::object();
  if (addresses.api_base_url) object["apiBaseUrl"] = *addresses.api_base_url;
  if (addresses.broker_url) object["brokerUrl"] = *addresses.broker_url;
  return {"window.__testServiceAddresses = " + object.dump() + ";"};
}

}  // namespace app_config
