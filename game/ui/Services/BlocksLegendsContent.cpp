/*
 * Builds the block legend in code: a root column in the canvas corner, then one row for each
 * element of the constant table. A row gets a pointer-catching plate, a swatch with an optional
 * halo, a name label and a tooltip listener. The handles and texts the legend component needs are
 * gathered in a descriptor and appended to its list. Nothing is bound or animated here; that
 * happens when Construct runs on the returned component.
 */
#include "game/ui/Services/BlocksLegendsContent.h"

#include <iterator>

#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Ui/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/LayoutElement.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UIObjects.h"
#include "game/ui/Services/BlocksLegends.h"
#include "game/ui/api/Tooltips/UITooltipListener.h"

namespace Game::UI {

namespace {

using Platform::Engine::Color;
using Platform::Ui::RectTransform;
using Platform::Ui::UIObjects;

// One row of the legend as constant data; the pointers refer to string literals, so they stay
// valid for the whole run.
struct LegendEntry {
    // Names the row's object in the hierarchy; the text the user reads is `label`.
    const char* name;
    const char* label;
    const char* tip;
    Color swatch;
    // When false, no halo is made and the descriptor's graphic stays empty, so Construct starts no
    // pulse for the row.
    bool glows;
};

// The looks of the tower's blocks, in the order the legend lists them.
constexpr LegendEntry Entries[] = {
    {"Learned", "Learned", "Learned: you have shown you know this standard.", {0.30f, 0.69f, 0.31f, 1.0f}, false},
    {"LearnedConfirmed",
     "Confirmed",
     "Learned and confirmed: you passed this standard's mastery test.",
     {0.13f, 0.59f, 0.95f, 1.0f},
     false},
    {"Learning", "Learning", "Learning: you are working on this standard now.", {1.00f, 0.76f, 0.03f, 1.0f}, false},
    {"Unknown", "Not started", "Not started: a standard you have not begun yet.", {0.62f, 0.62f, 0.62f, 1.0f}, false},
    {"Recommended", "Next step", "Recommended next step: the block to study next.", {1.00f, 1.00f, 1.00f, 1.0f}, true},
};

constexpr float RowHeight = 36.0f;
constexpr float SwatchSize = 24.0f;
// Seconds for one way of the pulse; there and back takes 1.6.
constexpr float GlowSeconds = 0.8f;
// Where a halo's pulse starts from: faint, never quite gone.
constexpr float GlowRestAlpha = 0.2f;

}  // namespace

BlocksLegends& BlocksLegendsContent::BuildBlocksLegends(RectTransform& canvas) {
    RectTransform& root = UIObjects::Create("BlocksLegends", canvas);
    // Anchors and pivot all sit at the lower-left corner, so the position below is a plain margin
    // of 24 units from both edges.
    root.SetAnchorMin({0.0f, 0.0f});
    root.SetAnchorMax({0.0f, 0.0f});
    root.SetPivot({0.0f, 0.0f});
    root.SetAnchoredPosition({24.0f, 24.0f});
    // The height follows the table: five entries of 36 make 180, and a sixth would make it 216.
    root.SetSizeDelta({220.0f, RowHeight * static_cast<float>(std::size(Entries))});
    auto* column = root.GetGameObject().AddComponent<Platform::Ui::VerticalLayoutGroup>();
    // Rows keep their preferred height instead of being stretched to share out spare space; the
    // column still sets their sizes through the two calls below.
    column->SetChildForceExpandHeight(false);
    column->SetChildControlHeight(true);
    column->SetChildControlWidth(true);

    auto* legends = root.GetGameObject().AddComponent<BlocksLegends>();
    for (const LegendEntry& entry : Entries) {
        RectTransform& row = UIObjects::Create(entry.name, root);
        row.GetGameObject().AddComponent<Platform::Ui::LayoutElement>()->SetPreferredHeight(RowHeight);
        // A nearly clear plate: the row catches the pointer over its whole width.
        row.GetGameObject().AddComponent<Platform::Ui::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.01f});
        auto* line = row.GetGameObject().AddComponent<Platform::Ui::HorizontalLayoutGroup>();
        line->SetSpacing(10.0f);
        line->SetChildForceExpandWidth(false);
        line->SetChildAlignment(Platform::Ui::TextAnchor::MiddleLeft);

        BlocksLegends::LegendDescriptor descriptor;
        RectTransform& swatch = UIObjects::Create("Swatch", row);
        auto* swatchSize = swatch.GetGameObject().AddComponent<Platform::Ui::LayoutElement>();
        swatchSize->SetPreferredWidth(SwatchSize);
        swatchSize->SetPreferredHeight(SwatchSize);
        if (entry.glows) {
            // The halo is made before the fill and so is the earlier child of the swatch; with
            // siblings drawn in order, the fill covers its middle and only the rim shows.
            RectTransform& halo = UIObjects::Create("Glow", swatch);
            UIObjects::Stretch(halo);
            // Grows the stretched halo by 4 units on each side: around a 24-unit swatch it
            // measures 32.
            halo.SetOffsetMin({-4.0f, -4.0f});
            halo.SetOffsetMax({4.0f, 4.0f});
            auto* glow = halo.GetGameObject().AddComponent<Platform::Ui::Image>();
            // The alpha set here is the low end of the pulse, since the fade to 1 starts from the
            // graphic's current value.
            glow->SetColor({1.0f, 0.85f, 0.2f, GlowRestAlpha});
            glow->SetRaycastTarget(false);
            descriptor.glowingGraphic = glow;
            descriptor.glowDuration = GlowSeconds;
            descriptor.glowEase = Platform::Tween::Ease::InOutSine;
        }
        RectTransform& fill = UIObjects::Create("Colour", swatch);
        UIObjects::Stretch(fill);
        auto* colour = fill.GetGameObject().AddComponent<Platform::Ui::Image>();
        colour->SetColor(entry.swatch);
        // Like the halo and the label, the fill ignores the pointer, which leaves the row's plate
        // as the one hover target.
        colour->SetRaycastTarget(false);

        RectTransform& nameRect = UIObjects::Create("Name", row);
        // Takes the width left over after the swatch and the spacing.
        nameRect.GetGameObject().AddComponent<Platform::Ui::LayoutElement>()->SetFlexibleWidth(1.0f);
        auto* name = nameRect.GetGameObject().AddComponent<Platform::Ui::Label>();
        name->SetText(entry.label);
        name->SetFontSize(18.0f);
        name->SetRaycastTarget(false);

        descriptor.tooltipListener = row.GetGameObject().AddComponent<UITooltipListener>();
        descriptor.tip = entry.tip;
        // Pushed last because the list stores a copy: a field set on `descriptor` after this would
        // not reach the legend.
        legends->legends.push_back(descriptor);
    }
    // Inject the component only after this point, when its list holds every row.
    return *legends;
}

}  // namespace Game::UI
