#pragma once
// The name of the operating system as the calibration sheet prints it: the distribution's
// PRETTY_NAME from os-release (NAME and VERSION when it has none).
#include <string>

namespace varnelo::platform {

std::string betriebssystemName(const std::string& osRelease = "/etc/os-release");

}  // namespace varnelo::platform
