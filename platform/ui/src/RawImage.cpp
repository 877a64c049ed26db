#include "Platform/Ui/RawImage.h"

#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

void RawImage::SetTexture(std::shared_ptr<const Texture2D> texture) {
    if (_texture == texture) return;
    _texture = std::move(texture);
    SetAllDirty();
}

void RawImage::SetUvRect(Engine::Rect rect) {
    if (_uvRect == rect) return;
    _uvRect = rect;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!_texture || !rect) return;
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta({static_cast<float>(_texture->GetWidth()) * _uvRect.width,
                        static_cast<float>(_texture->GetHeight()) * _uvRect.height});
}

}  // namespace Platform::Ui
