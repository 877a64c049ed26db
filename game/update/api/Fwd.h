#pragma once

namespace Game::UI {

class ForceUpdatePopup;

}  // namespace Game::UI

namespace Game::Update {

struct RemoteUpdateConfig;
class UpdateCheckEventArgs;

}  // namespace Game::Update
