#pragma once

namespace Game::UI {

class LoadingAestheticMessagesDisplayer;
class LoadingPopupContent;
class UILoadingPopup;

}  // namespace Game::UI
