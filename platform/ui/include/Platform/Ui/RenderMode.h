#pragma once

namespace Platform::Ui {

// How a root canvas is placed: over the screen in pixels, on a plane in front of a
// camera filling its view, or as an object of the world.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

}  // namespace Platform::Ui
