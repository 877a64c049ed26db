#pragma once

#include <memory>
#include <optional>

#include "Platform/Engine/Vector2.h"
#include "Platform/Tween/Fwd.h"
#include "Platform/Ui/Fwd.h"
#include "game/ui/api/Images/DownloadableImage.h"

namespace Game::Questions {

// A question's picture, fitted into its box with its aspect kept, on a background plate
// `backgroundPadding` larger. While a picture loads the image is switched off; the
// container shows once a picture has been set. With resizeContainer the container grows
// from nothing to the plate's size with a small overshoot.
class McqQuestionImage : public Game::UI::DownloadableImage {
public:
    static constexpr float ResizeDuration = 0.25f;

    // Content.
    Platform::Ui::RectTransform* containerRect = nullptr;
    Platform::Ui::RectTransform* selfRect = nullptr;
    Platform::Ui::RectTransform* backgroundRect = nullptr;
    Platform::Ui::RawImage* imageComponent = nullptr;
    Platform::Engine::Vector2 backgroundPadding{16.0f, 16.0f};
    bool resizeContainer = false;

    // The box a picture is fitted into; none: the container's size at that moment.
    void SetMaxSize(std::optional<Platform::Engine::Vector2> size) { _maxSize = size; }
    std::optional<Platform::Engine::Vector2> MaxSize() const { return _maxSize; }
    // The picture shown (none before the first, or after an empty one).
    const std::shared_ptr<const Platform::Ui::Texture2D>& Texture() const { return _texture; }

    void SetImage(std::shared_ptr<const Platform::Ui::Texture2D> texture) override;
    void OnLoadStart() override;
    void OnLoadFinish(std::shared_ptr<const Platform::Ui::Texture2D> texture, bool success) override;
    std::shared_ptr<const Platform::Ui::Texture2D> GetDefaultImage() override;

    void FitTexture(std::shared_ptr<const Platform::Ui::Texture2D> texture, Platform::Engine::Vector2 size);

protected:
    void OnDestroy() override;

private:
    void StopResize();

    std::optional<Platform::Engine::Vector2> _maxSize;
    std::shared_ptr<const Platform::Ui::Texture2D> _texture;
    std::shared_ptr<Platform::Tween::Tween> _sizeTween;
    std::shared_ptr<Platform::Tween::Tween> _scaleTween;
};

}  // namespace Game::Questions
