#include "shell/step_timing.h"

#include <cstdint>

namespace quoravel {

std::chrono::nanoseconds SubStepHold(double hertz) {
  if (!(hertz >= 24.0)) hertz = 60.0;
  return std::chrono::nanoseconds(static_cast<std::int64_t>(1e9 / hertz));
}

}  // namespace quoravel
