/*
 * Connects the selected currency and the amount typed for it to the Robux label, the instructions
 * and the purchase. Clicks, typing and a newly linked name all lead to UpdatePanel, UpdateAmount
 * or both, which read the fields and the student afresh instead of keeping copies. The selected
 * currency is the state they share, and the loading flag lets one purchase run at a time.
 * OnConstruct has to come first, because the later methods use the services it resolves.
 */
#include "game/shop/RobuxShop.h"

#include <stdexcept>
#include <utility>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "base/utils/CompositeFormat.h"
#include "base/utils/InvariantNumber.h"
#include "base/utils/StringUtils.h"
#include "game/profile/api/IStudentAttributesService.h"
#include "game/profile/api/LinkRobloxUsernameEventArgs.h"
#include "game/ui/api/UIComponentExtension.h"

namespace Game::Shop {

using Base::Utils::CompositeFormat;
using Game::Economy::GameCurrencyType;
using Game::UI::NotificationFlags;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

namespace {

void SetActive(Platform::Engine::GameObject* object, bool active) {
    Game::UI::UIComponentExtension::SetActiveIfChanged(object, active);
}

}  // namespace

void RobuxShop::OnConstruct() {
    _rewardStore = Resolver().Resolve<IRewardStoreService>();
    _notifications = Resolver().Resolve<Game::UI::INotificationService>();
    _localization = Resolver().Resolve<Game::UI::LocalizationDatabase>();
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    // The click does not wait for the purchase: Redeem reports its outcome through notifications,
    // so nobody needs the task.
    if (redeemButton) redeemButton->GetOnClick().AddListener([this] { RedeemRobloxAsync().Forget(); });
    for (const RobuxCurrencyPanel& panel : robuxCurrencyPanels) {
        // The listener keeps its own copy of the currency, so it does not depend on the panel
        // entry after this loop.
        const GameCurrencyType currency = panel.currency;
        if (panel.button) panel.button->GetOnClick().AddListener([this, currency] { SetSelectedCurrency(currency); });
        if (panel.amountField)
            panel.amountField->GetOnValueChanged().AddListener([this](const std::string&) { UpdateAmount(); });
    }
}

std::vector<Platform::Bus::Subscription> RobuxShop::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<Game::Profile::BaseLinkRobloxUsernameEventArgs>>()->Subscribe(
            [this](const Game::Profile::BaseLinkRobloxUsernameEventArgs& args) {
                // The same channel carries the request for the link dialog; only a stored
                // name changes what this tab shows.
                if (!dynamic_cast<const Game::Profile::LinkRobloxUsernameSucceededEventArgs*>(&args)) return;
                // The name is not taken from the event: UpdatePanel reads it from the current
                // student, so the attribute has to be stored before the event arrives.
                UpdatePanel();
                UpdateAmount();
            }));
    return subscriptions;
}

// Puts the tab back to its starting state. Fields and currency are reset before the two updates,
// so these draw the new state in one go.
void RobuxShop::Repaint() {
    SetLoading(false);
    for (const RobuxCurrencyPanel& panel : robuxCurrencyPanels) {
        // Clearing without notifying keeps the listeners from running UpdateAmount once per field
        // while the reset is half done.
        if (panel.amountField) panel.amountField->SetTextWithoutNotify("");
    }
    _selectedCurrency = GameCurrencyType::Coin;
    // Forgetting the reported currency lets a missing price be told again after a repaint.
    _missingPriceReported.reset();
    UpdatePanel();
    UpdateAmount();
    if (instructionsScrollbar) instructionsScrollbar->SetVerticalNormalizedPosition(1.0f);
    if (linkRobloxUsernamePanel) linkRobloxUsernamePanel->ResetPanel();
}

void RobuxShop::SetSelectedCurrency(GameCurrencyType currency) {
    _selectedCurrency = currency;
    UpdatePanel();
    UpdateAmount();
}

// An empty string stands for no student as well as for a student without the attribute;
// UpdatePanel treats both as not linked.
std::string RobuxShop::LinkedUsername() const {
    const auto student = _stateContainer ? _stateContainer->CurrentStudent() : nullptr;
    if (!student) return "";
    return student->GetAttribute(Game::Profile::IStudentAttributesService::RobloxUsernameKey).value_or("");
}

void RobuxShop::UpdatePanel() {
    const std::string username = LinkedUsername();
    // A name of blanks alone counts as not linked, so the objects for linking are shown instead of
    // those for redeeming.
    const bool linked = !Base::Utils::StringUtils::IsNullOrWhiteSpace(username);
    if (robloxUsernameText) robloxUsernameText->SetTextWithoutNotify(username);
    for (Platform::Engine::GameObject* object : activeWhenHasRobloxUsername) SetActive(object, linked);
    for (Platform::Engine::GameObject* object : actionWhenNoRobloxUsername) SetActive(object, !linked);
    for (const RobuxCurrencyPanel& panel : robuxCurrencyPanels) {
        // The comparison runs over the whole list, so the page of the previous currency is hidden
        // in the same pass that shows the new one.
        const bool selected = panel.currency == _selectedCurrency;
        SetActive(panel.panel, selected);
        if (panel.image) {
            panel.image->SetSprite(selected ? activePanelSprite : inactivePanelSprite);
            panel.image->SetColor(selected ? activePanelColor : inactivePanelColor);
        }
    }
    SetActive(sharedPanel, true);
}

// The first panel with the selected currency decides, and the search stops there even if it has no
// field or its text does not parse. Zero and negative numbers are not sorted out here; RobuxAmount
// and UpdateAmount check for them.
std::optional<std::int32_t> RobuxShop::SelectedAmount() const {
    for (const RobuxCurrencyPanel& panel : robuxCurrencyPanels) {
        if (panel.currency != _selectedCurrency) continue;
        if (!panel.amountField) return std::nullopt;
        std::int32_t amount = 0;
        // Text beyond 32 bits does not parse, so it is no amount rather than a wrapped one.
        if (!Base::Utils::InvariantNumber::TryParseInt32(panel.amountField->GetText(), amount)) return std::nullopt;
        return amount;
    }
    return std::nullopt;
}

// Not const, because it remembers which currency it has reported. Both typing and redeeming come
// through here, so either can raise the missing price message.
std::int32_t RobuxShop::RobuxAmount() {
    const std::optional<std::int32_t> amount = SelectedAmount();
    // Leaving before the price lookup means an empty field or a 0 raises no message; a currency
    // without a price is reported once a positive amount is typed.
    if (!amount || *amount <= 0) return 0;
    try {
        return _rewardStore->GetRobuxAmount(*amount, _selectedCurrency);
    } catch (const std::out_of_range&) {
        // A currency the configuration gives no price: say so once, and buy nothing.
        if (_missingPriceReported != _selectedCurrency) {
            // An empty optional differs from every currency, so the first failure is reported.
            // Just one currency is remembered: when two have no price, switching between them with
            // amounts typed reports each again.
            _missingPriceReported = _selectedCurrency;
            _notifications->Error(CompositeFormat::Format(_localization->InvalidPurchaseCurrencyErrorMsg.GetValue(),
                                                          std::string(GetDisplayName(_selectedCurrency))),
                                  NotificationFlags::All, std::nullopt);
        }
        return 0;
    }
}

// Runs after a change of text, currency or linked name. The price lookup comes first, so its
// message can appear even when neither label is set.
void RobuxShop::UpdateAmount() {
    const std::int32_t robux = RobuxAmount();
    if (robuxAmountText) {
        robuxAmountText->SetText(CompositeFormat::Format("{0} {1}", robux, _localization->RobuxLabel.GetValue()));
    }
    if (!robuxInstructionsText) return;
    const std::optional<std::int32_t> amount = SelectedAmount();
    // The fallback stands in when no amount of at least 1 is typed. Otherwise the pass price is
    // worked out from the Robux bought, not from the amount of currency spent.
    const std::string value = (!amount || *amount < 1)
                                  ? robuxFallbackValue
                                  : CompositeFormat::Format("{0} Robux", _rewardStore->GetRobuxPassPrice(robux));
    robuxInstructionsText->SetText(CompositeFormat::Format(robuxInstructionsTextFormat, value));
}

// The flag and the two objects change together: Redeem tests the flag, while the student sees
// either the button or the loading container.
void RobuxShop::SetLoading(bool loading) {
    _loading = loading;
    if (redeemButton) SetActive(&redeemButton->GetGameObject(), !loading);
    SetActive(loadingContainer, loading);
}

Task<void> RobuxShop::RedeemRobloxAsync() {
    // The token is taken before the purchase starts, so Redeem can tell later whether the tab
    // still exists without touching it.
    Task<void> redeeming = Redeem(this, GetDestroyCancellationToken());
    co_await redeeming;
}

// Static with an explicit self, because the tab may be destroyed while the purchase is awaited.
// After the await, self is used only when life has not been cancelled.
Task<void> RobuxShop::Redeem(RobuxShop* self, CancellationToken life) {
    // The button hides while one runs; a click that still arrives is not queued.
    if (self->_loading) co_return;
    // These copies share ownership of the services, so the outcome can still be told after the tab
    // and its members are gone.
    const auto notifications = self->_notifications;
    const auto localization = self->_localization;
    // Read once before the await: the success message names the amount that was sent, even if the
    // field is edited meanwhile.
    const std::int32_t amount = self->RobuxAmount();
    self->SetLoading(true);
    try {
        Task<RobuxPurchaseResult> buying =
            self->_rewardStore->PurchaseRobuxAsync(amount, self->_selectedCurrency, self->LinkedUsername(), life);
        const RobuxPurchaseResult result = co_await buying;
        // Guards the access to self; the notices below need no such check, as they use only the
        // local copies.
        if (!life.IsCancellationRequested()) self->SetLoading(false);
        if (result.Success) {
            notifications->Success(
                CompositeFormat::Format(localization->RobuxRedeemedSuccessfullyMessage.GetValue(), amount),
                NotificationFlags::All, std::nullopt);
        } else {
            // A failure without a text of its own is shown with an empty message instead of
            // throwing on the empty optional.
            notifications->Error(result.Error.value_or(""), NotificationFlags::All, std::nullopt);
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        // A cancelled purchase is not reported as an error; the button just comes back if the tab
        // is still there.
        if (!life.IsCancellationRequested()) self->SetLoading(false);
    } catch (...) {
        // Whatever went wrong, the student gets the button back and is told.
        Platform::Log::Debug::LogException(std::current_exception());
        if (!life.IsCancellationRequested()) self->SetLoading(false);
        notifications->Error(localization->InvalidPurchaseItemErrorMsg.GetValue(), NotificationFlags::All,
                             std::nullopt);
    }
}

}  // namespace Game::Shop
