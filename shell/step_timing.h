#pragma once
// How the window paces what it shows: the simulation's ticks, the refresh
// while the simulation is stopped, and how long each drawn sub-step of a
// day step stays on the screen.
#include <chrono>
#include <iterator>

namespace quoravel {

// The simulation's tick: a forward step every 100 ms, or back to back when
// a step takes longer. The refresh tick redraws twice a second while the
// simulation is stopped.
inline constexpr std::chrono::milliseconds kSimulationInterval{100};
inline constexpr std::chrono::milliseconds kRefreshInterval{500};

// How long each sub-step stays on screen: one refresh of a display running
// at `hertz`, 16.7 ms at 60 Hz. A rate below 24 Hz, or none at all, counts
// as 60 Hz.
std::chrono::nanoseconds SubStepHold(double hertz);

}  // namespace quoravel
