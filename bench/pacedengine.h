#pragma once
// The engine alone over the real serial adapter on a pseudo-terminal against
// the simulated radio, in the program's own kind of event loop (the paced
// benches' measure of the engine without a window).
#include <functional>

#include "bench/pacedpair.h"

namespace rp::bench {

// A whole read or write; `atStart` is called at the moment it starts.
Outcome RunEngine(bool read, bool paced, const std::function<void()>& atStart = {});

}  // namespace rp::bench
