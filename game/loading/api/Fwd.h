/*
 * Forward declarations, for headers that need only pointers or references to these types.
 */
#pragma once

namespace Game::Loading {

class LoadingAestheticMessagesDisplayer;
class LoadingPopupContent;
class UILoadingPopup;

}  // namespace Game::Loading
