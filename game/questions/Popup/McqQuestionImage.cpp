/*
 * Fits a texture into a box and sizes the picture, its background plate and optionally the
 * container around them. SetImage picks the box and FitTexture does the work: it swaps the
 * texture, shows the container, stops a resize still in progress and then sizes the rectangles.
 * The resize runs as two tweens on the container, one for size and one for scale, which StopResize
 * or OnDestroy ends.
 */
#include "game/questions/Popup/McqQuestionImage.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "base/math/ImageUtils.h"

namespace Game::Questions {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::RectTransform;

void McqQuestionImage::OnLoadStart() {
    if (imageComponent) imageComponent->SetEnabled(false);
}

void McqQuestionImage::OnLoadFinish(std::shared_ptr<const Platform::Ui::Texture2D> texture, bool success) {
    // Switched on whether or not the load succeeded, undoing OnLoadStart before the base class
    // handles the result.
    if (imageComponent) imageComponent->SetEnabled(true);
    DownloadableImage::OnLoadFinish(std::move(texture), success);
}

std::shared_ptr<const Platform::Ui::Texture2D> McqQuestionImage::GetDefaultImage() {
    return Config() ? Config()->NoQuestionPictureImage.Texture : nullptr;
}

void McqQuestionImage::SetImage(std::shared_ptr<const Platform::Ui::Texture2D> texture) {
    Vector2 size = _maxSize.value_or(Vector2{});
    if (!_maxSize && containerRect) size = containerRect->GetSize();
    FitTexture(std::move(texture), size);
}

void McqQuestionImage::FitTexture(std::shared_ptr<const Platform::Ui::Texture2D> texture, Vector2 size) {
    _texture = texture;
    if (imageComponent) {
        imageComponent->SetTexture(texture);
        imageComponent->SetEnabled(true);
    }
    // An empty picture clears the image but leaves the container's visibility and size as they
    // were.
    if (!texture) return;
    if (!containerRect) return;
    containerRect->GetGameObject().SetActive(true);
    StopResize();

    const Vector2 original{static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())};
    // The padding is taken off the box first and added back for the plate, so the plate stays
    // inside the box. For a box of 416 x 316 and a padding of 16, an 800 x 400 picture goes into
    // 400 x 300 at scale 0.5: it becomes 400 x 200, on a plate of 416 x 216.
    const Vector2 fitted = Base::Math::ImageUtils::ScaleToFit(original, size - backgroundPadding);
    const Vector2 background = fitted + backgroundPadding;

    Platform::Tween::TweenManager* tweens = Platform::Tween::TweenManager::TryCurrent();
    if (resizeContainer && tweens) {
        RectTransform* container = containerRect;
        // Both tweens read their start through the getters, so the container is set to zero first
        // to grow from nothing.
        container->SetSizeDelta({0.0f, 0.0f});
        container->GetTransform().SetLocalScale(Vector3{0.0f, 0.0f, 0.0f});
        // The parent lays the container out again on every step, so its neighbours move
        // along as it grows.
        const auto relayoutParent = [container] {
            if (RectTransform* parent = container->GetParentRect())
                Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*parent);
        };
        auto sizeTween = tweens->To<Vector2>([container] { return container->GetSizeDelta(); },
                                             [container](Vector2 value) { container->SetSizeDelta(value); }, background,
                                             ResizeDuration);
        sizeTween->SetEase(Platform::Tween::Ease::OutBack).SetTarget(container).SetLink(*container);
        sizeTween->OnUpdate(relayoutParent);
        auto scaleTween =
            tweens->To<Vector3>([container] { return container->GetTransform().GetLocalScale(); },
                                [container](Vector3 value) { container->GetTransform().SetLocalScale(value); },
                                Vector3::One(), ResizeDuration);
        scaleTween->SetEase(Platform::Tween::Ease::OutBack).SetTarget(container).SetLink(*container);
        scaleTween->OnUpdate(relayoutParent);
        _sizeTween = std::move(sizeTween);
        _scaleTween = std::move(scaleTween);
    }
    // Only these two rectangles are sized directly; without the resize the container's own size is
    // not set here.
    for (RectTransform* rect : {selfRect, backgroundRect}) {
        if (!rect) continue;
        const Vector2 target = rect == selfRect ? fitted : background;
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, target.x);
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, target.y);
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*containerRect);
}

void McqQuestionImage::StopResize() {
    for (std::shared_ptr<Platform::Tween::Tween>* tween : {&_sizeTween, &_scaleTween}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
    Platform::Tween::TweenManager* tweens = Platform::Tween::TweenManager::TryCurrent();
    // Also ends tweens that have the container as their target but are not held here.
    if (tweens && containerRect) tweens->Kill(containerRect);
}

void McqQuestionImage::OnDestroy() {
    DownloadableImage::OnDestroy();
    // Uses the held handles alone and does not read containerRect, so teardown does not depend on
    // the container still being there.
    for (std::shared_ptr<Platform::Tween::Tween>* tween : {&_sizeTween, &_scaleTween}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

}  // namespace Game::Questions
