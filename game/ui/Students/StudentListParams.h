#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/RectTransform.h"
#include "game/ui/api/Config/UIObjectTemplate.h"

namespace Game::UI {

// How the student list lays out its rows: the template each row is built from, the
// rectangle the rows live in, the height of one row and of the visible part.
struct StudentListParams {
    UIObjectTemplate ItemPrefab;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> Content;
    float ItemHeight = 100.0f;
    float ViewportHeight = 600.0f;
};

}  // namespace Game::UI
