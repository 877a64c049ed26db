#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UIEvent.h"
#include "game/ui/api/Fwd.h"
#include "game/ui/api/UIComponent.h"

namespace Game::UI {

// A search box over a list of texts: typing shows the entries that contain the keyword
// (ignoring letter case) in a list under it; picking one commits it. Leaving the field
// without picking puts the last committed value back.
class UISearchSelector : public UIComponent {
public:
    using Dress = std::pair<std::string, std::shared_ptr<Platform::Ui::Sprite>>;

    Platform::Engine::ObjectHandle<Platform::Ui::InputField> ipt_Keyword;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> btn_Search;
    Platform::Engine::ObjectHandle<UIButtonCollectors> coll_Search;
    bool emptyMatchAll = false;
    Dress opn_Search;
    Dress opn_Clear;
    // The row of the result list and its text.
    Platform::Ui::UIEvent<int, const std::string&> OnSelectEvent;

    // Replaces the entries; the entry at `select` (none when out of range) becomes the
    // committed value, shown without searching.
    void Refresh(std::optional<std::span<const std::string>> items, int select, const std::string& caption);
    std::string Keyword() const;
    // Reacts like typing.
    void Keyword(const std::string& keyword);
    std::string Caption() const;
    void Caption(const std::string& caption);
    bool IsSelectUIArea() const;
    std::vector<std::string> SearchDataItems(const std::string& keyword) const;
    const std::string& LastSelect() const { return lastSelect; }

protected:
    void Awake() override;

private:
    void SetKeywordSilently(const std::string& keyword);
    void DressButton(const std::string& keyword);
    void ShowResults(const std::string& keyword);
    void SetResultsVisible(bool visible);
    void OnKeywordChanged(const std::string& text);
    void OnKeywordSelected();
    Platform::Async::Task<void> OnKeywordDeselectedAsync(Platform::Async::CancellationToken token);
    void OnButtonPressed();
    void OnResultPicked(int index, const std::string& text);

    Platform::Engine::ObjectHandle<Platform::Ui::Label> txt_Caption;
    Platform::Engine::ObjectHandle<Platform::Ui::Label> txt_Search;
    Platform::Engine::ObjectHandle<Platform::Ui::Image> img_Search;
    bool ignoreChange = false;
    bool ignoreSelect = false;
    std::string lastSelect;
    std::vector<std::string> items;
};

}  // namespace Game::UI
