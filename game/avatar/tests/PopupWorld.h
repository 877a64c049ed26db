/*
 * Puts the avatar popup into a program whose services are scripted, and records what is announced
 * on the customisation broker. The configs and fakes are built first, the container is then given
 * those same objects, and the constructor subscribes before it asks for the character's avatar. A
 * test calls BuildPopup, drives the popup with Start, End or TowerBaseReady, and reads back the
 * record, the fakes or the announcements. The recorder's callback holds the object's address, so
 * it must stay where it was constructed.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Texture.h"
#include "game/avatar/Popup/AvatarCustomizationPopup.h"
#include "game/avatar/Popup/AvatarCustomizationPopupContent.h"
#include "game/avatar/api/AvatarCustomizationConfig.h"
#include "game/avatar/api/AvatarCustomizationEventArgs.h"
#include "game/avatar/api/testing/FakeAvatarCustomizationService.h"
#include "game/avatar/api/testing/FakeAvatarReskinService.h"
#include "game/shop/api/InGameShopsConfig.h"
#include "game/shop/api/testing/FakePlayerInventory.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/PopupContent.h"
#include "game/ui/api/testing/PresentationProgram.h"

namespace Game::Avatar::Testing {

// The window kit's program with the avatar module's broker and the fakes of the
// customisation service, the reskin and the inventory; a catalogue of free, owned and
// priced items; and a local character whose record the popup edits. Every customisation
// announcement is kept.
class PopupWorld {
public:
    // Section and Component are meaningful only for update arguments; for other kinds the recorder
    // fills in FullBody and an empty string, so check State before reading them.
    struct Announcement {
        AvatarCustomizationState State;
        AvatarCustomizationUpdateSection Section;
        std::string Component;
    };

    // Options receives *this while the object is still under construction. That works because the
    // members it hands to the container are declared above program and so already exist.
    // Subscribing before the avatar is requested keeps whatever is announced from that point on.
    PopupWorld() : program(Options(*this)) {
        _recorder = Subscriber().Subscribe([this](const AvatarCustomizationStateChangeEventArgs& args) {
            // The pointer form of dynamic_cast gives null for arguments of another type, where a
            // reference cast would throw; both conditionals below depend on that null.
            const auto* update = dynamic_cast<const AvatarCustomizationUpdateEventArgs*>(&args);
            announcements.push_back({args.State(),
                                     update ? update->Section() : AvatarCustomizationUpdateSection::FullBody,
                                     update ? update->UpdatedAvatarComponent() : std::string()});
        });
        character = &program.scene->CreateGameObject("Ada");
        avatar = service->GetOrCreateCharacterAvatar(character,
                                                     std::make_shared<Game::Profile::AvatarCustomizationData>(), true);
    }
    // The callback writes to announcements, which is declared after program and therefore
    // destroyed before it. Disposing here, while the members still exist, keeps an announcement
    // made during the program's teardown from reaching a dead vector.
    ~PopupWorld() { _recorder.Dispose(); }

    // The popup field is null until this has run. A second call builds another popup and moves the
    // pointer to it without removing the first.
    AvatarCustomizationPopup& BuildPopup() {
        popup = &AvatarCustomizationPopupContent::BuildPopup(*program.canvasRect,
                                                             Game::UI::PopupContent::WindowAnimation());
        program.container->InjectGameObject(popup->GetGameObject());
        return *popup;
    }
    Game::Profile::AvatarCustomizationData& Record() { return *avatar->AvatarCustomizationData; }

    // Start and End go out on the broker the recorder listens to, so a test's own calls land in
    // announcements too. Updates returns just the entries whose state is Update.
    void Start() { Publish(AvatarCustomizationStartEventArgs(avatar)); }
    void End() { Publish(AvatarCustomizationEndEventArgs(avatar, nullptr)); }
    // Taking the base class by reference keeps the derived object whole; passing it by value would
    // slice off the part the recorder's cast looks for.
    void Publish(const AvatarCustomizationStateChangeEventArgs& args) {
        program.container->Resolve<Platform::Bus::IPublisher<AvatarCustomizationStateChangeEventArgs>>()->Publish(args);
    }
    void TowerBaseReady(Platform::Engine::GameObject* base) {
        program.container->Resolve<Platform::Bus::IPublisher<Game::Tower::TowerBaseReadyEventArgs>>()->Publish(
            Game::Tower::TowerBaseReadyEventArgs(base, "student", true, nullptr));
    }
    std::vector<Announcement> Updates() const {
        std::vector<Announcement> updates;
        for (const auto& each : announcements) {
            if (each.State == AvatarCustomizationState::Update) updates.push_back(each);
        }
        return updates;
    }

    // Members are initialised in the order of declaration, whatever the constructor lists, so the
    // configs and fakes must stay above program.
    std::shared_ptr<AvatarCustomizationConfig> config = MakeConfig();
    std::shared_ptr<Game::Shop::InGameShopsConfig> shops = MakeShops();
    std::shared_ptr<Game::Shop::Testing::FakePlayerInventory> inventory = MakeInventory();
    std::shared_ptr<FakeAvatarCustomizationService> service = std::make_shared<FakeAvatarCustomizationService>();
    std::shared_ptr<FakeAvatarReskinService> reskin = std::make_shared<FakeAvatarReskinService>();
    Game::UI::Testing::PresentationProgram program;
    Platform::Engine::GameObject* character = nullptr;
    std::shared_ptr<WorldAvatar> avatar;
    AvatarCustomizationPopup* popup = nullptr;
    std::vector<Announcement> announcements;

private:
    static Game::UI::Testing::ProgramOptions Options(PopupWorld& world) {
        Game::UI::Testing::ProgramOptions options;
        options.Register = [&world](Platform::Di::ContainerBuilder& builder,
                                    const Platform::Bus::MessageBusOptions& bus) {
            Platform::Bus::RegisterMessageBroker<AvatarCustomizationStateChangeEventArgs>(builder, bus);
            Platform::Bus::RegisterMessageBroker<Game::Tower::TowerBaseReadyEventArgs>(builder, bus);
            builder.RegisterInstance(world.config);
            builder.RegisterInstance(world.shops);
            // The fakes are registered under their interfaces, while the public fields keep the
            // concrete types. Both lead to the same object, so a change a test makes to a fake
            // reaches the code that resolves the interface.
            builder.RegisterInstance(world.inventory).As<Game::Shop::IPlayerInventory>();
            builder.RegisterInstance(world.service).As<IAvatarCustomizationService>();
            builder.RegisterInstance(world.reskin).As<IAvatarReskinService>();
        };
        return options;
    }
    Platform::Bus::ISubscriber<AvatarCustomizationStateChangeEventArgs>& Subscriber() {
        return *program.container->Resolve<Platform::Bus::ISubscriber<AvatarCustomizationStateChangeEventArgs>>();
    }
    static std::shared_ptr<AvatarCustomizationConfig> MakeConfig() {
        auto config = std::make_shared<AvatarCustomizationConfig>();
        const auto material = [](const std::string& name) {
            auto made = std::make_shared<Platform::Engine::Material>();
            made->name = name;
            return std::shared_ptr<const Platform::Engine::Material>(made);
        };
        const auto texture = [](const std::string& name) {
            return std::make_shared<const Platform::Engine::Texture>(name, 1, 1,
                                                                     std::vector<std::uint8_t>{255, 255, 255, 255});
        };
        config->ColorStyles = {material("Color_Red"), material("Color_Blue")};
        config->IdleAnimationControllers = {"Idle_Calm", "Idle_Bouncy"};
        config->AvatarNormalFaces = {texture("Face_Happy"), texture("Face_Sad"), texture("Face_Angry")};
        config->AvatarToothlessFaces = {texture("Face_Happy_Toothless"), texture("Face_Sad_Toothless"),
                                        texture("Face_Angry_Toothless")};
        return config;
    }
    template <class T>
    static std::shared_ptr<T> Item(std::string id, std::string name, int price) {
        auto item = std::make_shared<T>();
        item->Id = std::move(id);
        item->Name = std::move(name);
        item->Price = price;
        return item;
    }
    // Each list holds a free item, one owned and one neither (never offered).
    static std::shared_ptr<Game::Shop::InGameShopsConfig> MakeShops() {
        using namespace Game::Shop;
        auto shops = std::make_shared<InGameShopsConfig>();
        // Read this against MakeInventory, which owns a2, axe and Hair_B: a1 costs 0, a2 costs 50
        // but is owned, and a3 costs 50 and is not owned. The ids in both places must agree.
        shops->Avatars = {Item<PlayerCharacterAvatar>("a1", "Kid_A", 0), Item<PlayerCharacterAvatar>("a2", "Kid_B", 50),
                          Item<PlayerCharacterAvatar>("a3", "Kid_C", 50)};
        const auto hand = [](std::string id, std::string category, int price, bool pickup) {
            // The call uses id twice, so it is copied and not moved: arguments are evaluated in no
            // fixed order, and a moved-from id could spoil the name.
            auto item = Item<EquipmentShopItem>(id, "Item_" + id, price);
            item->Category = std::move(category);
            // Without pickup the item's Pickup is left unset, as for the stick. The stub returns
            // the parent's own object, so calling it adds nothing to the scene.
            if (pickup)
                item->Pickup = [](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
                    return parent.GetGameObject();
                };
            return item;
        };
        // The weapons cover four cases: sword is free, axe is priced and owned, bow is priced and
        // not owned, and stick is free but has no Pickup.
        shops->EquipmentShopItems = {hand("sword", "Weapon", 0, true),  hand("axe", "Weapon", 30, true),
                                     hand("bow", "Weapon", 30, true),   hand("stick", "Weapon", 0, false),
                                     hand("shield", "Shield", 0, true), hand("buckler", "Shield", 30, true)};
        const auto custom = [](std::string id, AvatarCustomizationCategory category, int price) {
            auto item = Item<AvatarCustomizationShopItem>(id, id, price);
            item->Category = category;
            return item;
        };
        using Category = AvatarCustomizationCategory;
        // Hair alone has all three cases, with Hair_B the owned one; Backpack_B at 20 is not
        // owned, and the rest are free.
        shops->AvatarCustomizations = {
            custom("Hair_A", Category::Hair, 0),         custom("Hair_B", Category::Hair, 20),
            custom("Hair_C", Category::Hair, 20),        custom("Glasses_A", Category::Glasses, 0),
            custom("Hat_A", Category::HatOrHelmet, 0),   custom("Hat_B", Category::HatOrHelmet, 0),
            custom("Mask_A", Category::Mask, 0),         custom("Backpack_A", Category::Backpack, 0),
            custom("Backpack_B", Category::Backpack, 20)};
        return shops;
    }
    static std::shared_ptr<Game::Shop::Testing::FakePlayerInventory> MakeInventory() {
        auto inventory = std::make_shared<Game::Shop::Testing::FakePlayerInventory>();
        inventory->Items = {"a2", "axe", "Hair_B"};
        return inventory;
    }

    Platform::Bus::Subscription _recorder;
};

}  // namespace Game::Avatar::Testing
