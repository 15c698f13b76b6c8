#pragma once

namespace zorrimo {

// Menus, message boxes and buttons without a font of their own are drawn in a proportional
// sans. Where the desktop offers one it stays; where fontconfig falls back to a fixed-pitch
// font (an install without a default sans), the game's own Liberation Sans takes its place at
// the same size. Call once the application object is made.
void useProportionalInterfaceFont();

} // namespace zorrimo
