#pragma once

namespace zorrimo {

// The wall clock as seconds since midnight, with fraction; it restarts at midnight.
double secondsSinceMidnight();

// Lets the window events that are waiting run.
void processPendingEvents();

} // namespace zorrimo
