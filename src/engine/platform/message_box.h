#pragma once

#include <string>

namespace Engine {

/// Shows an error in a box of the desktop's own, which needs no window, and waits until the user closes it: for someone
/// who started the program from a menu and so has no terminal to read its standard error in. Where nothing would show
/// the box (no display, or a video driver that draws off screen), it does nothing, so that no run without a screen can
/// hang on it.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace Engine
