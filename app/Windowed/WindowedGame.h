#pragma once

#include <string>
#include <vector>

#include "app/Fwd.h"

namespace App {

// The desktop client's run: a window drawing the game, or headless (as the server runs)
// when the program is in batch mode or no window can open. The screenshot options
// (ClientLaunchOptions) end the run once their pictures are written, and a run that has
// no window to take them in at once, with exit code 1.
int RunGame(GameProgram& program, const std::vector<std::string>& arguments);

}  // namespace App
