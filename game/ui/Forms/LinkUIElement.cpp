/*
 * Shows a titled link on a label and reacts to clicks on it. Repaint stores the address and writes
 * the text; a later click hands the stored address to the custom action or, without one, to the
 * URL service.
 */
#include "game/ui/Forms/LinkUIElement.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RectTransform.h"
#include "base/utils/StringUtils.h"

namespace Game::UI {

using Base::Utils::StringUtils;

void LinkUIElement::Construct(std::shared_ptr<Game::Startup::IApplicationUrlService> applicationUrlService) {
    _applicationUrlService = std::move(applicationUrlService);
    // With either default blank, the label and address stay as they are until Repaint is called.
    if (!StringUtils::IsNullOrWhiteSpace(defaultUrl) && !StringUtils::IsNullOrWhiteSpace(defaultTitle)) {
        Repaint(defaultTitle, defaultUrl);
    }
}

void LinkUIElement::Repaint(const std::string& title, const std::string& url) {
    // Stored before the label check, so a click still has its address when no label is set.
    Url = url;
    Platform::Ui::Label* label = labelComponent.Get();
    if (label == nullptr) return;
    label->SetText(StringUtils::IsNullOrWhiteSpace(textStyle) ? title
                                                              : "<style=" + textStyle + ">" + title + "</style>");
}

Platform::Ui::RectTransform& LinkUIElement::rectTransform() {
    // Looked up on first use and kept; the object must carry a RectTransform, as the result is
    // dereferenced.
    if (m_RectTransform.Get() == nullptr) m_RectTransform = GetComponent<Platform::Ui::RectTransform>();
    return *m_RectTransform.Get();
}

void LinkUIElement::RebuildLayout() { Platform::Ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform()); }

void LinkUIElement::OnPointerClick(Platform::Ui::PointerEventData&) {
    if (CustomClickAction) {
        CustomClickAction(Url);
    } else if (_applicationUrlService) {
        _applicationUrlService->OpenURL(Url, true);
    }
}

}  // namespace Game::UI
