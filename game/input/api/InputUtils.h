#pragma once

namespace Game::Input {

// Small helpers over the UI event system for input code. Main thread only.
class InputUtils {
public:
    // Clears the selected object of the current UI event system, if there is one.
    static void ClearSelection();
};

}  // namespace Game::Input
