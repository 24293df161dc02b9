#pragma once
// Waits until the display server has handled everything the program sent so
// far, so a picture just painted is really on the screen before the program
// starts to count how long it stays there. On X11 that is one round trip;
// on other platforms (offscreen, Wayland) it returns at once.
namespace quoravel {

void WaitForDisplay();

}  // namespace quoravel
