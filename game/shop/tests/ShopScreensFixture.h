/*
 * Sets up the gift shop screens for tests on top of the real RewardStoreService and fake
 * surroundings. ShopScreensParts owns the fakes and turns them into container registrations
 * through Options, which the ShopScreensTest constructor passes to the PopupTest base. The
 * constructor then builds the dialog and the shop, injects their objects, starts recording
 * transactions and enters GameReady last. Tests drive the screens through small helpers that act
 * and then let the program settle, and read the results from labels, toasts and recorded events.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/BusRegistration.h"
#include "game/economy/api/testing/FakeEconomyCollection.h"
#include "game/economy/api/testing/RewardTestFakes.h"
#include "game/platformdata/api/StudentTransactionEventArgs.h"
#include "game/profile/api/LinkRobloxUsernameEventArgs.h"
#include "game/profile/api/testing/FakeStudentAttributesService.h"
#include "game/shop/ItemsStoreUI.h"
#include "game/shop/LinkRobloxUsernamePanel.h"
#include "game/shop/PrizesShop.h"
#include "game/shop/RobuxShop.h"
#include "game/shop/ShopConfirmBuyPopup.h"
#include "game/shop/ShopScreensContent.h"
#include "game/shop/ShopUIManager.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/shop/tests/RewardStoreProgram.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/ui/api/testing/DialogFixture.h"

namespace Game::Shop::Testing {

using Game::Economy::GameCurrencyType;

// What the screens' container is given; made before the program that registers it.
struct ShopScreensParts : RewardStoreParts {
    std::shared_ptr<Game::UI::UIConfig> Ui = std::make_shared<Game::UI::UIConfig>();
    std::shared_ptr<Game::Economy::Testing::RecordingNotifications> Notifications =
        std::make_shared<Game::Economy::Testing::RecordingNotifications>();
    // Unlike RewardStoreProgram, the screens run on a fake economy, so balances are assigned
    // directly and not loaded through an economy service.
    std::shared_ptr<Game::Economy::Testing::FakeEconomyCollection> Economy =
        std::make_shared<Game::Economy::Testing::FakeEconomyCollection>();
    std::shared_ptr<Base::Files::Testing::FakeImageDownloadService> Pictures =
        std::make_shared<Base::Files::Testing::FakeImageDownloadService>();

    // The returned callback captures this and reads the members when it runs, so this object has
    // to stay alive and in place until the container is built.
    Game::UI::Testing::ProgramOptions Options() {
        Game::UI::Testing::ProgramOptions options;
        options.Register = [this](Platform::Di::ContainerBuilder& builder,
                                  const Platform::Bus::MessageBusOptions& bus) {
            // The brokers use the bus options handed in by the program, so shop events follow the
            // same settings as the rest of its messages.
            Platform::Bus::RegisterMessageBroker<Game::PlatformData::StudentTransactionEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Game::Profile::BaseLinkRobloxUsernameEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Game::Shop::InGameShopItemPurchasedEventArgs>(builder, bus);
            builder.Register<Game::Startup::Testing::FakeStateContainer>(Platform::Di::Lifetime::Singleton)
                .AsSelf()
                .As<Game::Startup::IStateContainer>();
            builder.RegisterInstance(Database).As<Game::PlatformData::IDatabaseService>();
            builder.RegisterInstance(Texts);
            builder.RegisterInstance(Config);
            builder.RegisterInstance(Game);
            builder.RegisterInstance(Ui);
            builder.RegisterInstance(Notifications).As<Game::UI::INotificationService>();
            builder.RegisterInstance(Economy).As<Game::Economy::IGameEconomyServiceCollection>();
            // The pointer is cast first, so the instance is registered under the interface type
            // and not under the fake's own type.
            builder.RegisterInstance(std::static_pointer_cast<Base::Files::IImageDownloadService>(Pictures));
            builder.Register<Game::Profile::Testing::FakeStudentAttributesService>(Platform::Di::Lifetime::Singleton)
                .AsSelf()
                .As<Game::Profile::IStudentAttributesService>();
            builder.RegisterInstance(Profiles).As<Game::Profile::IUserProfileManager>();
            builder.RegisterInstance(SignIn).As<Game::Auth::IAuthenticationServiceCollection>();
            // One singleton serves both names, so the Store that a test inspects is the one the
            // screens get through IRewardStoreService.
            builder.Register<RewardStoreService>(Platform::Di::Lifetime::Singleton).AsSelf().As<IRewardStoreService>();
        };
        return options;
    }
};

// The gift shop as the UI scene holds it, with the message box it confirms with, on the
// presentation program: the real reward store over the fake platform store, a student in
// GameReady with 50 Diamonds and 1000 coins, and every toast and transaction recorded.
class ShopScreensTest : public ShopScreensParts, public Game::UI::Testing::PopupTest {
protected:
    // Options belongs to ShopScreensParts, the first base, which is fully constructed by the time
    // PopupTest is initialised. The order of the bases must stay as it is.
    ShopScreensTest() : PopupTest(Options()) {
        auto& container = *program.container;
        State = container.Resolve<Game::Startup::Testing::FakeStateContainer>();
        // The student is in place before the store is resolved and before GameReady is entered, so
        // neither meets a state without one.
        State->Student = std::make_shared<Game::PlatformData::LumenspireStudent>();
        State->Student->StudentId = "student-ada";
        Attributes = container.Resolve<Game::Profile::Testing::FakeStudentAttributesService>();
        Store = container.Resolve<RewardStoreService>();
        Economy->Balances = {{GameCurrencyType::Coin, 1000}, {GameCurrencyType::Diamond, 50}};
        // StoreTexts leaves this text unset. The container holds the same database instance, so a
        // change made after registration still reaches its users.
        Texts->LinkRobloxUsernameSuccess.defaultValue = "Roblox account linked";
        // The dialog comes first because the shop is built around it. Both are created outside the
        // container, so their objects get their dependencies from the InjectGameObject calls.
        dialog = &Game::UI::Testing::BuildDialog(*program.canvasRect, animation, yesLook, noLook);
        container.InjectGameObject(dialog->GetGameObject());
        shop = ShopScreensContent::BuildGiftShop(*program.canvasRect, animation, *dialog);
        container.InjectGameObject(shop.Popup->GetGameObject());
        container.InjectGameObject(shop.Manager->GetGameObject());
        recorders.push_back(
            container.Resolve<Platform::Bus::IAsyncSubscriber<Game::PlatformData::StudentTransactionEventArgs>>()
                ->Subscribe([this](std::shared_ptr<const Game::PlatformData::StudentTransactionEventArgs> args,
                                   Platform::Async::CancellationToken) {
                    Transactions.push_back(std::move(args));
                    return Platform::Async::CompletedTask();
                }));
        // Entered last, when the screens are injected and the recorder is subscribed, so nothing
        // that GameReady sets off is missed.
        EnterState(std::make_shared<Game::Startup::GameReadyEventArgs>("student-ada"));
    }
    // The recorder writes to Transactions, which is destroyed before the PopupTest base that holds
    // the recorders. Clearing them here keeps a late event from reaching a dead vector.
    ~ShopScreensTest() override { recorders.clear(); }

    // Steps the engine until the state change is done, within a bound. GetResult then rethrows a
    // failure from a state handler, so it surfaces here and not in a later check.
    void EnterState(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args) {
        auto entering = State->SetGameStateAsync(std::move(args), {});
        program.engine.StepUntil([&entering] { return entering.IsCompleted(); }, 100);
        entering.GetResult();
    }
    void Open() {
        shop.OpenButton->GetOnClick().Invoke();
        Settle();
    }
    // Prizes share one id by default; a test that needs to tell two of them apart has to pass its
    // own.
    static Game::PlatformData::StoreItem Prize(std::string name, std::int32_t price, std::string id = "prize-1") {
        Game::PlatformData::StoreItem item;
        item.Id = std::move(id);
        item.Name = std::move(name);
        item.Category = "Toys";
        item.Price = price;
        item.ImageUrl = "https://images.test/prize.png";
        return item;
    }
    // The student picks the prize in the grid.
    void Pick(const Game::PlatformData::StoreItem& item) {
        // The item goes straight to the buy handler without a click on a grid cell, so it need not
        // be listed in the grid.
        shop.Prizes->TriggerBuyClick(item);
        Settle();
    }
    void Press(Platform::Ui::Button* button) {
        button->GetOnClick().Invoke();
        Settle();
    }
    void Type(Game::UI::ExtendedInputField* field, const std::string& text) {
        field->SetText(text);
        Settle();
    }
    std::vector<std::string> Errors() const { return ToastTexts(Game::UI::NotificationType::Error); }
    std::vector<std::string> Successes() const { return ToastTexts(Game::UI::NotificationType::Success); }
    std::vector<std::string> ToastTexts(Game::UI::NotificationType type) const {
        std::vector<std::string> texts;
        for (const auto& toast : Notifications->OfType(type)) texts.push_back(toast.Message);
        return texts;
    }
    static std::string Text(Platform::Ui::Label* label) { return label ? label->GetText() : "<none>"; }

    // Both sprites are initialised after the PopupTest base and before the constructor body, which
    // passes them to BuildDialog.
    std::shared_ptr<Platform::Ui::Sprite> yesLook = Game::UI::Testing::TestSprite("yes look");
    std::shared_ptr<Platform::Ui::Sprite> noLook = Game::UI::Testing::TestSprite("no look");
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> State;
    std::shared_ptr<Game::Profile::Testing::FakeStudentAttributesService> Attributes;
    std::shared_ptr<RewardStoreService> Store;
    // Points at the dialog built under the canvas; the fixture never deletes it.
    Game::UI::UIDialog* dialog = nullptr;
    ShopScreensContent::GiftShop shop;
    std::vector<std::shared_ptr<const Game::PlatformData::StudentTransactionEventArgs>> Transactions;
};

}  // namespace Game::Shop::Testing
