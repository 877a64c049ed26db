/*
 * Declares the update types for headers that need only pointers or references.
 */
#pragma once

namespace Game::Update {

class ForceUpdatePopup;
struct RemoteUpdateConfig;
class UpdateCheckEventArgs;

}  // namespace Game::Update
