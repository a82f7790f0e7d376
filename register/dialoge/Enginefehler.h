#pragma once
// How the register series dialogs meet an engine error of register.mdb.
#include <functional>

namespace varnelo::registerserie {

// Runs a step that reads or writes register.mdb; an engine error abandons the step and is
// shown with its own text. False when the step was abandoned.
bool mitEnginefehler(const std::function<void()>& schritt);

}  // namespace varnelo::registerserie
