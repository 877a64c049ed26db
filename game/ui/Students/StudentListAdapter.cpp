/*
 * Feeds students to a virtualized list and filters them by the search text. SetData creates the
 * list on first use, sorts a copy of the students and stores it in `data`, the filterable view
 * over `_list`. The list calls back into CreateRow, FillRow and OnBeforeRowDestroyed as it needs
 * rows, and row indices refer to the filtered students. A click on a row's action button leaves
 * through OnFriendPicked.
 */
#include "game/ui/Students/StudentListAdapter.h"

#include <algorithm>

#include "Platform/Log/Debug.h"
#include "Platform/Ui/InputField.h"
#include "base/utils/StringUtils.h"
#include "game/platformdata/api/StudentFullNameComparer.h"
#include "game/ui/Students/StudentItemViewHolder.h"
#include "game/ui/Students/StudentUserComponent.h"

namespace Game::UI {

using Base::Utils::StringUtils;

StudentListAdapter::StudentListAdapter() : studentComparer(Game::PlatformData::StudentFullNameComparer{}) {}

void StudentListAdapter::Construct(Platform::Di::IObjectResolver& resolver) {
    _resolver = &resolver;
    ListenToSearch();
}

void StudentListAdapter::Awake() { ListenToSearch(); }

// Called from both Awake and Construct, whichever comes first; the check against `_listenedField`
// keeps one subscription per field.
void StudentListAdapter::ListenToSearch() {
    Platform::Ui::InputField* field = searchField.Get();
    if (!field || field == _listenedField.Get()) return;
    _listenedField = field;
    _searchListener =
        field->GetOnValueChanged().AddListener([this](const std::string& text) { OnSearchChanged(text); });
}

// Creates the list late, because the content and the sizes in Parameters are read only at this
// moment; changing them afterwards does not affect an existing list.
bool StudentListAdapter::EnsureList() {
    if (_list) return true;
    Platform::Ui::RectTransform* content = Parameters.Content.Get();
    if (!content) {
        Platform::Log::Debug::LogError("StudentListAdapter: the list has no content to hold its rows", this);
        return false;
    }
    _list = std::make_unique<Platform::Ui::VirtualizedList>(*this, *content, Parameters.ItemHeight,
                                                            Parameters.ViewportHeight);
    data = std::make_unique<Platform::Ui::FilterableItems<StudentPtr>>(*_list);
    return true;
}

void StudentListAdapter::SetData(const std::vector<StudentPtr>& students) {
    if (!EnsureList()) return;
    // A missing student has no row to show and no place in the order, so it is left out
    // here rather than breaking the sort.
    std::vector<StudentPtr> sorted;
    sorted.reserve(students.size());
    std::copy_if(students.begin(), students.end(), std::back_inserter(sorted),
                 [](const StudentPtr& s) { return s != nullptr; });
    // Students that compare equal keep their incoming order; with an empty comparer the whole list
    // does.
    if (studentComparer) std::stable_sort(sorted.begin(), sorted.end(), studentComparer);
    data->ResetItems(std::move(sorted));
    _list->ScrollTo(0);
}

void StudentListAdapter::OnSearchChanged(const std::string& text) {
    if (!data) return;
    const std::string query = StringUtils::ToLower(text);
    if (query.empty()) {
        data->SetFilter({});
        return;
    }
    // The filter is kept after this call returns, so it holds its own copy of the query. Typing
    // "ANN" gives "ann", which keeps "Joanna" and drops "Peter". Students are not null here, since
    // SetData left those out.
    data->SetFilter([query](const StudentPtr& student) {
        return StringUtils::ToLower(student->GetFullName()).find(query) != std::string::npos;
    });
}

std::vector<StudentListAdapter::StudentPtr> StudentListAdapter::FilteredStudents() const {
    std::vector<StudentPtr> kept;
    if (!data) return kept;
    for (int i = 0; i < data->Count(); ++i) kept.push_back((*data)[i]);
    return kept;
}

std::unique_ptr<Platform::Ui::VirtualizedListRow> StudentListAdapter::CreateRow(int,
                                                                                Platform::Ui::RectTransform& content) {
    // The holder is returned even if Init fails: without a component it gets no listener and
    // FillRow passes over it.
    auto holder = std::make_unique<StudentItemViewHolder>(_resolver);
    if (!holder->Init(Parameters.ItemPrefab, content)) {
        Platform::Log::Debug::LogError("StudentListAdapter: the row template made no student row", this);
    }
    if (StudentUserComponent* component = holder->Component.Get()) {
        (void)component->OnActionButtonClicked.AddListener(
            [this](StudentPtr student) { OnFriendPicked.Invoke(std::move(student)); });
    }
    return holder;
}

void StudentListAdapter::FillRow(Platform::Ui::VirtualizedListRow& row) {
    auto& holder = static_cast<StudentItemViewHolder&>(row);
    StudentUserComponent* component = holder.Component.Get();
    // The index is checked against the filtered items, which may be fewer than the students given
    // to SetData.
    if (!component || !data || !data->Contains(row.ItemIndex)) return;
    component->Repaint((*data)[row.ItemIndex], actionButtonText);
}

void StudentListAdapter::OnBeforeRowDestroyed(Platform::Ui::VirtualizedListRow& row) {
    auto& holder = static_cast<StudentItemViewHolder&>(row);
    // Drops the listener that captured this adapter, along with any others on the button event.
    if (StudentUserComponent* component = holder.Component.Get()) component->OnActionButtonClicked.RemoveAllListeners();
}

void StudentListAdapter::OnDestroy() {
    if (Platform::Ui::InputField* field = _listenedField.Get())
        field->GetOnValueChanged().RemoveListener(_searchListener);
    _listenedField.Reset();
    // `data` refers to the list, so it goes first.
    data.reset();
    _list.reset();
}

}  // namespace Game::UI
