#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/RectTransform.h"
#include "game/ui/api/Config/UIObjectTemplate.h"

namespace Game::Shop {

// How the prize grid lays out its cells: the template each cell is built from (a
// ShopItemTemplate on its root), the rectangle the rows live in, the cells of one row,
// their width, the height of a row and of the visible part.
struct ShopGridParams {
    Game::UI::UIObjectTemplate CellTemplate;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> Content;
    int CellsPerRow = 4;
    float CellWidth = 240.0f;
    float RowHeight = 300.0f;
    float ViewportHeight = 600.0f;
};

}  // namespace Game::Shop
