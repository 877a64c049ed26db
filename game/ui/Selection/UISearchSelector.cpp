/*
 * Runs a search box whose typed text filters a list of entries shown below it. Typing or focusing
 * the field leads to ShowResults, which dresses the button, fills the list and hides it when
 * nothing matches. A picked row becomes lastSelect, the value that returns when the user leaves
 * the field without picking. Two flags, ignoreChange and ignoreSelect, each keep a step made by
 * the code itself from being handled as user input. Awake must run first, as it finds the labels
 * and connects the events.
 */
#include "game/ui/Selection/UISearchSelector.h"

#include "Platform/Async/FrameWaits.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "base/utils/StringUtils.h"
#include "game/ui/Selection/UIButtonCollectors.h"
#include "game/ui/api/UIComponentExtension.h"

namespace Game::UI {

namespace {

// A missing area counts as not containing the selection, so callers can pass unset handles.
bool IsWithin(const Platform::Engine::GameObject& selected, const Platform::Engine::Component* area) {
    return area != nullptr && selected.GetTransform().IsChildOf(area->GetGameObject().GetTransform());
}

}  // namespace

void UISearchSelector::Awake() {
    UIComponent::Awake();
    Platform::Ui::InputField* field = ipt_Keyword.Get();
    Platform::Ui::Button* button = btn_Search.Get();
    UIButtonCollectors* results = coll_Search.Get();
    if (field) txt_Caption = field->GetGameObject().GetComponentInChildren<Platform::Ui::Label>(true);
    if (button) {
        txt_Search = button->GetGameObject().GetComponentInChildren<Platform::Ui::Label>(true);
        img_Search = button->GetGameObject().GetComponent<Platform::Ui::Image>();
    }
    if (results) UIComponentExtension::RequireCanvasRaycasterGroup(*results, true, 3000);
    if (field) {
        if (UISelectListener* listener = UIComponentExtension::RequireSelectListener(*field)) {
            (void)listener->OnSelectEvent.AddListener([this](Platform::Ui::BaseEventData&) { OnKeywordSelected(); });
            (void)listener->OnDeselectEvent.AddListener([this](Platform::Ui::BaseEventData&) {
                // The destroy token ties the one-frame wait to this component's lifetime.
                Platform::Async::Forget(OnKeywordDeselectedAsync(GetDestroyCancellationToken()));
            });
        }
        (void)field->GetOnValueChanged().AddListener([this](const std::string& text) { OnKeywordChanged(text); });
    }
    if (button) (void)button->GetOnClick().AddListener([this] { OnButtonPressed(); });
    if (results) {
        (void)results->OnItemClickEvent.AddListener(
            [this](int index, const std::string& text) { OnResultPicked(index, text); });
    }
}

// Copies the entries, so the caller's span need not outlive the call. The text is set silently, so
// loading a list does not open the results.
void UISearchSelector::Refresh(std::optional<std::span<const std::string>> entries, int select,
                               const std::string& caption) {
    items.clear();
    if (entries) items.assign(entries->begin(), entries->end());
    // An index outside the list selects nothing: with three entries, both -1 and 3 give an empty
    // text.
    const std::string value =
        select >= 0 && select < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(select)] : "";
    lastSelect = value;
    SetKeywordSilently(value);
    Caption(caption);
}

std::string UISearchSelector::Keyword() const {
    const Platform::Ui::InputField* field = ipt_Keyword.Get();
    return field ? field->GetText() : "";
}

// Unlike SetKeywordSilently, this leaves the change event in force, so a new text also refreshes
// the results.
void UISearchSelector::Keyword(const std::string& keyword) {
    if (Platform::Ui::InputField* field = ipt_Keyword.Get()) field->SetText(keyword);
}

std::string UISearchSelector::Caption() const {
    const Platform::Ui::Label* label = txt_Caption.Get();
    return label ? label->GetText() : "";
}

void UISearchSelector::Caption(const std::string& caption) {
    if (Platform::Ui::Label* label = txt_Caption.Get()) label->SetText(caption);
}

bool UISearchSelector::IsSelectUIArea() const {
    const Platform::Ui::EventSystem* events = Platform::Ui::EventSystem::GetCurrent();
    const Platform::Engine::GameObject* selected = events ? events->GetCurrentSelectedGameObject() : nullptr;
    if (selected == nullptr) return false;
    return IsWithin(*selected, ipt_Keyword.Get()) || IsWithin(*selected, coll_Search.Get()) ||
           IsWithin(*selected, btn_Search.Get());
}

std::vector<std::string> UISearchSelector::SearchDataItems(const std::string& keyword) const {
    // Decided separately because a search for an empty text would match every entry, whatever
    // emptyMatchAll says.
    if (keyword.empty()) return emptyMatchAll ? items : std::vector<std::string>{};
    const std::string wanted = Base::Utils::StringUtils::ToLower(keyword);
    std::vector<std::string> matches;
    for (const std::string& entry : items) {
        // Matches anywhere in the entry and ignores case, so "an" finds both "Banana" and
        // "Orange". Results keep the list's order and the entries' own spelling.
        if (Base::Utils::StringUtils::ToLower(entry).find(wanted) != std::string::npos) matches.push_back(entry);
    }
    return matches;
}

void UISearchSelector::SetKeywordSilently(const std::string& keyword) {
    ignoreChange = true;
    if (Platform::Ui::InputField* field = ipt_Keyword.Get()) field->SetText(keyword);
    // A text equal to the old one raises no change, which would leave the flag set.
    ignoreChange = false;
    // The skipped change event would have updated the button through ShowResults, so it is done
    // here.
    DressButton(keyword);
}

void UISearchSelector::DressButton(const std::string& keyword) {
    const Dress& dress = keyword.empty() ? opn_Search : opn_Clear;
    if (Platform::Ui::Label* label = txt_Search.Get()) label->SetText(dress.first);
    if (Platform::Ui::Image* image = img_Search.Get()) image->SetSprite(dress.second);
}

void UISearchSelector::ShowResults(const std::string& keyword) {
    DressButton(keyword);
    const std::vector<std::string> matches = SearchDataItems(keyword);
    // The span points into the local vector, which is enough because Refresh copies each text it
    // keeps.
    if (UIButtonCollectors* results = coll_Search.Get()) results->Refresh(std::span<const std::string>(matches));
    SetResultsVisible(!matches.empty());
}

void UISearchSelector::SetResultsVisible(bool visible) {
    if (UIButtonCollectors* results = coll_Search.Get()) results->ToggleActive(visible);
}

void UISearchSelector::OnKeywordChanged(const std::string& text) {
    // The flag is used up by a single event, so the next edit is handled normally.
    if (ignoreChange) {
        ignoreChange = false;
        return;
    }
    ShowResults(text);
}

void UISearchSelector::OnKeywordSelected() {
    // Set by OnButtonPressed, and cleared by the first selection it suppresses.
    if (ignoreSelect) {
        ignoreSelect = false;
        return;
    }
    ShowResults(Keyword());
}

Platform::Async::Task<void> UISearchSelector::OnKeywordDeselectedAsync(Platform::Async::CancellationToken token) {
    // The click that took the selection away lands first: on the result list it is a pick.
    co_await Platform::Async::NextFrame(Platform::Async::PlayerLoopTiming::Update, token);
    // Focus that moved to the button or a result row still belongs to the search, so the list
    // stays open and the typed text is kept.
    if (IsSelectUIArea()) co_return;
    SetResultsVisible(false);
    // Text that was typed but never picked is dropped in favor of the last selection.
    if (Keyword() != lastSelect) SetKeywordSilently(lastSelect);
}

void UISearchSelector::OnButtonPressed() {
    if (!Keyword().empty()) {
        // Goes through the change event, which then shows all entries or hides the list, depending
        // on emptyMatchAll. lastSelect is left alone, so leaving the field without a pick brings
        // the old selection back.
        Keyword("");
    } else if (emptyMatchAll) {
        const UIButtonCollectors* results = coll_Search.Get();
        // With an empty keyword the button works as a switch, closing an open list and opening a
        // closed one.
        if (results && results->GetGameObject().IsActiveSelf()) {
            SetResultsVisible(false);
        } else {
            ShowResults("");
        }
    }
    // Set ahead of OnSelect, so a selection event that reaches OnKeywordSelected does not reopen a
    // list that was just closed.
    ignoreSelect = true;
    if (Platform::Ui::InputField* field = ipt_Keyword.Get()) {
        Platform::Ui::BaseEventData data(Platform::Ui::EventSystem::GetCurrent());
        field->OnSelect(data);
    }
}

// The index is the row in the filtered results, not the position in items: with Apple, Banana and
// Cherry and the keyword "ch", Cherry arrives as index 0. Listeners run last, so they already find
// the new keyword in place and lastSelect updated.
void UISearchSelector::OnResultPicked(int index, const std::string& text) {
    SetResultsVisible(false);
    lastSelect = text;
    SetKeywordSilently(text);
    OnSelectEvent.Invoke(index, text);
}

}  // namespace Game::UI
