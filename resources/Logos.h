#pragma once

namespace varnelo::resources {

// The built-in label logos live in the static resource library as ":/varnelo/logos/<n>.svg"
// (n = 1680, 1681, 1685, 1686, 1687, 1688, 6098, 6099). A static library's resources are not
// registered by themselves: call this before the first logo is loaded. Calling it again is
// harmless.
void registriereLogos();

}  // namespace varnelo::resources
