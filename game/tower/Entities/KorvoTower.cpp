/*
 * Holds a tower's stack, its pooled groups and rows, and its selection, and turns input from the
 * bus into flag changes and selection messages. The selection has two sides: the Selected flags,
 * found through _flagIndex, and the stored standard id and grade name. OnBlockInput changes the
 * flags first and then lets SelectBlock settle the id, the grade and the messages. Listeners are
 * called from a copy of their map, so one that changes the registrations doesn't disturb the
 * running loop. Groups and rows stay with the tower until Clear disposes of them.
 */
#include "game/tower/Entities/KorvoTower.h"

#include <cstddef>
#include <exception>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "base/collections/ArgumentException.h"
#include "game/tower/Entities/TowerBlock.h"
#include "game/tower/Entities/TowerBlockGroup.h"

namespace Game::Tower {

namespace {

using Game::Input::BlockInputEventArgs;
using Game::Input::BlockInteractionEventType;
using Game::Input::GradeStackInputEventArgs;
using Game::Input::GradeStackInteractionEventType;
using Game::Input::WorldInputEventArgs;
using Game::Input::WorldInputEventType;

// The counter is raised before use and shared by the three listener maps, so one id doesn't occur
// in two of them. With the counter at 4, a status listener gets 5 and a completion listener added
// next gets 6.
template <typename Map, typename Listener>
std::uint64_t AddTo(Map& listeners, std::uint64_t& lastId, Listener listener) {
    listeners[++lastId] = std::move(listener);
    return lastId;
}

}  // namespace

void KorvoTower::OnConstruct() {
    _statusPublisher = Resolver().TryResolve<Platform::Bus::IPublisher<TowerStatusChangedEventArgs>>();
    _blockSelectionPublisher = Resolver().TryResolve<Platform::Bus::IPublisher<BlockSelectionEventArgs>>();
    _gradeSelectionPublisher = Resolver().TryResolve<Platform::Bus::IPublisher<BlockGroupSelectionEventArgs>>();
    _blockInputPublisher = Resolver().TryResolve<Platform::Bus::IPublisher<BlockInputEventArgs>>();
    // Remembers the starting pose, which SetState puts back when the tower becomes ready.
    _transformState.From(GetTransform());
}

// A message type without a subscriber service is left out, and the tower simply doesn't react to
// that input. The handlers capture this, so the returned subscriptions mustn't outlive the tower.
std::vector<Platform::Bus::Subscription> KorvoTower::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (auto blocks = Resolver().TryResolve<Platform::Bus::ISubscriber<BlockInputEventArgs>>()) {
        subscriptions.push_back(blocks->Subscribe([this](const BlockInputEventArgs& args) { OnBlockInput(args); }));
    }
    if (auto world = Resolver().TryResolve<Platform::Bus::ISubscriber<WorldInputEventArgs>>()) {
        subscriptions.push_back(world->Subscribe([this](const WorldInputEventArgs& args) { OnWorldInput(args); }));
    }
    if (auto grades = Resolver().TryResolve<Platform::Bus::ISubscriber<GradeStackInputEventArgs>>()) {
        subscriptions.push_back(
            grades->Subscribe([this](const GradeStackInputEventArgs& args) { OnGradeStackInput(args); }));
    }
    return subscriptions;
}

void KorvoTower::OnDisable() {
    CompositeSubscriberComponent::OnDisable();
    // Back in its pool: the next student to get this tower starts with nothing selected.
    ResetSelection();
}

void KorvoTower::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    _destroyed = true;
}

// Forgets the id and the name silently: no selection message is sent and the flags on the blocks
// aren't touched.
void KorvoTower::ResetSelection() {
    _selectedPlatformStandardId.reset();
    _selectedGradeName.reset();
}

// Compares the stack pointers, not their content, so an equal stack held as a separate object
// doesn't count as shared.
bool KorvoTower::SharesStackWith(const IKorvoTower* other) const {
    return other && other->ActiveStack() == _dataContext;
}

void KorvoTower::OnBlockInput(const BlockInputEventArgs& args) {
    TowerBlock* block = args.Block();
    // The bus brings the input of other towers' blocks too; this tells whether the flags are this
    // tower's to set.
    const bool ownBlock = block && block->Tower() == this;
    switch (args.Type()) {
        case BlockInteractionEventType::LeftClicked: {
            // Read before the flags are cleared, because afterwards a second click would look like
            // a first one. With A selected, a click on B moves the flag to B; another click on B
            // clears it and doesn't set it again.
            const bool wasSelected = ownBlock && Base::Utils::HasFlag(block->State(), BlockState::Selected);
            // A copy: each change of a flag edits the index.
            const std::vector<TowerBlock*> selected = _flagIndex->Selected();
            for (TowerBlock* flagged : selected) flagged->SetFlags(false, false, {BlockState::Selected});
            if (ownBlock && !wasSelected) block->SetFlags(true, false, {BlockState::Selected});

            if (!block) {
                SelectBlock(nullptr, false, true);
            } else if (SharesStackWith(block->Tower())) {
                // The block may stand on another tower that shows the same stack; this tower then
                // follows the selection by id without setting a flag of its own.
                SelectBlock(block, args.TriggerCameraFocus(), true);
            } else if (_selectedPlatformStandardId) {
                // Another tower's block took the selection: this tower's ends with it.
                SelectBlock(nullptr, false, true);
            }
            break;
        }
        case BlockInteractionEventType::Hovered: {
            const std::vector<TowerBlock*> hovered = _flagIndex->Hovered();
            for (TowerBlock* flagged : hovered) {
                // Ends a hover whose leaving wasn't announced. A hover on another tower's block,
                // or on none, clears them all here.
                if (flagged != block) flagged->SetFlags(false, false, {BlockState::Hovered});
            }
            if (ownBlock) block->SetFlags(true, false, {BlockState::Hovered});
            break;
        }
        case BlockInteractionEventType::UnHovered:
            if (ownBlock) block->SetFlags(false, false, {BlockState::Hovered});
            break;
    }
}

// The click goes back over the bus as a click without a block instead of being handled here, so
// OnBlockInput and the other listeners all see the same deselection. Without a selected block
// nothing is sent.
void KorvoTower::OnWorldInput(const WorldInputEventArgs& args) {
    if (args.Type() != WorldInputEventType::LeftClicked || _flagIndex->Selected().empty()) return;
    if (_blockInputPublisher) {
        _blockInputPublisher->Publish(BlockInputEventArgs(BlockInteractionEventType::LeftClicked, nullptr, false));
    }
}

void KorvoTower::OnGradeStackInput(const GradeStackInputEventArgs& args) {
    if (args.Type() != GradeStackInteractionEventType::Clicked || !args.GradeStack()) return;
    // A click on a grade changes the grade selection alone; the selected block keeps its flag and
    // id.
    if (SharesStackWith(args.GradeStack()->Tower())) SelectGrade(args.GradeStack(), true);
}

void KorvoTower::SelectBlock(TowerBlock* newSelectedBlock, bool triggerCameraFocus, bool userInput) {
    std::optional<std::string> id;
    if (newSelectedBlock && newSelectedBlock->DataContext()) id = newSelectedBlock->DataContext()->PlatformStandardId;
    // Choosing the selected id again deselects it. With "A" selected, "A" gives no selection and
    // "B" gives "B", with "A" as the previous id in both cases. A null block has no id and also
    // ends the selection.
    std::optional<std::string> newSelection = id != _selectedPlatformStandardId ? id : std::nullopt;
    // Stored before the blocks are refreshed and the messages sent, so whoever asks the tower
    // meanwhile gets the new selection.
    std::optional<std::string> previous = std::exchange(_selectedPlatformStandardId, newSelection);

    // The blocks that carry a selection show it again (and say so to their listeners).
    const std::vector<TowerBlock*> selected = _flagIndex->Selected();
    for (TowerBlock* block : selected) block->SetState(block->State());

    // A new selection can only come from a block's data, so the block isn't null when its group is
    // read. The grade message goes out before the block message.
    SelectGrade(newSelection ? newSelectedBlock->Group() : nullptr, false);
    if (_blockSelectionPublisher) {
        _blockSelectionPublisher->Publish(
            BlockSelectionEventArgs(std::move(previous), std::move(newSelection), this, triggerCameraFocus, userInput));
    }
}

// Doesn't toggle, unlike SelectBlock: choosing the same grade again keeps it and publishes it as
// both previous and new. A null group clears the name.
void KorvoTower::SelectGrade(TowerBlockGroup* newSelection, bool triggerCameraFocus) {
    std::optional<std::string> name;
    if (newSelection && newSelection->DataContext()) name = newSelection->DataContext()->Name;
    std::optional<std::string> previous = std::exchange(_selectedGradeName, name);
    if (_gradeSelectionPublisher) {
        _gradeSelectionPublisher->Publish(
            BlockGroupSelectionEventArgs(this, std::move(previous), std::move(name), triggerCameraFocus));
    }
}

void KorvoTower::ParentUnderContainer(Platform::Engine::Transform& child) {
    Platform::Engine::Transform* container = TowerBlockGroupsContainer ? TowerBlockGroupsContainer : &GetTransform();
    child.SetParent(container, false);
    // A pooled object may still carry the pose of its last use; resetting it leaves its place to
    // the container alone.
    child.SetLocalPosition({});
    child.SetLocalRotation(Platform::Engine::Quaternion::Identity());
    child.SetLocalScale(Platform::Engine::Vector3::One());
}

// The order of adding is the index on the tower, counted from the bottom, and
// GetAdjacentTowerBlockGroups relies on it. The item is placed before its handle is moved into the
// list.
void KorvoTower::AddTowerBlockGroup(Base::Pools::ExtendedPooledObject<TowerBlockGroup*> group) {
    if (TowerBlockGroup* item = group.Item()) ParentUnderContainer(item->GetTransform());
    _groups.push_back(std::move(group));
}

void KorvoTower::AddRow(Base::Pools::ExtendedPooledObject<TowerRow*> row) {
    if (TowerRow* item = row.Item()) ParentUnderContainer(item->GetTransform());
    _rows.push_back(std::move(row));
}

TowerBlockGroup* KorvoTower::GetTowerBlockGroup(int indexOnTower) const {
    // The negative test has to come before the cast to an unsigned index.
    if (indexOnTower < 0 || indexOnTower >= static_cast<int>(_groups.size())) return nullptr;
    return _groups[static_cast<std::size_t>(indexOnTower)].Item();
}

TowerBlockGroup* KorvoTower::GetTowerBlockGroup(const std::string& gradeName) const {
    if (gradeName.empty()) return nullptr;
    for (const auto& group : _groups) {
        TowerBlockGroup* item = group.Item();
        if (item && item->DataContext() && item->DataContext()->Name == gradeName) return item;
    }
    return nullptr;
}

TowerBlock* KorvoTower::GetBlock(const std::string& platformStandardId) const {
    // An empty id finds nothing, even if a block's standard has an empty id itself.
    if (platformStandardId.empty()) return nullptr;
    for (TowerBlock* block : GetBlocks(false)) {
        if (block->DataContext() && block->DataContext()->PlatformStandardId == platformStandardId) return block;
    }
    return nullptr;
}

// Differs from GetBlock in walking the visible blocks alone: a standard whose block is hidden
// gives null here.
ITowerBlock* KorvoTower::GetFirstVisibleBlock(const std::string& platformStandardId) const {
    if (platformStandardId.empty()) return nullptr;
    for (TowerBlock* block : GetBlocks(true)) {
        if (block->DataContext() && block->DataContext()->PlatformStandardId == platformStandardId) return block;
    }
    return nullptr;
}

std::pair<TowerBlockGroup*, TowerBlockGroup*> KorvoTower::GetAdjacentTowerBlockGroups(
    const TowerBlockGroup* group) const {
    // With three groups, the lowest gives {null, second} and the highest {second, null}. A group
    // that isn't on this tower gives two nulls.
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        if (_groups[i].Item() != group) continue;
        TowerBlockGroup* below = i > 0 ? _groups[i - 1].Item() : nullptr;
        TowerBlockGroup* above = i + 1 < _groups.size() ? _groups[i + 1].Item() : nullptr;
        return {below, above};
    }
    return {nullptr, nullptr};
}

std::vector<TowerRow*> KorvoTower::GetRows() const {
    std::vector<TowerRow*> rows;
    rows.reserve(_rows.size());
    // An entry without an item stays in the result as null, so the positions match those of the
    // stored rows.
    for (const auto& row : _rows) rows.push_back(row.Item());
    return rows;
}

LazySequence<TowerBlockGroup> KorvoTower::GetTowerBlockGroups() const {
    return LazySequence<TowerBlockGroup>([this] {
        // Each walk starts with its own position, which copies of one generator share. The
        // generator reads the tower's list as it goes, so neither the tower nor the groups may go
        // away during a walk.
        auto next = std::make_shared<std::size_t>(0);
        return [this, next]() -> TowerBlockGroup* {
            while (*next < _groups.size()) {
                // Null marks the end of the sequence, so empty handles are skipped and not
                // returned.
                if (TowerBlockGroup* group = _groups[(*next)++].Item()) return group;
            }
            return nullptr;
        };
    });
}

LazySequence<TowerBlock> KorvoTower::GetBlocks(bool visibleOnly) const {
    return LazySequence<TowerBlock>([this, visibleOnly] {
        // The position in a walk through all groups: the next group to open, the sequence of the
        // current one and the place in it. The sequence is kept beside its iterator because each
        // step compares the iterator with that sequence's end.
        struct Cursor {
            std::size_t group = 0;
            std::optional<LazySequence<TowerBlock>> blocks;
            LazySequence<TowerBlock>::Iterator at;
        };
        auto cursor = std::make_shared<Cursor>();
        return [this, visibleOnly, cursor]() -> TowerBlock* {
            // Goes round until a block is found or the groups run out. Groups with 2, 0 and 1
            // blocks yield three blocks and then null; the empty one just leads to another round.
            while (true) {
                if (cursor->blocks && cursor->at != cursor->blocks->end()) {
                    TowerBlock* block = *cursor->at;
                    // Moved on before returning, so the next call starts at the following block.
                    ++cursor->at;
                    return block;
                }
                if (cursor->group >= _groups.size()) return nullptr;
                TowerBlockGroup* group = _groups[cursor->group++].Item();
                if (!group) continue;
                cursor->blocks = group->GetBlocks(visibleOnly);
                cursor->at = cursor->blocks->begin();
            }
        };
    });
}

// The argument is output only: it is overwritten with the stored stack, or with null on failure,
// when the active stack stays as it was.
bool KorvoTower::TrySetActiveStack(Stack& stack) {
    if (!TryGetStack(stack)) return false;
    _dataContext = stack;
    return true;
}

void KorvoTower::Initialize(Stack defaultStack, std::shared_ptr<const Game::PlatformData::LumenspireStudent> owner) {
    // Checked before anything is changed, so a failed call leaves the tower as it was.
    if (!defaultStack) throw Base::Collections::ArgumentException("Value cannot be null.", "defaultStack");
    _stacks.clear();
    _stacks.push_back(defaultStack);
    _defaultStack = defaultStack;
    _dataContext = std::move(defaultStack);
    _owner = std::move(owner);
    // Standard ids are shared between students: a selection never carries over to a new
    // stack given as the default.
    ResetSelection();
    // Called last, so the listeners find the new stack, the new owner and an empty selection.
    const auto listeners = _transformListeners;
    for (const auto& [id, listener] : listeners) listener();
}

// Replaces the stored stack, so at most one is held, but leaves the active one alone: the tower
// keeps working with its old stack until TrySetActiveStack takes over the new one.
void KorvoTower::AddOrUpdateStack(Stack stack, bool isDefault) {
    _stacks.clear();
    _stacks.push_back(stack);
    if (isDefault) _defaultStack = std::move(stack);
    const auto listeners = _transformListeners;
    for (const auto& [id, listener] : listeners) listener();
}

bool KorvoTower::TryGetStack(Stack& stack) const {
    stack = _stacks.empty() ? nullptr : _stacks.front();
    // A stored null counts as no stack.
    return stack != nullptr;
}

void KorvoTower::Clear() {
    for (auto& group : _groups) {
        // The group is emptied while the tower still holds it; after Dispose it belongs to the
        // tower no longer.
        if (TowerBlockGroup* item = group.Item()) item->Clear();
        group.Dispose();
    }
    _groups.clear();
    for (auto& row : _rows) row.Dispose();
    _rows.clear();
    // The index holds bare pointers, so it mustn't keep blocks of groups that have been given up.
    _flagIndex->Clear();
    // Set directly and not through SetState, so clearing sends no status message.
    _towerState = Game::Tower::TowerState::None;
}

bool KorvoTower::SetState(Game::Tower::TowerState newState, TowerStateChangeTrigger changeTrigger, bool focusCamera) {
    if (newState == _towerState) return false;
    // Stored before the message is sent: the search service reads the tower's state while handling
    // that message and would turn away a tower that isn't ready yet.
    _towerState = newState;
    // Whatever turn the building made, the ready tower stands in its own pose.
    if (newState == Game::Tower::TowerState::Ready) _transformState.To(GetTransform());
    // An exception from a subscriber or listener is logged and skips the listeners after it, but
    // the new state stands and the result is still true.
    try {
        if (_statusPublisher) _statusPublisher->Publish(TowerStatusChangedEventArgs(this, changeTrigger, focusCamera));
        const auto listeners = _statusListeners;
        for (const auto& [id, listener] : listeners) listener(*this, newState);
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
    }
    return true;
}

void KorvoTower::SetPositionAndScale(Platform::Engine::Vector3 position, Platform::Engine::Vector3 scale) {
    // The new position goes into the remembered pose too; otherwise the next change to ready would
    // move the tower back.
    _transformState.ModifyPosition(position);
    _transformState.To(GetTransform());
    _towerScale = scale;
    GetTransform().SetLocalScale(scale);
}

void KorvoTower::SetPositionRotationAndScale(Platform::Engine::Vector3 position, Platform::Engine::Quaternion rotation,
                                             Platform::Engine::Vector3 scale) {
    // The rotation has to be recorded first, because the call below applies the whole remembered
    // pose.
    _transformState.ModifyRotation(rotation);
    SetPositionAndScale(position, scale);
}

void KorvoTower::UpdateStandardCompletion(const std::string& platformStandardId,
                                          std::optional<Base::Results::UtcDateTime> completedAt,
                                          std::optional<float> completionPercentage) {
    if (!_dataContext) return;
    const auto* standard =
        _dataContext->UpdateStandardCompletion(platformStandardId, completedAt, completionPercentage);
    // The data is updated for any standard that is found, but the listeners hear only of the
    // selected one. With "A" selected, a completion of "B" ends here.
    if (!standard || !_selectedPlatformStandardId || _selectedPlatformStandardId->empty() ||
        *_selectedPlatformStandardId != platformStandardId) {
        return;
    }
    TowerBlock* block = GetBlock(platformStandardId);
    if (!block) return;
    const auto listeners = _completionListeners;
    for (const auto& [id, listener] : listeners) listener(*block);
}

// These listeners run after the bus message of the same change. The returned id is the key of the
// entry.
std::uint64_t KorvoTower::AddTowerStatusChangedListener(StatusChangedListener listener) {
    return AddTo(_statusListeners, _lastListenerId, std::move(listener));
}

// Initialize and AddOrUpdateStack call these listeners; moving or scaling the tower doesn't.
std::uint64_t KorvoTower::AddTowerTransformableStateChangedListener(TransformableStateChangedListener listener) {
    return AddTo(_transformListeners, _lastListenerId, std::move(listener));
}

std::uint64_t KorvoTower::AddBlockCompletionUpdatedListener(BlockCompletionUpdatedListener listener) {
    return AddTo(_completionListeners, _lastListenerId, std::move(listener));
}

// Both accessors take the address of a reference, so the result isn't null; the caller only
// borrows it.
Platform::Engine::GameObject* KorvoTower::SceneObject() const { return &GetGameObject(); }
Platform::Engine::Transform* KorvoTower::transform() const { return &GetTransform(); }

}  // namespace Game::Tower
