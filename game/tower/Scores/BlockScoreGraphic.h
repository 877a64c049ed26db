#pragma once

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"

namespace Game::Tower {

// One visual half of a score marker. Hiding it only turns its alpha to 0: the object
// stays active, so showing it again costs no activation and no layout. The alpha is the
// graphic's own: a canvas group on the graphic's object, which nothing else shares.
template <typename TGraphic>
class BlockScoreGraphic : public Platform::Engine::Component {
public:
    // Set by the template.
    TGraphic* graphic = nullptr;

    void SetVisible(bool visible) {
        if (Platform::Ui::CanvasGroup* alpha = Alpha()) alpha->SetAlpha(visible ? 1.0f : 0.0f);
    }
    // 1 shown, 0 hidden; 0 without a graphic.
    float GetAlpha() const {
        if (!graphic) return 0.0f;
        const Platform::Engine::GameObject& object = graphic->GetGameObject();
        const auto* alpha = object.GetComponent<Platform::Ui::CanvasGroup>();
        return alpha ? alpha->GetAlpha() : 0.0f;
    }

private:
    Platform::Ui::CanvasGroup* Alpha() {
        if (!graphic) return nullptr;
        Platform::Engine::GameObject& object = graphic->GetGameObject();
        auto* alpha = object.GetComponent<Platform::Ui::CanvasGroup>();
        return alpha ? alpha : object.AddComponent<Platform::Ui::CanvasGroup>();
    }
};

// The marker's icon.
class BlockScoreImage final : public BlockScoreGraphic<Platform::Ui::Image> {};

// The marker's number.
class BlockScoreText final : public BlockScoreGraphic<Platform::Ui::Label> {
public:
    void SetText(std::string text) {
        if (graphic) graphic->SetText(std::move(text));
    }
};

}  // namespace Game::Tower
