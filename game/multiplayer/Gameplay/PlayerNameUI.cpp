/*
 * Puts a player's name on the label of the character that player controls. Each player info update
 * from the bus reaches OnPlayerInfoUpdated, which uses it only if its player holds input authority
 * over the network object found by Spawned or, failing that, by a later update. PlainText then
 * turns the name into text the label can show as it is.
 */
#include "game/multiplayer/Gameplay/PlayerNameUI.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/ByteCodec.h"

namespace Game::Multiplayer {

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

}  // namespace

std::string PlayerNameUI::PlainText(std::string_view text) {
    std::string shown;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the expected length; a stray continuation byte such as 0x80
        // falls under 2 and fails the validity test below.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const std::string_view unit = text.substr(i, length);
        // substr stops at the end of the text, so a cut sequence comes out short. Only one byte is
        // skipped, so the next character survives: E2 82 at the end gives two U+FFFD, and 80 41
        // gives one U+FFFD and then A.
        if (unit.size() != length || !Platform::Net::ByteReader::IsValidUtf8(unit)) {
            shown += Replacement;
            ++i;
            continue;
        }
        const bool c0 = lead < 0x20 || lead == 0x7F;
        // U+0080 to U+009F are 0xC2 0x80 to 0xC2 0x9F.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(unit[1]) <= 0x9F;
        if (c0 || c1) {
            shown += Replacement;
        } else {
            shown += unit;
        }
        i += length;
    }
    return shown;
}

void PlayerNameUI::OnConstruct() {
    _subscriber = Resolver().Resolve<Platform::Bus::ISubscriber<Game::World::PlayerInfoUpdateEventArgs>>();
}

std::vector<Platform::Bus::Subscription> PlayerNameUI::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(_subscriber->Subscribe(
        [this](const Game::World::PlayerInfoUpdateEventArgs& update) { OnPlayerInfoUpdated(update); }));
    return subscriptions;
}

NetworkObjectComponent* PlayerNameUI::FindNetworkObject() const {
    auto& self = GetGameObject();
    if (auto* own = self.GetComponent<NetworkObjectComponent>()) return own;
    if (auto* child = self.GetComponentInChildren<NetworkObjectComponent>(true)) return child;
    return self.GetComponentInParent<NetworkObjectComponent>(true);
}

void PlayerNameUI::Spawned() {
    NetworkObjectComponent* found = FindNetworkObject();
    if (!found) {
        Platform::Log::Debug::LogWarning("PlayerNameUI: no networked object found for " + GetGameObject().GetName() +
                                         ".");
    }
    _networkObject = Platform::Engine::ObjectHandle<NetworkObjectComponent>(found);
}

void PlayerNameUI::OnPlayerInfoUpdated(const Game::World::PlayerInfoUpdateEventArgs& update) {
    // A label placed below or above the networked object hears no spawn: it looks then.
    if (!_networkObject) _networkObject = Platform::Engine::ObjectHandle<NetworkObjectComponent>(FindNetworkObject());
    NetworkObjectComponent* networkObject = _networkObject.Get();
    if (!networkObject || !networkObject->Object() || !update.PlayerInfo()) return;
    if (static_cast<std::uint32_t>(update.PlayerRef()) != networkObject->Object()->InputAuthority().RawEncoded) return;
    Platform::Ui::Label* label = playerNameLabel.Get();
    if (!label) return;
    // Rich text goes off before the text is set, as PlainText leaves angle brackets in place.
    label->SetRichText(false);
    label->SetText(PlainText(update.PlayerInfo()->Username()));
}

}  // namespace Game::Multiplayer
