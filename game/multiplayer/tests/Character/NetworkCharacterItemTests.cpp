/*
 * Checks that what one copy of a character does with its items is sent as exact bytes, passed on
 * or refused by the server, and replayed on the other copies. ItemSession adds item definitions, a
 * marked muzzle and a marked wall to the shared session; its items carry modules that count or
 * record their runs, so a replay can be seen. Tests spawn a settled character, give items to its
 * copies, act through the owner's network character or send a raw call, run frames, then read what
 * each peer heard and what its copy shows. All peers live in one process and share the item
 * registry and the physics world, while each has its own copies of the characters.
 */
#include <cmath>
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
#include "Platform/Physics/Collider.h"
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
// Generic over the module kind, so that the same recorder serves shootable, melee and magic
// impacts.
template <class Kind>
class RecordingImpactOf final : public Kind {
public:
    void OnImpact(ImpactCallbackContext& context) override {
        // The point comes from the hit that the receiving copy's own cast found, not from the
        // position in the call, so it shows whether the cast met the wall.
        Points.push_back(context.Collision->Hit.point);
        Sources.push_back(context.Collision->SourceItemAction);
    }
    std::vector<Vector3> Points;
    // The item action each impact's collision names as its source.
    std::vector<CharacterItemAction*> Sources;
};
using RecordingImpact = RecordingImpactOf<ShootableImpactModule>;

// A swing, a swing's effect and a throw's effect that count their runs (a counted swing
// looks for no hits).
class CountingAttack final : public MeleeAttackModule {
public:
    void AttackStart(MeleeUseDataStream&) override { ++Runs; }
    int Runs = 0;
};
class CountingAttackEffect final : public MeleeAttackEffectModule {
public:
    void StartEffects() override { ++Runs; }
    int Runs = 0;
};
class CountingThrowEffect final : public ThrowableThrowEffectModule {
public:
    void InvokeEffect(ThrowableUseDataStream&) override { ++Runs; }
    int Runs = 0;
};

// A cast effect that keeps the origin and state of each cast step.
class RecordingCast final : public MagicCastEffectModule {
public:
    void StartCast(MagicUseDataStream& data) override { Steps.push_back({0, data.CastData->CastOrigin}); }
    void OnCastUpdate(MagicUseDataStream& data) override { Steps.push_back({1, data.CastData->CastOrigin}); }
    void StopCast() override { Steps.push_back({2, nullptr}); }
    std::vector<std::pair<int, Platform::Engine::Transform*>> Steps;
};

// Ben's and Ada's characters carry a gun (slot 0: rounds, fire effects 0, 1 and 33, one
// impact module) and a sword (slot 1: a swing, its effect and an impact), each copy a
// muzzle marked 55; a thin wall marked 77 stands 6 units ahead, its face at z = 5.9.
class ItemSession : public NetCharacterSession {
public:
    // The base constructor has the peers connected before this body runs, but it spawns no
    // character, so the definitions and Dress are in place before the first copy is made.
    ItemSession(Platform::Net::GameMode mode = Platform::Net::GameMode::Server) : NetCharacterSession(mode) {
        Rounds = Definition("Rounds", -1, nullptr, RoundsItemId);
        Gun = Definition(
            "Gun", 0,
            [rounds = Rounds](CharacterItem& item) {
                // The lambda builds a fresh action with its own modules each time it is called, so
                // run counts belong to one copy. It holds the rounds' definition by value and so
                // keeps it alive.
                auto& action = item.AddItemAction<ShootableAction>();
                action.AmmoModuleGroup.AddModule<ShootableAmmoModule>().AmmoDefinition = rounds;
                // 33 and 1 share a mask bit, since 33 & 31 is 1; this is what lets the mask tests
                // tell a bit from an id.
                for (int id : {0, 1, 33}) action.FireEffectsModuleGroup.AddModule<CountingFireEffect>().ID = id;
                action.ImpactModuleGroup.AddModule<RecordingImpact>();
                action.ReloaderModuleGroup.AddModule<ShootableReloaderModule>();
                action.EffectsModuleGroup.AddModule<GenericItemEffectModule>();
                action.AttributeModifierModuleGroup.AddModule<AttributeModifierToggleModule>();
            },
            GunItemId);
        // No fixed id is passed for the sword or the staff, so their ItemId is zero when
        // registered; the byte comparisons below do not contain either.
        Sword = Definition("Sword", 1, [](CharacterItem& item) {
            auto& action = item.AddItemAction<MeleeAction>();
            action.AttackModuleGroup.AddModule<CountingAttack>();
            action.AttackEffectModuleGroup.AddModule<CountingAttackEffect>();
            action.ImpactModuleGroup.AddModule<RecordingImpactOf<MeleeImpactModule>>();
        });
        Staff = Definition("Staff", 1, [](CharacterItem& item) {
            item.AddItemAction<MagicAction>().CastEffectModuleGroup.AddModule<RecordingCast>();
        });
        // Runs for each copy before its network character is added. Tests that assign their own
        // Dress replace this one, and must call it themselves if they need the muzzle.
        Dress = [this](GameObject& character) {
            auto& muzzle = scene->CreateGameObject("Muzzle");
            muzzle.GetTransform().SetParent(&character.GetTransform());
            muzzle.AddComponent<ObjectIdentifier>()->ID = 55;
            (void)this;
        };
        GameObject& wall = scene->CreateGameObject("Wall");
        Wall = &wall;
        // Centred at z = 6 and 0.2 thick, the wall has its near face at 6 - 0.1 = 5.9; it spans x
        // from -2 to 2 and y from 0 to 2.
        wall.GetTransform().SetPosition({0, 1, 6});
        wall.AddComponent<Platform::Physics::BoxCollider>()->SetSize({4, 2, 0.2f});
        wall.AddComponent<ObjectIdentifier>()->ID = 77;
        // Brings the wall's new position into the physics world, so that casts find it there.
        Physics->SyncTransforms();
    }
    // The gun's id, as content would fix it.
    static constexpr std::uint32_t GunItemId = 0x0A0B0C0D;
    static constexpr std::uint32_t RoundsItemId = 0x00C0FFEE;
    // Registers the definition in the registry that all peers of this process use, which is how an
    // item named by id in a call can be found again. Slot -1 is used for the rounds, which are
    // held but not placed in a slot.
    std::shared_ptr<ItemDefinition> Definition(std::string id, int slot, std::function<void(CharacterItem&)> build,
                                               std::uint32_t itemId = 0) {
        auto definition = std::make_shared<ItemDefinition>();
        definition->ItemId = itemId;
        definition->Id = id;
        // The name takes the string by move, so Id has to be copied from it first.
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
        // Each copy is served directly, because a pickup by the owner alone would leave the
        // server's copy without the item, and the server then refuses the item's calls.
        for (auto& peer : Peers) {
            auto& inventory = InventoryOf(peer->Character(id));
            inventory.PickupItem(ItemIdentifier(definition), definition->SlotId, 1, true, true, false);
        }
        Settle();
        // Whatever the gifts made the peers send is dropped, so a test counts only its own calls.
        ClearHeard();
    }
    // Looks the gun up by its identifier, so it is found whether or not it is equipped. The cast
    // to a reference throws if the item's first action is of another kind.
    ShootableAction& GunOf(GameObject& character) {
        return dynamic_cast<ShootableAction&>(
            *InventoryOf(character).GetCharacterItem(ItemIdentifier(Gun), 0)->GetAllItemActions().front());
    }
    template <class A>
    static A& ActionIn(GameObject& character, int slot) {
        return dynamic_cast<A&>(*InventoryOf(character).GetActiveCharacterItem(slot)->GetAllItemActions().front());
    }
    std::shared_ptr<ItemDefinition> Rounds, Gun, Sword, Staff;
    GameObject* Wall = nullptr;
};

// Two digits a byte, high half first and in byte order, so that a buffer can be compared with text
// written out by hand.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        const char* digits = "0123456789abcdef";
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// The little-endian hex of a number the session chose (an object id).
std::string LittleEndian(std::uint32_t value) {
    // Each cast keeps the lowest byte of the shifted value: 0x0A0B0C0D becomes 0d0c0b0a.
    return Hex({static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)});
}

// Ada's copy holds the gun (slot 0), then also the sword (1), a grenade (2) and a wand (3);
// each row is one operation of her copy, the calls it sends with their exact arguments, and
// what every copy that heard them shows after replaying them. Calls 2, 3 and 5 go to Ben
// alone; every other call reaches the server's copy too.
TEST(NetworkCharacterItemTests, EachItemCallCarriesItsExactBytesToTheOthers) {
    ItemSession s;
    // The capture copies the session's own Dress before the assignment replaces it, so the muzzle
    // is still added. Four slots are needed for the grenade in slot 2 and the wand in slot 3, and
    // the body for the push row.
    s.Dress = [muzzle = s.Dress](GameObject& character) {
        muzzle(character);
        ItemSession::InventoryOf(character).SlotCount = 4;
        character.AddComponent<Platform::Physics::Rigidbody>();
    };
    // Dropping the gun then yields no object, so the row that removes one with a drop leaves
    // nothing lying in the scene.
    s.Gun->DropObject = [](GameObject&) -> GameObject* { return nullptr; };
    auto grenade = s.Definition("Grenade", 2, [](CharacterItem& item) {
        auto& action = item.AddItemAction<ThrowableAction>();
        action.ThrowEffectModuleGroup.AddModule<CountingThrowEffect>();
        action.ObjectSpawnModuleGroup.AddModule<ThrowableObjectSpawnModule>();
    });
    auto wand = s.Definition("Wand", 3, [](CharacterItem& item) {
        auto& action = item.AddItemAction<MagicAction>();
        action.BeginEndModuleGroup.AddModule<MagicStartStopModule>();
        action.CastEffectModuleGroup.AddModule<MagicCastEffectModule>();
        action.ImpactModuleGroup.AddModule<RecordingImpactOf<MagicImpactModule>>();
    });
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    s.GiveEverywhere(ada, s.Gun);
    GameObject& adas = s.Ada().Character(ada);
    NetworkCharacter& network = s.Ada().Network(ada);
    ShootableAction& gun = s.GunOf(adas);
    auto& reloader = *gun.ReloaderModuleGroup.GetModule(0);
    // Ada holds 30 rounds and 12 in the gun; Ben's copy more of both, and the gun three times.
    ItemSession::InventoryOf(adas).PickupItem(ItemIdentifier(s.Rounds), -1, 30, true, false, false, false);
    gun.AmmoModuleGroup.GetModule(0)->RemainingCount = 12;
    // Ben's copy is made to differ on purpose: 40 rounds against 30, three guns against one, 3 in
    // the gun against 12. Only a sync that sets the amounts can bring it to Ada's numbers; one
    // that added would give 70 rounds.
    GameObject& bens = s.Ben().Character(ada);
    ItemSession::InventoryOf(bens).PickupItem(ItemIdentifier(s.Rounds), -1, 40, true, false, false, false);
    ItemSession::InventoryOf(bens).PickupItem(ItemIdentifier(s.Gun), 0, 2, true, false, false);
    s.GunOf(bens).AmmoModuleGroup.GetModule(0)->RemainingCount = 3;
    s.Settle();

    // Takes a stream from the pool and fires from (1, 2, 3) along +z. The dry shot runs group 6
    // with mask 1, the live one group 5 with mask 3.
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
    // A hit of Ada's muzzle on the wall at (0, 1, 5) along +z, of strength 2.
    auto hit = [&](ImpactCallbackContext& context) {
        ImpactCollisionData& collision = *context.Collision;
        collision.SourceID = 55;
        collision.SourceCharacterLocomotion = adas.GetComponent<CharacterLocomotion>();
        // The muzzle is the child that carries the identifier, so the source object is named by 55
        // on the wire.
        collision.SourceGameObject = &adas.GetComponentInChildren<ObjectIdentifier>()->GetGameObject();
        collision.ImpactGameObject = s.Wall;
        collision.ImpactCollider = s.Wall->GetComponent<Platform::Physics::Collider>();
        collision.ImpactPosition = {0, 1, 5};
        collision.ImpactDirection = {0, 0, 1};
        collision.ImpactStrength = 2;
    };
    // Once, on the wall's face, with the copy's own action as the collision's source.
    auto rebuiltOnTheWall = [](const auto& module, CharacterItemAction& action) {
        // One point only, because a second would mean the impact ran twice. The source is compared
        // by address: with all peers in one process, Ada's pointer would otherwise pass for the
        // copy's own.
        return module.Points.size() == 1 && std::abs(module.Points[0].z - 5.9f) < 1e-3f &&
               module.Sources == std::vector<CharacterItemAction*>{&action};
    };
    auto melee = [](GameObject& c) -> MeleeAction& { return ItemSession::ActionIn<MeleeAction>(c, 1); };
    auto throwable = [](GameObject& c) -> ThrowableAction& { return ItemSession::ActionIn<ThrowableAction>(c, 2); };
    auto magic = [](GameObject& c) -> MagicAction& { return ItemSession::ActionIn<MagicAction>(c, 3); };

    struct Sent {
        const char* Call;
        std::string Bytes;
    };
    // One row: what Ada's copy does, the calls expected in order, and a check of the copies that
    // heard them. Operation may change Ben's copy first, to give the call something to undo.
    struct Case {
        std::function<void()> Operation;
        std::vector<Sent> Heard;
        // What a copy that heard the calls shows; none: the bytes are what counts.
        std::function<bool(GameObject&)> Shown;
    };
    const std::string gunId = "0d0c0b0a", zero = "00000000", one = "01000000", none = "ffffffff";
    const std::string address = zero + zero;  // slot 0, action 0
    const std::string adaId = LittleEndian(ada);
    // The five slot ids, position, direction and strength of the hit above.
    const std::string impact = zero + "37000000" + none + adaId + zero + none + zero + "37000000" + none + zero +
                               "4d000000" + none + zero + "4d000000" + none + zero + "0000803f" + "0000a040" + zero +
                               zero + "0000803f" + "00000040";
    // The order of rows matters. The sync brings Ben's copy to Ada's amounts before the equip row
    // restores its gun; the pickup of two comes before the removal of one, so the gun stays held;
    // and the reload is started before it is completed, which is what the IsReloading checks rely
    // on.
    const std::vector<Case> withTheGun = {
        {[&] { network.LoadDefaultLoadout(); }, {{Calls::LoadDefaultLoadout, ""}}, nullptr},
        {[&] { network.SyncItemIdentifiersToPlayer(s.Ben().Player()); },
         {{Calls::PickupItemIdentifier, gunId + one},
          {Calls::PickupUsableItemAction, "eeffc000" + zero + zero + "02000000" + zero + "1e000000" + "0c000000"}},
         [&](GameObject& c) {
             return ItemSession::Amount(c, s.Gun) == 1 && ItemSession::Amount(c, s.Rounds) == 30 &&
                    s.GunOf(c).AmmoModuleGroup.GetModule(0)->RemainingCount == 12;
         }},
        {[&] {
             // Ben's gun is put away first, so that its being active afterwards can only come from
             // the call.
             ItemSession::InventoryOf(bens).UnequipItem(ItemIdentifier(s.Gun), 0);
             network.SyncCharacterEquipmentToPlayer(s.Ben().Player());
         },
         {{Calls::PlayerEquipUnEquipItem, gunId + zero + one}},
         [](GameObject& c) { return ItemSession::InventoryOf(c).GetActiveCharacterItem(0) != nullptr; }},
        {[&] { network.EquipUnequipItem(ItemSession::GunItemId, 0, true); },
         {{Calls::EquipUnequipItem, gunId + zero + one}},
         nullptr},
        {[&] { network.ItemIdentifierPickup(ItemSession::GunItemId, 0, 2, true, false); },
         {{Calls::ItemIdentifierPickup, gunId + zero + "02000000" + one + zero}},
         nullptr},
        {[&] { network.RemoveItemIdentifierAmount(ItemSession::GunItemId, 0, 1, false, false, true); },
         {{Calls::RemoveItemIdentifierAmount, gunId + zero + one + zero + zero + one}},
         nullptr},
        {[&] { fire(false); },
         {{Calls::InvokeShootableFireEffectModules,
           address + "05000000" + "03000000" + "0000803f" + "00000040" + "00004040" + zero + zero + "0000803f"}},
         [&](GameObject& c) {
             // Mask 3 selects ids 0 and 1, and 33 by its bit 1.
             auto& group = s.GunOf(c).FireEffectsModuleGroup;
             // Expecting exactly one run works because this is the only row that fires these
             // modules. A module matched by id alone would leave 33 at zero, as the mask 3 has
             // only bits 0 and 1.
             for (int i = 0; i < 3; ++i) {
                 if (dynamic_cast<CountingFireEffect&>(*group.GetModule(i)).Runs != 1) return false;
             }
             return true;
         }},
        {[&] { fire(true); },
         {{Calls::InvokeShootableDryFireEffectModules,
           address + "06000000" + one + "0000803f" + "00000040" + "00004040" + zero + zero + "0000803f"}},
         nullptr},
        {[&] {
             auto context = ItemObjectPool::Current().Get<ShootableImpactCallbackContext>();
             hit(*context);
             network.InvokeShootableImpactModules(gun, gun.ImpactModuleGroup, 1, *context);
         },
         {{Calls::InvokeShootableImpactModules, address + "07000000" + one + impact}},
         [&](GameObject& c) {
             auto& module = dynamic_cast<RecordingImpact&>(*s.GunOf(c).ImpactModuleGroup.GetModule(0));
             return rebuiltOnTheWall(module, s.GunOf(c));
         }},
        {[&] { network.StartItemReload(reloader); },
         {{Calls::StartItemReload, address + "04000000" + zero}},
         [&](GameObject& c) { return s.GunOf(c).ReloaderModuleGroup.GetModule(0)->IsReloading(); }},
        {[&] { network.ReloadItem(reloader, true); },
         {{Calls::ReloadItem, address + "04000000" + zero + one}},
         nullptr},
        {[&] { network.ItemReloadComplete(reloader, true, false); },
         {{Calls::ItemReloadComplete, address + "04000000" + zero + one + zero}},
         [&](GameObject& c) { return !s.GunOf(c).ReloaderModuleGroup.GetModule(0)->IsReloading(); }},
        {[&] { network.InvokeGenericEffectModule(*gun.EffectsModuleGroup.GetModule(0)); },
         {{Calls::InvokeGenericEffectModule, address + zero + zero}},
         nullptr},
        {[&] { network.InvokeUseAttributeModifierToggleModule(*gun.AttributeModifierModuleGroup.GetModule(0), true); },
         {{Calls::InvokeUseAttributeModifierToggleModule, address + one + zero + one}},
         [&](GameObject& c) { return s.GunOf(c).AttributeModifierModuleGroup.GetModule(0)->IsOn(); }},
        {[&] {
             // The body belongs to Ada's own object and is named by its network id, followed by
             // the force (1, 0, 0) and the point (0, 1, 0). The check reads x alone, the direction
             // of the push.
             network.PushRigidbody(*adas.GetComponent<Platform::Physics::Rigidbody>(), {1, 0, 0}, {0, 1, 0});
         },
         {{Calls::PushRigidbody, adaId + "0000803f" + zero + zero + zero + "0000803f" + zero}},
         [](GameObject& c) {
             return std::abs(c.GetComponent<Platform::Physics::Rigidbody>()->GetVelocity().x - 1) < 1e-3f;
         }},
    };
    // Slots 1 to 3: the sword's groups 2 swing, 3 swing effects, 4 impact; the grenade's 2
    // throw effects, 3 held object; the wand's 2 begin and end, 3 cast effects, 4 impact.
    const std::string sword = one + zero, grenadeSlot = "02000000" + zero, wandSlot = "03000000" + zero;
    // Rows of the second round, run once each copy holds all four items. The removal of all items
    // has to stay last, as each other row needs its item in the active slot.
    const std::vector<Case> withEveryKind = {
        {[&] {
             auto stream = ItemObjectPool::Current().Get<MeleeUseDataStream>();
             network.InvokeMeleeAttackModule(*melee(adas).AttackModuleGroup.GetModule(0), *stream);
         },
         {{Calls::InvokeMeleeAttackModule, sword + "02000000" + zero}},
         [&](GameObject& c) {
             return dynamic_cast<CountingAttack&>(*melee(c).AttackModuleGroup.GetModule(0)).Runs == 1;
         }},
        {[&] {
             auto stream = ItemObjectPool::Current().Get<MeleeUseDataStream>();
             network.InvokeMeleeAttackEffectModule(*melee(adas).AttackEffectModuleGroup.GetModule(0), *stream);
         },
         {{Calls::InvokeMeleeAttackEffectModules, sword + "03000000" + zero}},
         [&](GameObject& c) {
             return dynamic_cast<CountingAttackEffect&>(*melee(c).AttackEffectModuleGroup.GetModule(0)).Runs == 1;
         }},
        {[&] {
             auto context = ItemObjectPool::Current().Get<MeleeImpactCallbackContext>();
             hit(*context);
             network.InvokeMeleeImpactModules(melee(adas), melee(adas).ImpactModuleGroup, 1, *context);
         },
         {{Calls::InvokeMeleeImpactModules, sword + "04000000" + one + impact}},
         [&](GameObject& c) {
             return rebuiltOnTheWall(
                 dynamic_cast<RecordingImpactOf<MeleeImpactModule>&>(*melee(c).ImpactModuleGroup.GetModule(0)),
                 melee(c));
         }},
        {[&] {
             auto stream = ItemObjectPool::Current().Get<ThrowableUseDataStream>();
             network.InvokeThrowableEffectModules(throwable(adas), throwable(adas).ThrowEffectModuleGroup, 1, *stream);
         },
         {{Calls::InvokeThrowableEffectModules, grenadeSlot + "02000000" + one}},
         [&](GameObject& c) {
             return dynamic_cast<CountingThrowEffect&>(*throwable(c).ThrowEffectModuleGroup.GetModule(0)).Runs == 1;
         }},
        {[&] {
             // The module is named by its group and id, and the last word is the flag: zero hides
             // the held object, which the copies then show.
             network.EnableThrowableObjectMeshRenderers(*throwable(adas).ObjectSpawnModuleGroup.GetModule(0), false);
         },
         {{Calls::EnableThrowableObjectMeshRenderers, grenadeSlot + "03000000" + zero + zero}},
         [&](GameObject& c) { return !throwable(c).ObjectSpawnModuleGroup.GetModule(0)->AreMeshRenderersEnabled(); }},
        {[&] {
             auto stream = ItemObjectPool::Current().Get<MagicUseDataStream>();
             network.InvokeMagicBeginEndModules(magic(adas), magic(adas).BeginEndModuleGroup, 1, true, *stream);
         },
         {{Calls::InvokeMagicBeginEndModules, wandSlot + "02000000" + one + one}},
         [&](GameObject& c) { return magic(c).BeginEndModuleGroup.GetModule(0)->IsStarted(); }},
        {[&] {
             // Each field has its own place in the bytes: state 0 for the start, cast 9, time 0.5
             // (0000003f), the wall as origin, then position, normal, direction and target. The
             // normal's -1 is 000080bf, which tells it from the direction.
             auto stream = ItemObjectPool::Current().Get<MagicUseDataStream>();
             MagicCastData& cast = *stream->CastData;
             cast.CastID = 9;
             cast.StartCastTime = 0.5f;
             cast.CastOrigin = &s.Wall->GetTransform();
             cast.CastPosition = {0, 1, 5};
             cast.CastNormal = {0, 0, -1};
             cast.Direction = {0, 0, 1};
             cast.CastTargetPosition = {0, 1, 5};
             network.InvokeMagicCastEffectsModules(magic(adas), magic(adas).CastEffectModuleGroup, 1,
                                                   CastEffectState::Start, *stream);
         },
         {{Calls::InvokeMagicCastEffectsModules,
           wandSlot + "03000000" + one + zero + "09000000" + "0000003f" + zero + "4d000000" + none + zero + "0000803f" +
               "0000a040" + zero + zero + "000080bf" + zero + zero + "0000803f" + zero + "0000803f" + "0000a040"}},
         [&](GameObject& c) { return magic(c).CastEffectModuleGroup.GetModule(0)->IsCasting(); }},
        {[&] {
             auto context = ItemObjectPool::Current().Get<ImpactCallbackContext>();
             hit(*context);
             // Magic impacts travel with the plain impact context, while shootable and melee ones
             // use a context of their own; the bytes after the group and mask are the same.
             network.InvokeMagicImpactModules(magic(adas), magic(adas).ImpactModuleGroup, 1, *context);
         },
         {{Calls::InvokeMagicImpactModules, wandSlot + "04000000" + one + impact}},
         [&](GameObject& c) {
             return rebuiltOnTheWall(
                 dynamic_cast<RecordingImpactOf<MagicImpactModule>&>(*magic(c).ImpactModuleGroup.GetModule(0)),
                 magic(c));
         }},
        {[&] { network.RemoveAllItems(); }, {{Calls::RemoveAllItems, ""}}, nullptr},
    };
    // Runs the rows one by one, clearing what was heard before each. The trace names the row by
    // its first call, so a failure can be told from its neighbours.
    auto run = [&](const std::vector<Case>& cases) {
        for (const Case& test : cases) {
            SCOPED_TRACE(test.Heard.front().Call);
            s.ClearHeard();
            test.Operation();
            s.Settle();
            std::vector<std::string> names;
            for (const Sent& sent : test.Heard) names.push_back(sent.Call);
            const std::string first = names.front();
            // The sync calls go to one player, so the server passes them on without its own copy
            // hearing them. Looking at the first call is enough, because a row's calls are either
            // all targeted or all sent to everyone.
            const bool targeted = first == Calls::PickupItemIdentifier || first == Calls::PlayerEquipUnEquipItem;
            EXPECT_TRUE(s.Ada().Heard[ada].empty()) << "never on its sender";
            EXPECT_EQ(s.Server().CallNames(ada), targeted ? std::vector<std::string>{} : names);
            // Fatal, because the loop below reads Ben's calls by index and would run past the end
            // of a shorter list. It leaves this round, not the test.
            ASSERT_EQ(s.Ben().CallNames(ada), names);
            for (std::size_t i = 0; i < names.size(); ++i) {
                EXPECT_EQ(Hex(s.Ben().Heard[ada][i].Args), test.Heard[i].Bytes);
            }
            if (!test.Shown) continue;
            // Ben's copy is checked for each row that has a check; the server's only where the
            // call reached it.
            EXPECT_TRUE(test.Shown(bens));
            if (!targeted) {
                EXPECT_TRUE(test.Shown(s.Server().Character(ada)));
            }
        }
    };
    run(withTheGun);
    // These wait until the gun's rows are done: with more items in the inventory the sync row
    // would send more calls than the two it lists.
    for (const auto& definition : {s.Sword, grenade, wand}) s.GiveEverywhere(ada, definition);
    run(withEveryKind);
}

TEST(NetworkCharacterItemTests, AHostsOwnCharacterTellsTheClientsOfItsPickupsAndItemActions) {
    ItemSession s(Platform::Net::GameMode::Host);
    const std::uint32_t host = s.SpawnSettled(s.Server().Player());
    s.GiveEverywhere(host, s.Gun);
    // Given to the host's copy alone, so that the clients can learn of the sword only from the
    // call.
    ItemSession::InventoryOf(s.Server().Character(host)).PickupItem(ItemIdentifier(s.Sword), 1, 1, true, false);
    ShootableAction& gun = s.GunOf(s.Server().Character(host));
    s.Server().Network(host).StartItemReload(*gun.ReloaderModuleGroup.GetModule(0));
    s.Settle();
    // The pickup has to be heard before the reload, in the order the host did them. The host needs
    // no one's approval, so Ada's copy also gains the sword.
    EXPECT_EQ(s.Ada().CallNames(host), (std::vector<std::string>{Calls::ItemIdentifierPickup, Calls::StartItemReload}));
    EXPECT_EQ(ItemSession::Amount(s.Ada().Character(host), s.Sword), 1);
}

TEST(NetworkCharacterItemTests, PickupsAndEquipsReachTheOthersButTheServersCopyHoldsOnlyWhatItSawCome) {
    ItemSession s;
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    Platform::Testing::ScopedRecordingLogHandler log;
    // Only Ada's copy gets the sword. The pickup is passed on to Ben, yet the server's copy does
    // not add the item, and this is why the equip that follows is refused.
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
    // Ben's copy holds the sword but keeps it unequipped, since the equip stopped at the server.
    EXPECT_EQ(ItemSession::InventoryOf(s.Ben().Character(ada)).GetActiveCharacterItem(1), nullptr);

    // The gun is on the server's copy as well, so both the unequip and the later equip pass. This
    // is the counterpart of the sword above.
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
    // A Health attribute at zero makes each copy dead from the start. The muzzle is not added
    // here, as no impact is sent.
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
    // The server passes the equip on and Ben's copy hears it; it is the replay on the dead
    // character that does nothing.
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
    // Ben's own character settling is what makes Ada's copy send him her items. SpawnSettled
    // clears what was heard once all copies have settled, so the calls compared below are those
    // that arrive in the frames after it.
    s.SpawnSettled(s.Ben().Player(), {3, 0.05f, 0});
    s.Settle();
    // One pickup for each of the two items, then a single equip, since only the gun is equipped.
    EXPECT_EQ(s.Ben().CallNames(ada),
              (std::vector<std::string>{Calls::PickupItemIdentifier, Calls::PickupItemIdentifier,
                                        Calls::PlayerEquipUnEquipItem}));
    EXPECT_TRUE(s.Server().Heard[ada].empty()) << "targeted calls reach their target only";
    // Set to Ada's 2; adding to Ben's 5 would give 7.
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
    // Mask 0 runs nothing, mask 1 (bit 0) runs module 0, and mask 2 (bit 1) runs both 1 and 33,
    // because 33 & 31 is 1.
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
            // Set back to zero so that the next row counts its own runs; the same modules serve
            // all three.
            module.Runs = 0;
        }
        EXPECT_EQ(runs, test.Runs);
    }
}

// An impact as Ada's copy would send it: from her muzzle, on the wall.
std::vector<std::uint8_t> Impact(std::uint32_t character, Vector3 point, Vector3 direction,
                                 NetworkEntitySlotId collider = NetworkEntitySlotId::FromObjectId(77)) {
    // The order is part of the format: slot, action, group 7 (the gun's impacts), mask, source id,
    // source character, source object, impact object, collider, point, direction and strength. It
    // is the order the byte table of the first test spells out.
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
    // The wall's face is at 5.9, so a point at z = 4 is 1.9 units short of it and the first cast
    // reaches it. From 2.5 it is 3.4 units, more than the first cast's reach, and only the longer
    // one aimed by the collider hits. A direction of length 2 does as well as one of length 1, a
    // zero one gives no cast, and x = 3 lies outside the wall's half width of 2.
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
        // Ben's module outlives the rows, so earlier points are dropped before each.
        impact.Points.clear();
        // Sent raw rather than through the gun, so that a row can name a collider that does not
        // exist or give no direction.
        s.Ada().Runner().Rpc(*s.Ada().Runner().FindObject(ada), Calls::InvokeShootableImpactModules,
                             Impact(ada, test.Point, test.Direction, test.Collider));
        s.Settle();
        // Fatal, because the point is read by index next. A call without a hit must not run the
        // module at all.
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
    // Each row breaks one rule. The first names Ben's character as the source in a call on Ada's
    // object, the second puts the point at z = 400, and the third uses slot 1, where no copy was
    // given an item.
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
        // The server's copy is included: a refused call is stopped before the object's components
        // there hear it, and so is not passed on either.
        for (auto& peer : s.Peers) EXPECT_TRUE(peer->Heard[ada].empty());
        EXPECT_TRUE(log.Contains(Platform::Log::LogType::Warning, test.Why));
        // Refusals of a kind are logged once per 0.2 seconds, so without these twelve frames the
        // next row's warning could be held back.
        s.PastRefusalInterval();
    }
}

TEST(NetworkCharacterItemTests, ACastRunsByItsStateFromTheOriginNamedAndWithoutOneWhenItNamesNothing) {
    ItemSession s;
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    s.GiveEverywhere(ada, s.Staff);
    // Sends a cast on the staff in slot 1 with a chosen state and origin; the other fields stay
    // the same from call to call.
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
    // Start, update, an unknown state and stop, in that order. Object id 12345 belongs to nothing
    // in the scene, and an empty slot id names nothing by design.
    cast(0, NetworkEntitySlotId::FromObjectId(77));
    cast(1, NetworkEntitySlotId::FromObjectId(12345));
    cast(7, NetworkEntitySlotId::Empty());
    cast(2, NetworkEntitySlotId::Empty());
    auto* staff = ItemSession::InventoryOf(s.Ben().Character(ada)).GetActiveCharacterItem(1);
    auto& magic = dynamic_cast<MagicAction&>(*staff->GetAllItemActions().front());
    const auto& steps = dynamic_cast<RecordingCast&>(*magic.CastEffectModuleGroup.GetModule(0)).Steps;
    // Fatal, as the three steps are read by index below. Three of four calls leave a step, so the
    // unknown state is neither run nor taken for a stop.
    ASSERT_EQ(steps.size(), 3u) << "state 7 runs nothing";
    EXPECT_EQ(steps[0].first, 0);
    // Must hold before the name is read through the pointer. The name shows that 77 was resolved
    // to the wall.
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
    // Ada's character does the pushing, so the call travels on her object, while the body is named
    // by Ben's. A force of 100 is far more than a push may change the speed by.
    s.Ada().Network(ada).PushRigidbody(*body, {100, 0, 0}, {3, 1, 0});
    s.Settle();
    for (CharacterPeer* peer : {&s.Server(), &s.Ben()}) {
        const auto* pushed = peer->Character(ben).GetComponent<Platform::Physics::Rigidbody>();
        // Both copies must end at the configured limit itself, so a push that is too strong is cut
        // down to it rather than thrown away.
        EXPECT_NEAR(pushed->GetVelocity().Magnitude(), s.Settings->MaxPushVelocityChange, 1e-3f);
    }
    // The crate has no network object component, so there is no id by which another peer could
    // find it.
    auto& loose = s.scene->CreateGameObject("Loose crate");
    auto* looseBody = loose.AddComponent<Platform::Physics::Rigidbody>();
    Platform::Testing::ScopedRecordingLogHandler log;
    // The first push was heard on Ada's object too, so it is cleared before checking that the
    // second one was not sent.
    s.ClearHeard();
    s.Ada().Network(ada).PushRigidbody(*looseBody, {1, 0, 0}, {0, 0, 0});
    s.Settle();
    EXPECT_TRUE(s.Ben().Heard[ada].empty());
    // The pushing side reports the object by name, so that whoever placed it can find it.
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Error,
                             "Error: The object Loose crate must have a NetworkObject component added."));
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
