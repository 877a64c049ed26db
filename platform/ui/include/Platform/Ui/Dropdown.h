#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/UIEvent.h"

namespace Platform::Ui {

// A control that shows its chosen option and, when clicked, a list of all of them over
// everything else: a "Dropdown List" object with its own canvas (override sorting,
// order 30000), raycaster and canvas group under the dropdown, holding a scroll view
// with one toggle per option, and behind it a "Blocker" that covers the root canvas and
// closes the list on a click outside. Picking an option sets the value and closes the
// list. Templates are functions (the engine copies no objects): the item builder makes
// one item under the list's content and returns its toggle. Subclasses may hook the
// creation and destruction of the list, the items and the blocker.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    struct Item {
        Toggle* toggle = nullptr;
        Label* text = nullptr;
        Image* image = nullptr;
    };
    using ItemBuilder = std::function<Item(RectTransform& content, const OptionData& option)>;

    const std::vector<OptionData>& GetOptions() const { return _options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // The chosen option's index, or -1 when nothing is chosen (the placeholder shows then).
    int GetValue() const { return _value; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    UIEvent<int>& GetOnValueChanged() { return _onValueChanged; }

    Label* GetCaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Label* label);
    Image* GetCaptionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* image);
    // Shown, instead of the caption, while nothing is chosen.
    Graphic* GetPlaceholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    // None: a toggle with a label, 40 units high.
    void SetItemBuilder(ItemBuilder builder) { _itemBuilder = std::move(builder); }
    float GetListHeight() const { return _listHeight; }
    void SetListHeight(float height) { _listHeight = height; }

    bool IsExpanded() const { return _list.Get() != nullptr; }
    void Show();
    void Hide();
    void RefreshShownValue();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    void OnDisable() override;

    virtual Engine::GameObject& CreateDropdownList();
    virtual void DestroyDropdownList(Engine::GameObject& list);
    virtual Item CreateItem(RectTransform& content, const OptionData& option);
    virtual void DestroyItem(const Item& item);
    virtual Engine::GameObject& CreateBlocker(Canvas& rootCanvas);
    virtual void DestroyBlocker(Engine::GameObject& blocker);

    Engine::GameObject* GetDropdownList() const { return _list.Get(); }

private:
    void Set(int value, bool sendCallback);
    void OnSelectItem(int index);

    std::vector<OptionData> _options;
    int _value = 0;
    UIEvent<int> _onValueChanged;
    Engine::ObjectHandle<Label> _captionText;
    Engine::ObjectHandle<Image> _captionImage;
    Engine::ObjectHandle<Graphic> _placeholder;
    ItemBuilder _itemBuilder;
    float _listHeight = 150.0f;
    Engine::ObjectHandle<Engine::GameObject> _list;
    Engine::ObjectHandle<Engine::GameObject> _blocker;
    std::vector<Item> _items;
};

}  // namespace Platform::Ui
