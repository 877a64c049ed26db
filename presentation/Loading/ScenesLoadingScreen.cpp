/*
 * Stores the loading text; a repeat is dropped before the log, and clearing the text is stored
 * silently.
 */
#include "presentation/Loading/ScenesLoadingScreen.h"

#include "Platform/Log/Debug.h"

namespace Runtime::Presentation {

void ScenesLoadingScreen::SetText(const std::string& text) {
    if (text == _text) return;
    _text = text;
    if (!text.empty()) Platform::Log::Debug::Log(text);
}

}  // namespace Runtime::Presentation
