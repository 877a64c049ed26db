#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/Fwd.h"
#include "game/startup/api/Lifecycle/IApplicationUrlService.h"
#include "game/ui/api/Forms/IUIElement.h"

namespace Game::UI {

// A text that opens a web page when clicked (any button), or runs a custom action instead.
class LinkUIElement : public Platform::Engine::Component, public IUIElement, public Platform::Ui::IPointerClickHandler {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::Label> labelComponent;
    std::string textStyle;
    std::string defaultUrl;
    std::string defaultTitle;
    std::string Url;
    std::function<void(const std::string&)> CustomClickAction;

    // Shows the default link when both its title and its address are given.
    void Construct(std::shared_ptr<Game::Startup::IApplicationUrlService> applicationUrlService);
    // The title is wrapped in the text style when one is named.
    void Repaint(const std::string& title, const std::string& url);

    Platform::Ui::RectTransform& rectTransform() override;
    void RebuildLayout() override;
    void OnPointerClick(Platform::Ui::PointerEventData& eventData) override;

private:
    std::shared_ptr<Game::Startup::IApplicationUrlService> _applicationUrlService;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> m_RectTransform;
};

}  // namespace Game::UI
