#pragma once
// The benchmarks that leave each scene of programs.h sitting still.
#include "programs.h"

#include <string>

namespace bench {

std::string idleBenchmarkName(const IdleScene& scene);

// Registers Idle/<scene> for every idle scene.
void registerIdleBenchmarks();

}  // namespace bench
