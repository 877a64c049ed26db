#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/FilterableItems.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/IVirtualizedListAdapter.h"
#include "Platform/Ui/UIEvent.h"
#include "Platform/Ui/VirtualizedList.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/ui/Students/StudentListParams.h"

namespace Game::UI {

// A searchable list of students that makes rows only for the students in view. Typing in
// the search field keeps the students whose full name contains the text, ignoring letter
// case; a row's action button picks its student.
class StudentListAdapter : public Platform::Engine::Component,
                           public Platform::Di::IInjectable,
                           public Platform::Ui::IVirtualizedListAdapter {
public:
    using StudentPtr = std::shared_ptr<const Game::PlatformData::LumenspireStudent>;
    // True when the left student comes first.
    using StudentComparer = std::function<bool(const StudentPtr&, const StudentPtr&)>;

    Platform::Engine::ObjectHandle<Platform::Ui::InputField> searchField;
    std::string actionButtonText = "Challenge";
    StudentListParams Parameters;
    StudentComparer studentComparer;
    Platform::Ui::UIEvent<StudentPtr> OnFriendPicked;

    StudentListAdapter();

    void Construct(Platform::Di::IObjectResolver& resolver) override;
    // Sorted copy of the students; missing entries are left out. Scrolls to the top.
    void SetData(const std::vector<StudentPtr>& students);

    // The students the filter keeps, in list order; none before the first SetData.
    std::vector<StudentPtr> FilteredStudents() const;
    Platform::Ui::VirtualizedList* List() const { return _list.get(); }

    std::unique_ptr<Platform::Ui::VirtualizedListRow> CreateRow(int itemIndex,
                                                                Platform::Ui::RectTransform& content) override;
    void FillRow(Platform::Ui::VirtualizedListRow& row) override;
    void OnBeforeRowDestroyed(Platform::Ui::VirtualizedListRow& row) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool EnsureList();
    void ListenToSearch();
    void OnSearchChanged(const std::string& text);

    Platform::Di::IObjectResolver* _resolver = nullptr;
    std::unique_ptr<Platform::Ui::VirtualizedList> _list;
    std::unique_ptr<Platform::Ui::FilterableItems<StudentPtr>> data;
    Platform::Engine::ObjectHandle<Platform::Ui::InputField> _listenedField;
    Platform::Ui::UIEvent<const std::string&>::ListenerId _searchListener = 0;
};

}  // namespace Game::UI
