#pragma once

#include <memory>

#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/LayoutInterfaces.h"
#include "Platform/Ui/Sprite.h"

namespace Platform::Ui {

// A sprite drawn in the rectangle: whole, nine-sliced, tiled or partly filled. The
// override sprite, when set, is drawn instead (selectable transitions use it). Its
// preferred size is the sprite's size in canvas units.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& GetOverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    // The one drawn: the override sprite, else the sprite.
    const std::shared_ptr<Sprite>& GetActiveSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    Type GetType() const { return _type; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    float GetFillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool GetFillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value);
    int GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool GetPreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);
    float GetPixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);

    // Sprite pixels per canvas unit.
    float GetPixelsPerUnit() const;
    // Resizes the rectangle to the active sprite's size.
    void SetNativeSize() override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override { return 0.0f; }
    float GetPreferredWidth() const override;
    float GetFlexibleWidth() const override { return -1.0f; }
    float GetMinHeight() const override { return 0.0f; }
    float GetPreferredHeight() const override;
    float GetFlexibleHeight() const override { return -1.0f; }
    int GetLayoutPriority() const override { return 0; }

private:
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    bool _preserveAspect = false;
    float _pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace Platform::Ui
