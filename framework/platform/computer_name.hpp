#pragma once
#include <string>

namespace shell {

// The computer's name: the COMPUTERNAME variable when it is set (even to ""), else the
// host name; "Unknown" when the value is not valid UTF-8 or neither can be read.
std::string computer_name();

}  // namespace shell
