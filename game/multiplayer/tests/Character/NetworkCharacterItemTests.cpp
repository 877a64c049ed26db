#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Character/ActionModule.h"
#include "Platform/Character/AttributeManager.h"
#include "Platform/Character/CharacterItem.h"
#include "Platform/Character/Damage.h"
#include "Platform/Character/ImpactCallbackContext.h"
#include "Platform/Character/ItemActions.h"
#include "Platform/Character/ItemIdentifier.h"
#include "Platform/Character/ItemModules.h"
#include "Platform/Character/ItemObjectPool.h"
#include "Platform/Character/ObjectIdentifier.h"
#include "Platform/Character/UseDataStreams.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/multiplayer/Character/NetworkCharacterCalls.h"
#include "game/multiplayer/tests/Character/NetCharacterSession.h"

namespace Game::Multiplayer::Tests {
namespace {

using namespace Platform::Character;
using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
namespace Calls = NetworkCharacterCalls;

// A fire effect that counts its runs, and an impact that keeps where it was rebuilt.
class CountingFireEffect final : public ShootableFireEffectModule {
public:
    void InvokeEffects(bool, ShootableUseDataStream&) override { ++Runs; }
    int Runs = 0;
};
class RecordingImpact final : public ShootableImpactModule {
public:
    void OnImpact(ImpactCallbackContext& context) override { Points.push_back(context.Collision->Hit.point); }
    std::vector<Vector3> Points;
};

// A cast effect that keeps the origin and state of each cast step.
class RecordingCast final : public MagicCastEffectModule {
public:
    void StartCast(MagicUseDataStream& data) override { Steps.push_back({0, data.CastData->CastOrigin}); }
    void OnCastUpdate(MagicUseDataStream& data) override { Steps.push_back({1, data.CastData->CastOrigin}); }
    void StopCast() override { Steps.push_back({2, nullptr}); }
    std::vector<std::pair<int, Platform::Engine::Transform*>> Steps;
};

// Ben's and Ada's characters carry a gun (slot 0: fire effects 0, 1 and 33, one impact
// module) and a sword (slot 1), each copy a muzzle marked 55; a thin wall marked 77 stands
// 6 units ahead.
class ItemSession : public NetCharacterSession {
public:
    ItemSession(Platform::Net::GameMode mode = Platform::Net::GameMode::Server) : NetCharacterSession(mode) {
        Gun = Definition(
            "Gun", 0,
            [](CharacterItem& item) {
                auto& action = item.AddItemAction<ShootableAction>();
                for (int id : {0, 1, 33}) action.FireEffectsModuleGroup.AddModule<CountingFireEffect>().ID = id;
                action.ImpactModuleGroup.AddModule<RecordingImpact>();
                action.ReloaderModuleGroup.AddModule<ShootableReloaderModule>();
                action.EffectsModuleGroup.AddModule<GenericItemEffectModule>();
                action.AttributeModifierModuleGroup.AddModule<AttributeModifierToggleModule>();
            },
            GunItemId);
        Sword = Definition("Sword", 1, [](CharacterItem& item) { item.AddItemAction<MeleeAction>(); });
        Staff = Definition("Staff", 1, [](CharacterItem& item) {
            item.AddItemAction<MagicAction>().CastEffectModuleGroup.AddModule<RecordingCast>();
        });
        Dress = [this](GameObject& character) {
            auto& muzzle = scene->CreateGameObject("Muzzle");
            muzzle.GetTransform().SetParent(&character.GetTransform());
            muzzle.AddComponent<ObjectIdentifier>()->ID = 55;
            (void)this;
        };
        GameObject& wall = scene->CreateGameObject("Wall");
        wall.GetTransform().SetPosition({0, 1, 6});
        wall.AddComponent<Platform::Physics::BoxCollider>()->SetSize({4, 2, 0.2f});
        wall.AddComponent<ObjectIdentifier>()->ID = 77;
        Physics->SyncTransforms();
    }
    // The gun's id, as content would fix it.
    static constexpr std::uint32_t GunItemId = 0x0A0B0C0D;
    std::shared_ptr<ItemDefinition> Definition(std::string id, int slot, std::function<void(CharacterItem&)> build,
                                               std::uint32_t itemId = 0) {
        auto definition = std::make_shared<ItemDefinition>();
        definition->ItemId = itemId;
        definition->Id = id;
        definition->Name = std::move(id);
        definition->SlotId = slot;
        definition->BuildCharacterItem = std::move(build);
        ItemIdentifierRegistry::Current().Register(definition);
        return definition;
    }
    static Inventory& InventoryOf(GameObject& character) { return *character.GetComponent<Inventory>(); }
    static int Amount(GameObject& character, const std::shared_ptr<ItemDefinition>& definition) {
        return InventoryOf(character).GetItemIdentifierAmount(ItemIdentifier(definition));
    }
    // Every copy holds the item equipped in its slot, as a default loadout would give it.
    void GiveEverywhere(std::uint32_t id, const std::shared_ptr<ItemDefinition>& definition) {
        for (auto& peer : Peers) {
            auto& inventory = InventoryOf(peer->Character(id));
            inventory.PickupItem(ItemIdentifier(definition), definition->SlotId, 1, true, true, false);
        }
        Settle();
        ClearHeard();
    }
    ShootableAction& GunOf(GameObject& character) {
        return dynamic_cast<ShootableAction&>(
            *InventoryOf(character).GetCharacterItem(ItemIdentifier(Gun), 0)->GetAllItemActions().front());
    }
    std::shared_ptr<ItemDefinition> Gun, Sword, Staff;
};

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        const char* digits = "0123456789abcdef";
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

TEST(NetworkCharacterItemTests, EachItemCallCarriesItsExactBytesToTheOthers) {
    ItemSession s;
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    s.GiveEverywhere(ada, s.Gun);
    NetworkCharacter& network = s.Ada().Network(ada);
    ShootableAction& gun = s.GunOf(s.Ada().Character(ada));
    auto& reloader = *gun.ReloaderModuleGroup.GetModule(0);
    auto fire = [&](bool dry) {
        auto stream = ItemObjectPool::Current().Get<ShootableUseDataStream>();
        stream->FireData->FirePoint = {1, 2, 3};
        stream->FireData->FireDirection = {0, 0, 1};
        if (dry) {
            network.InvokeShootableDryFireEffectModules(gun, gun.DryFireEffectsModuleGroup, 1, *stream);
        } else {
            network.InvokeShootableFireEffectModules(gun, gun.FireEffectsModuleGroup, 3, *stream);
        }
    };
    struct Case {
        const char* Call;
        std::function<void()> Operation;
        std::string Bytes;
    };
    const std::string gunId = "0d0c0b0a", zero = "00000000", one = "01000000";
    const std::string address = zero + zero;  // slot 0, action 0
    const std::vector<Case> cases = {
        {Calls::LoadDefaultLoadout, [&] { network.LoadDefaultLoadout(); }, ""},
        {Calls::EquipUnequipItem, [&] { network.EquipUnequipItem(ItemSession::GunItemId, 0, true); },
         gunId + zero + one},
        {Calls::ItemIdentifierPickup, [&] { network.ItemIdentifierPickup(ItemSession::GunItemId, 0, 2, true, false); },
         gunId + zero + "02000000" + one + zero},
        {Calls::RemoveItemIdentifierAmount,
         [&] { network.RemoveItemIdentifierAmount(ItemSession::GunItemId, 0, 1, false, false, true); },
         gunId + zero + one + zero + zero + one},
        {Calls::InvokeShootableFireEffectModules, [&] { fire(false); },
         address + "05000000" + "03000000" + "0000803f" + "00000040" + "00004040" + zero + zero + "0000803f"},
        {Calls::InvokeShootableDryFireEffectModules, [&] { fire(true); },
         address + "06000000" + one + "0000803f" + "00000040" + "00004040" + zero + zero + "0000803f"},
        {Calls::StartItemReload, [&] { network.StartItemReload(reloader); }, address + "04000000" + zero},
        {Calls::ReloadItem, [&] { network.ReloadItem(reloader, true); }, address + "04000000" + zero + one},
        {Calls::ItemReloadComplete, [&] { network.ItemReloadComplete(reloader, true, false); },
         address + "04000000" + zero + one + zero},
        {Calls::InvokeGenericEffectModule,
         [&] { network.InvokeGenericEffectModule(*gun.EffectsModuleGroup.GetModule(0)); }, address + zero + zero},
        {Calls::InvokeUseAttributeModifierToggleModule,
         [&] { network.InvokeUseAttributeModifierToggleModule(*gun.AttributeModifierModuleGroup.GetModule(0), true); },
         address + one + zero + one},
        {Calls::RemoveAllItems, [&] { network.RemoveAllItems(); }, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Call);
        s.ClearHeard();
        test.Operation();
        s.Settle();
        ASSERT_EQ(s.Ben().CallNames(ada), std::vector<std::string>{test.Call});
        EXPECT_EQ(Hex(s.Ben().Heard[ada][0].Args), test.Bytes);
        EXPECT_TRUE(s.Ada().Heard[ada].empty());
    }
}

TEST(NetworkCharacterItemTests, AHostsOwnCharacterTellsTheClientsOfItsPickupsAndItemActions) {
    ItemSession s(Platform::Net::GameMode::Host);
    const std::uint32_t host = s.SpawnSettled(s.Server().Player());
    s.GiveEverywhere(host, s.Gun);
    ItemSession::InventoryOf(s.Server().Character(host)).PickupItem(ItemIdentifier(s.Sword), 1, 1, true, false);
    ShootableAction& gun = s.GunOf(s.Server().Character(host));
    s.Server().Network(host).StartItemReload(*gun.ReloaderModuleGroup.GetModule(0));
    s.Settle();
    EXPECT_EQ(s.Ada().CallNames(host), (std::vector<std::string>{Calls::ItemIdentifierPickup, Calls::StartItemReload}));
    EXPECT_EQ(ItemSession::Amount(s.Ada().Character(host), s.Sword), 1);
}

TEST(NetworkCharacterItemTests, PickupsAndEquipsReachTheOthersButTheServersCopyHoldsOnlyWhatItSawCome) {
    ItemSession s;
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    Platform::Testing::ScopedRecordingLogHandler log;
    ItemSession::InventoryOf(s.Ada().Character(ada)).PickupItem(ItemIdentifier(s.Sword), 1, 1, true, false);
    ItemSession::InventoryOf(s.Ada().Character(ada)).EquipItem(ItemIdentifier(s.Sword), 1, true);
    s.Settle();
    EXPECT_EQ(ItemSession::Amount(s.Ben().Character(ada), s.Sword), 1);
    EXPECT_EQ(ItemSession::Amount(s.Server().Character(ada), s.Sword), 0) << "the owner's word adds nothing there";
    EXPECT_TRUE(log.Contains(
        Platform::Log::LogType::Warning,
        "NetworkCharacter: refused RPC_EquipUnequipItem from Player:" + std::to_string(s.Ada().Player().RawEncoded) +
            ": an equip of an item its copy does not hold"));
    EXPECT_EQ(s.Ben().CallNames(ada), std::vector<std::string>{Calls::ItemIdentifierPickup})
        << "the refused equip reached no one";
    EXPECT_EQ(ItemSession::InventoryOf(s.Ben().Character(ada)).GetActiveCharacterItem(1), nullptr);

    s.GiveEverywhere(ada, s.Gun);
    ItemSession::InventoryOf(s.Ada().Character(ada)).UnequipItem(ItemIdentifier(s.Gun), 0);
    s.Settle();
    EXPECT_EQ(ItemSession::InventoryOf(s.Ben().Character(ada)).GetActiveCharacterItem(0), nullptr);
    EXPECT_EQ(ItemSession::InventoryOf(s.Server().Character(ada)).GetActiveCharacterItem(0), nullptr);
    ItemSession::InventoryOf(s.Ada().Character(ada)).EquipItem(ItemIdentifier(s.Gun), 0, true);
    s.Settle();
    EXPECT_NE(ItemSession::InventoryOf(s.Ben().Character(ada)).GetActiveCharacterItem(0), nullptr)
        << "an item the server's copy holds is equipped everywhere";
    EXPECT_TRUE(s.Ada().Heard[ada].empty());
}

TEST(NetworkCharacterItemTests, AnUnequipReachesADeadCharacterAndAnEquipDoesNot) {
    ItemSession s;
    s.Dress = [](GameObject& character) {
        character.AddComponent<AttributeManager>()->AddAttribute("Health", 0, 0, 100);
        character.AddComponent<Health>();
    };
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    s.GiveEverywhere(ada, s.Gun);
    auto& adas = ItemSession::InventoryOf(s.Ada().Character(ada));
    auto& bens = ItemSession::InventoryOf(s.Ben().Character(ada));
    adas.UnequipItem(ItemIdentifier(s.Gun), 0);
    s.Settle();
    EXPECT_EQ(bens.GetActiveCharacterItem(0), nullptr) << "unequipped though dead";
    adas.EquipItem(ItemIdentifier(s.Gun), 0, true);
    s.Settle();
    EXPECT_EQ(s.Ben().CallNames(ada).back(), Calls::EquipUnequipItem);
    EXPECT_EQ(bens.GetActiveCharacterItem(0), nullptr) << "a dead character equips nothing";
}

TEST(NetworkCharacterItemTests, ASettlingPlayerAloneGetsTheOwnersItemsAsAmountsAndItsEquipment) {
    ItemSession s;
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    s.GiveEverywhere(ada, s.Gun);
    // Ben's copy holds more of the sword than Ada does: the catch-up sets it, never adds.
    ItemSession::InventoryOf(s.Ada().Character(ada)).PickupItem(ItemIdentifier(s.Sword), 1, 2, true, false, false);
    ItemSession::InventoryOf(s.Ben().Character(ada)).PickupItem(ItemIdentifier(s.Sword), 1, 5, true, false, false);
    s.ClearHeard();
    s.SpawnSettled(s.Ben().Player(), {3, 0.05f, 0});
    s.Settle();
    EXPECT_EQ(s.Ben().CallNames(ada),
              (std::vector<std::string>{Calls::PickupItemIdentifier, Calls::PickupItemIdentifier,
                                        Calls::PlayerEquipUnEquipItem}));
    EXPECT_TRUE(s.Server().Heard[ada].empty()) << "targeted calls reach their target only";
    EXPECT_EQ(ItemSession::Amount(s.Ben().Character(ada), s.Sword), 2);
    EXPECT_EQ(ItemSession::Amount(s.Ben().Character(ada), s.Gun), 1);
    EXPECT_NE(ItemSession::InventoryOf(s.Ben().Character(ada)).GetActiveCharacterItem(0), nullptr);
}

TEST(NetworkCharacterItemTests, AGroupsModulesRunByTheirMaskBitIdAnd31) {
    ItemSession s;
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    s.GiveEverywhere(ada, s.Gun);
    struct Case {
        std::int32_t Mask;
        std::vector<int> Runs;  // of the modules 0, 1 and 33 on Ben's copy
    };
    for (const Case& test : {Case{0, {0, 0, 0}}, Case{1, {1, 0, 0}}, Case{2, {0, 1, 1}}}) {
        SCOPED_TRACE(test.Mask);
        ShootableAction& gun = s.GunOf(s.Ada().Character(ada));
        auto stream = ItemObjectPool::Current().Get<ShootableUseDataStream>();
        stream->FireData->FireDirection = {0, 0, 1};
        s.Ada().Network(ada).InvokeShootableFireEffectModules(gun, gun.FireEffectsModuleGroup, test.Mask, *stream);
        s.Settle();
        auto& group = s.GunOf(s.Ben().Character(ada)).FireEffectsModuleGroup;
        std::vector<int> runs;
        for (int i = 0; i < 3; ++i) {
            auto& module = dynamic_cast<CountingFireEffect&>(*group.GetModule(i));
            runs.push_back(module.Runs);
            module.Runs = 0;
        }
        EXPECT_EQ(runs, test.Runs);
    }
}

// An impact as Ada's copy would send it: from her muzzle, on the wall.
std::vector<std::uint8_t> Impact(std::uint32_t character, Vector3 point, Vector3 direction,
                                 NetworkEntitySlotId collider = NetworkEntitySlotId::FromObjectId(77)) {
    return CallArguments()
        .Int(0)
        .Int(0)
        .Int(7)
        .Int(1)
        .Slot(NetworkEntitySlotId::FromObjectId(55))
        .Slot(NetworkEntitySlotId::FromNetworkId(character))
        .Slot(NetworkEntitySlotId::FromObjectId(55))
        .Slot(NetworkEntitySlotId::FromObjectId(77))
        .Slot(collider)
        .Vector(point)
        .Vector(direction)
        .Float(1)
        .Take();
}

TEST(NetworkCharacterItemTests, AnImpactIsRebuiltByACastOf3UnitsBeforeThePointElseOf10FromTheCollider) {
    ItemSession s;
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    s.GiveEverywhere(ada, s.Gun);
    struct Case {
        const char* What;
        Vector3 Point, Direction;
        NetworkEntitySlotId Collider;
        bool Hits;
    };
    const NetworkEntitySlotId wall = NetworkEntitySlotId::FromObjectId(77);
    const std::vector<Case> cases = {
        {"the surface 1.9 units beyond the point", {0, 1, 4}, {0, 0, 2}, wall, true},
        {"3.4 units beyond: the second cast", {0, 1, 2.5f}, {0, 0, 1}, wall, true},
        {"a collider id gone: the impact object's", {0, 1, 4}, {0, 0, 1}, NetworkEntitySlotId::FromObjectId(999), true},
        {"no direction", {0, 1, 4}, {0, 0, 0}, wall, false},
        {"beside the wall, away from it", {3, 1, 4}, {1, 0, 0}, wall, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        auto& impact = dynamic_cast<RecordingImpact&>(*s.GunOf(s.Ben().Character(ada)).ImpactModuleGroup.GetModule(0));
        impact.Points.clear();
        s.Ada().Runner().Rpc(*s.Ada().Runner().FindObject(ada), Calls::InvokeShootableImpactModules,
                             Impact(ada, test.Point, test.Direction, test.Collider));
        s.Settle();
        ASSERT_EQ(impact.Points.size(), test.Hits ? 1u : 0u);
        if (test.Hits) {
            EXPECT_NEAR(impact.Points[0].z, 5.9f, 1e-3f);
        }
    }
}

TEST(NetworkCharacterItemTests, TheServerRefusesAnImpactInAnotherCharactersNameOrOutOfRange) {
    ItemSession s;
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    const std::uint32_t ben = s.SpawnSettled(s.Ben().Player(), {3, 0.05f, 0});
    s.GiveEverywhere(ada, s.Gun);
    Platform::Testing::ScopedRecordingLogHandler log;
    struct Case {
        const char* What;
        std::vector<std::uint8_t> Args;
        const char* Why;
    };
    const std::vector<Case> cases = {
        {"in Ben's name", Impact(ben, {0, 1, 4}, {0, 0, 1}), "an impact in another character's name"},
        {"across the map", Impact(ada, {0, 1, 400}, {0, 0, 1}), "an impact point beyond"},
        {"of an item Ada's copy does not hold", CallArguments().Int(1).Int(0).Int(2).Int(0).Take(),
         "an action of an item its copy does not hold"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        const char* call =
            test.Args.size() == 16 ? Calls::InvokeMeleeAttackModule : Calls::InvokeShootableImpactModules;
        s.Ada().Runner().Rpc(*s.Ada().Runner().FindObject(ada), call, test.Args);
        s.Settle();
        for (auto& peer : s.Peers) EXPECT_TRUE(peer->Heard[ada].empty());
        EXPECT_TRUE(log.Contains(Platform::Log::LogType::Warning, test.Why));
        s.PastRefusalInterval();
    }
}

TEST(NetworkCharacterItemTests, ACastRunsByItsStateFromTheOriginNamedAndWithoutOneWhenItNamesNothing) {
    ItemSession s;
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    s.GiveEverywhere(ada, s.Staff);
    auto cast = [&](std::int32_t state, NetworkEntitySlotId origin) {
        // Magic groups: 2 begin and end, 3 cast effects.
        s.Ada().Runner().Rpc(*s.Ada().Runner().FindObject(ada), Calls::InvokeMagicCastEffectsModules,
                             CallArguments()
                                 .Int(1)
                                 .Int(0)
                                 .Int(3)
                                 .Int(1)
                                 .Int(state)
                                 .UInt(9)
                                 .Float(0.5f)
                                 .Slot(origin)
                                 .Vector({})
                                 .Vector({})
                                 .Vector({0, 0, 1})
                                 .Vector({0, 0, 5})
                                 .Take());
        s.Settle();
    };
    cast(0, NetworkEntitySlotId::FromObjectId(77));
    cast(1, NetworkEntitySlotId::FromObjectId(12345));
    cast(7, NetworkEntitySlotId::Empty());
    cast(2, NetworkEntitySlotId::Empty());
    auto* staff = ItemSession::InventoryOf(s.Ben().Character(ada)).GetActiveCharacterItem(1);
    auto& magic = dynamic_cast<MagicAction&>(*staff->GetAllItemActions().front());
    const auto& steps = dynamic_cast<RecordingCast&>(*magic.CastEffectModuleGroup.GetModule(0)).Steps;
    ASSERT_EQ(steps.size(), 3u) << "state 7 runs nothing";
    EXPECT_EQ(steps[0].first, 0);
    ASSERT_NE(steps[0].second, nullptr);
    EXPECT_EQ(steps[0].second->GetGameObject().GetName(), "Wall");
    EXPECT_EQ(steps[1].first, 1);
    EXPECT_EQ(steps[1].second, nullptr) << "an origin naming nothing leaves the cast's own";
    EXPECT_EQ(steps[2].first, 2);
}

TEST(NetworkCharacterItemTests, APushReachesTheBodysCopiesCappedAndABodyOfNoNetworkedObjectIsNotSent) {
    ItemSession s;
    s.Dress = [](GameObject& character) { character.AddComponent<Platform::Physics::Rigidbody>(); };
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    const std::uint32_t ben = s.SpawnSettled(s.Ben().Player(), {3, 0.05f, 0});
    auto* body = s.Ada().Character(ben).GetComponent<Platform::Physics::Rigidbody>();
    s.Ada().Network(ada).PushRigidbody(*body, {100, 0, 0}, {3, 1, 0});
    s.Settle();
    for (CharacterPeer* peer : {&s.Server(), &s.Ben()}) {
        const auto* pushed = peer->Character(ben).GetComponent<Platform::Physics::Rigidbody>();
        EXPECT_NEAR(pushed->GetVelocity().Magnitude(), s.Settings->MaxPushVelocityChange, 1e-3f);
    }
    auto& loose = s.scene->CreateGameObject("Loose crate");
    auto* looseBody = loose.AddComponent<Platform::Physics::Rigidbody>();
    Platform::Testing::ScopedRecordingLogHandler log;
    s.ClearHeard();
    s.Ada().Network(ada).PushRigidbody(*looseBody, {1, 0, 0}, {0, 0, 0});
    s.Settle();
    EXPECT_TRUE(s.Ben().Heard[ada].empty());
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Error,
                             "Error: The object Loose crate must have a NetworkObject component added."));
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
