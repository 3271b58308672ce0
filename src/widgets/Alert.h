#pragma once

#include <functional>

// The one way the program sounds the alert. Tests replace the sound with a
// hook to see that it sounded; nullptr restores the real beep.
void Beep();
void setBeepHook(std::function<void()> hook);
