#pragma once

// How the library hands work to a thread beside the caller's. The library starts no thread
// of its own: the program gives it a runner (its own pool, say). Without one, or when the
// runner refuses or has not started a task by the time its result is needed, the library
// does that work itself on the calling thread, so a task that is late or never run costs
// time, never a wrong result.

#include <functional>

namespace vemkern {

// Runs task on another thread, soon; false when it will not run it. task does not throw.
using BackgroundRunner = std::function<bool(std::function<void()> task)>;

// The runner for every table from now on (an empty one: none). Safe from any thread.
void SetBackgroundRunner(BackgroundRunner runner);

} // namespace vemkern
