/*
 * Finds the link of a rich text under the pointer and acts on it. A move event turns a hit into
 * the hover state of the base cursor receiver, and a click passes the address to the URL service.
 * Both go through the same lookup, so a link without a usable entry gets neither cursor nor click.
 */
#include "game/ui/Forms/LinkInteractionHandler.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/Label.h"
#include "base/utils/StringUtils.h"

namespace Game::UI {

using Base::Utils::StringUtils;

void LinkInteractionHandler::Construct(Platform::Di::IObjectResolver& resolver) {
    BaseCursorReceiver::Construct(resolver);
    _applicationUrlService = resolver.Resolve<Game::Startup::IApplicationUrlService>();
}

void LinkInteractionHandler::Construct(std::shared_ptr<Game::Startup::CursorConfig> cursorConfig,
                                       std::shared_ptr<Game::Input::IGameCursorManager> cursorManager,
                                       std::shared_ptr<Game::Startup::IApplicationUrlService> applicationUrlService) {
    OnConstruct(std::move(cursorConfig), std::move(cursorManager));
    _applicationUrlService = std::move(applicationUrlService);
}

void LinkInteractionHandler::Awake() {
    BaseCursorReceiver::Awake();
    _text = GetGameObject().GetComponent<Platform::Ui::Label>();
}

std::optional<LinkInteractionHandler::LinkInfo> LinkInteractionHandler::GetIntersectingLinkInfo(
    Platform::Engine::Vector2 pointer) const {
    // Covers a call before Awake and a label that has since gone; the handle is mutable so this
    // const method can refresh it.
    if (!_text.Get()) _text = GetGameObject().GetComponent<Platform::Ui::Label>();
    const Platform::Ui::Label* label = _text.Get();
    if (!label) return std::nullopt;
    // Tested as on a screen-space overlay canvas: no camera.
    const int linkIndex = label->FindIntersectingLink(pointer, nullptr);
    const auto& found = label->GetParsedText().links;
    // The index is checked against the parsed links: with 2 links, -1 and 2 are both refused, 0
    // and 1 pass.
    if (linkIndex < 0 || static_cast<std::size_t>(linkIndex) >= found.size()) return std::nullopt;
    const std::string& linkId = found[static_cast<std::size_t>(linkIndex)].id;
    if (StringUtils::IsNullOrWhiteSpace(linkId)) return std::nullopt;
    // Ids must match exactly, case included, and the first of several entries with the same id
    // wins.
    const auto entry =
        std::find_if(links.begin(), links.end(), [&linkId](const LinkInfo& info) { return info.id == linkId; });
    if (entry == links.end() || StringUtils::IsNullOrWhiteSpace(entry->url)) return std::nullopt;
    return *entry;
}

void LinkInteractionHandler::OnPointerClick(Platform::Ui::PointerEventData& eventData) {
    const std::optional<LinkInfo> link = GetIntersectingLinkInfo(eventData.position);
    if (!link || !_applicationUrlService) return;
    _applicationUrlService->OpenURL(link->url, true);
}

void LinkInteractionHandler::OnPointerMove(Platform::Ui::PointerEventData& eventData) {
    // Runs on each move, so sliding off a link onto plain text clears the hover state.
    SetMouseInside(GetIntersectingLinkInfo(eventData.position).has_value());
}

}  // namespace Game::UI
