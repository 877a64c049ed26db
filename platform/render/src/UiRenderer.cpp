/*
 * Draws the UI canvases: Draw sorts the layers, walks a layer's object tree into its own ImGui
 * draw list when something changed, uploads that list, and Render then issues the GL calls for all
 * of them. A layer that still matches its last build is drawn from its kept buffers without a
 * walk. BuildCanvas sets _building, _layer and _list for the length of one walk, and the drawing
 * methods under DrawObject rely on them. UI rectangles have y upwards, while the lists hold screen
 * pixels with y downwards; ToScreen is the bridge between the two.
 */
#include "UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Render/RichTextStyle.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasGroup.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/ICanvasCamera.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Masks.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Sprite.h"
#include "Platform/Ui/Texture2D.h"
#include "Platform/Ui/UIRuntime.h"
#include "Platform/Ui/Utf8.h"
#include "TextureCache.h"

namespace Platform::Render {

namespace {

// Positions arrive in screen pixels and uProjection, filled in Render, takes them to clip space.
// The three locations must match the attribute pointers set in KeptFor.
constexpr const char* VertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The vertex colour multiplies the texel, so plain coloured shapes use the white texture and need
// no program of their own.
constexpr const char* FragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// The GL texture name travels through ImGui as a number in a pointer-sized id, not as an address
// to follow; Render casts it back.
ImTextureID TextureId(GLuint texture) { return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture)); }

ImU32 Pack(Engine::Color color) {
    const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return IM_COL32(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

// The bounds a graphic is drawn into (its rectangle) and the texture coordinates at its
// corners; a fill cuts both.
struct Quad {
    float x0, y0, x1, y1;  // local rectangle
    float u0, v0, u1, v1;
};

}  // namespace

UiRenderer::UiRenderer(TextureCache& textures, const std::filesystem::path& regularFont,
                       const std::filesystem::path& boldFont)
    : _textures(textures),
      _fonts(regularFont, boldFont),
      _program(VertexShader, FragmentShader),
      _shared(std::make_unique<ImDrawListSharedData>()) {
    _shared->Font = _fonts.Regular();
    _shared->FontSize = FontAtlas::AtlasPixelSize;
    // ImGui takes this coordinate for untextured shapes such as the caret. They are drawn with the
    // white texture, where any point is white, so 0, 0 will do.
    _shared->TexUvWhitePixel = ImVec2(0, 0);
    _shared->InitialFlags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedFill;
    _shared->SetCircleTessellationMaxError(0.3f);
}

UiRenderer::~UiRenderer() {
    for (auto& [canvas, kept] : _kept) Release(kept);
}

// The list pointer doubles as the mark that an entry is complete: a new entry has none, so its GL
// objects are made here once and reused until Release.
UiRenderer::KeptCanvas& UiRenderer::KeptFor(const Ui::Canvas& canvas) {
    KeptCanvas& kept = _kept[&canvas];
    if (kept.list) return kept;
    kept.list = std::make_unique<ImDrawList>(_shared.get());
    glGenVertexArrays(1, &kept.vao);
    glGenBuffers(1, &kept.vertices);
    glGenBuffers(1, &kept.indices);
    glBindVertexArray(kept.vao);
    glBindBuffer(GL_ARRAY_BUFFER, kept.vertices);
    // The vertex array remembers this index buffer and the attribute pointers below, which is why
    // Render binds nothing but the vertex array and a texture for a draw.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, kept.indices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the colour bytes from 0..255 to 0..1, the range the fragment shader
    // multiplies with.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    return kept;
}

// The names in the entry are dead after this, so the entry must be erased or destroyed next, as
// both callers do.
void UiRenderer::Release(KeptCanvas& kept) {
    kept.list.reset();
    glDeleteBuffers(1, &kept.vertices);
    glDeleteBuffers(1, &kept.indices);
    glDeleteVertexArrays(1, &kept.vao);
}

// Goes from local to world and, with a camera, on to that camera's screen; without one, world
// units are taken as pixels. The last step turns y over: on a screen 1080 high, y = 1000 becomes
// 80.
ImVec2 UiRenderer::ToScreen(const Ui::RectTransform& rect, float x, float y, const Ui::ICanvasCamera* camera) const {
    Engine::Vector3 world = rect.GetTransform().GetLocalToWorldMatrix().MultiplyPoint3x4({x, y, 0.0f});
    if (camera) world = camera->WorldToScreenPoint(world);
    return {world.x, static_cast<float>(_height) - world.y};
}

// All four corners are projected, since under a rotation or a camera any of them can be the
// outermost. The bounds start inside out, so the first corner replaces all four values.
UiRenderer::Clip UiRenderer::ScreenBounds(const Ui::RectTransform& rect, Engine::Rect local,
                                          const Ui::ICanvasCamera* camera) const {
    Clip bounds{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& [x, y] : {std::pair{local.xMin(), local.yMin()}, std::pair{local.xMin(), local.yMax()},
                               std::pair{local.xMax(), local.yMax()}, std::pair{local.xMax(), local.yMin()}}) {
        const ImVec2 p = ToScreen(rect, x, y, camera);
        bounds = {std::min(bounds.x0, p.x), std::min(bounds.y0, p.y), std::max(bounds.x1, p.x),
                  std::max(bounds.y1, p.y)};
    }
    return bounds;
}

// Projects without a camera, so the answer holds only for canvases drawn without one; DrawObject
// checks that before asking. Bounds that merely touch the clip's edge count as hidden.
bool UiRenderer::Hidden(const Ui::RectTransform& rect, Engine::Rect local, Clip clip) const {
    const Clip bounds = ScreenBounds(rect, local, nullptr);
    return bounds.x1 <= clip.x0 || bounds.x0 >= clip.x1 || bounds.y1 <= clip.y0 || bounds.y0 >= clip.y1;
}

void UiRenderer::Draw(int screenWidth, int screenHeight, double time) {
    // Size and time are stored before any canvas is built, because ToScreen, BuildCanvas and
    // DrawCaret read them from here.
    _width = screenWidth;
    _height = screenHeight;
    _time = time;
    _graphics = 0;
    _drawCalls = 0;
    _rebuilt = 0;
    _shared->ClipRectFullscreen = ImVec4(0, 0, static_cast<float>(_width), static_cast<float>(_height));
    _roots.clear();
    _order.clear();
    _runtime = Ui::UIRuntime::TryCurrent();
    // Without a runtime _roots stays empty, so the loops below release whatever canvases were kept
    // and Render draws nothing.
    if (_runtime) {
        // Each root canvas is a layer, and so is a canvas under one that sorts itself (a
        // dropdown's list over the fields after it): the layers draw by their order.
        for (Ui::Canvas* canvas : _runtime->Canvases()) {
            if ((canvas->IsRootCanvas() || canvas->GetOverrideSorting()) && canvas->IsActiveAndEnabled())
                _roots.push_back(canvas);
        }
        // The sort is stable so that canvases of equal order keep the order the runtime lists them
        // in and do not swap places between frames.
        std::stable_sort(_roots.begin(), _roots.end(), [](const Ui::Canvas* a, const Ui::Canvas* b) {
            return a->GetEffectiveSortingOrder() < b->GetEffectiveSortingOrder();
        });
    }
    for (auto& [canvas, kept] : _kept) kept.drawn = false;
    for (Ui::Canvas* canvas : _roots) {
        // A world-space canvas without a camera has nowhere to be seen from.
        const Ui::Canvas& root = canvas->GetRootCanvas();
        if (root.GetRenderMode() == Ui::RenderMode::WorldSpace && !root.GetWorldCamera()) continue;
        KeptCanvas& kept = KeptFor(*canvas);
        // A canvas listed twice is built and drawn once.
        if (kept.drawn) continue;
        kept.drawn = true;
        // A canvas is rebuilt if its last build depended on time or a camera, if the screen size
        // changed, or if its tree no longer matches the record. The tree is asked last, so the
        // comparison is skipped when a rebuild is already certain.
        if (kept.live || kept.width != _width || kept.height != _height || !kept.tree.Matches()) {
            BuildCanvas(*canvas, kept);
            Upload(kept);
            ++_rebuilt;
        }
        _graphics += kept.graphics;
        // _order points into _kept until Render is done, so the map must not move its elements
        // when another canvas is added.
        _order.push_back(&kept);
    }
    // A canvas gone or hidden gives its buffers back.
    for (auto it = _kept.begin(); it != _kept.end();) {
        if (it->second.drawn) {
            ++it;
        } else {
            // Only entries not drawn this frame are erased, and none of those is in _order, so its
            // pointers stay good for Render.
            Release(it->second);
            it = _kept.erase(it);
        }
    }
    Render();
}

void UiRenderer::BuildCanvas(Ui::Canvas& canvas, KeptCanvas& kept) {
    // A nested layer is seen the way its root canvas is.
    Ui::Canvas& root = canvas.GetRootCanvas();
    // A null camera makes ToScreen read world positions as pixels. That is the case for an overlay
    // root, and also for a screen-space root of another mode that has no camera set.
    const Ui::ICanvasCamera* camera =
        root.GetRenderMode() == Ui::RenderMode::ScreenSpaceOverlay ? nullptr : root.GetWorldCamera();
    _building = &kept;
    _layer = &canvas.GetTransform();
    _list = kept.list.get();
    kept.width = _width;
    kept.height = _height;
    kept.graphics = 0;
    // A camera can move while the tree stays the same, so such a canvas is rebuilt every frame.
    // This is set before the walk, which may still turn live on for a fade or a caret.
    kept.live = camera != nullptr;
    kept.tree.Begin(canvas.GetTransform());
    _list->_ResetForNewFrame();
    // Resetting the list restores its initial flags, so this one is added after it. It lets a list
    // with 16-bit indices grow past 65536 vertices by starting commands at a new vertex offset,
    // which Render passes on.
    _list->Flags |= ImDrawListFlags_AllowVtxOffset;
    _list->PushClipRectFullScreen();
    // White lies at the bottom of the texture stack: whatever is drawn without pushing a texture,
    // like the caret, gets it.
    _list->PushTextureID(TextureId(_textures.White()));
    // The groups above the canvas count too; below it the walk carries them down.
    const Engine::Transform* parent = canvas.GetTransform().GetParent();
    const float alpha = parent ? Ui::CanvasGroup::Combined(parent->GetGameObject()).alpha : 1.0f;
    DrawObject(canvas.GetTransform(), -1, camera, {0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)},
               alpha);
    _building = nullptr;
    _layer = nullptr;
    _list = nullptr;
}

// inputs: an object of the canvas's tree, the clip and the groups' alpha from above;
// output: the object's graphics and caret in the draw list, then its children's.
void UiRenderer::DrawObject(Engine::Transform& transform, int siblingIndex, const Ui::ICanvasCamera* camera, Clip clip,
                            float groupAlpha) {
    // The object is recorded before any early return, so inactive and transparent objects on the
    // walk are part of the record too.
    _building->tree.Meet(transform, siblingIndex);
    Engine::GameObject& object = transform.GetGameObject();
    // The object's own flag is enough here, because an inactive parent has already ended the walk
    // above it.
    if (!object.IsActiveSelf()) return;
    Clip childClip = clip;
    // An object without a rectangle draws nothing itself, but its children are still walked with
    // the clip and alpha from above.
    if (const Ui::RectTransform* rect = _runtime->RectOf(object)) {
        const auto& behaviours = rect->Behaviours();
        bool masks = false;
        bool showGraphics = true;
        float ownAlpha = 1.0f;
        bool ignoreParentGroups = false;
        for (const auto& entry : behaviours) {
            const unsigned roles = entry.roles;
            // A disabled canvas hides everything under it. One that sorts itself is a layer of its
            // own in _roots and would be drawn twice if walked here; _layer exempts the canvas now
            // being built.
            if ((roles & Ui::UIBehaviour::RoleCanvas) && !entry.behaviour->IsEnabled()) return;
            if ((roles & Ui::UIBehaviour::RoleCanvas) && &transform != _layer &&
                static_cast<const Ui::Canvas*>(entry.behaviour)->GetOverrideSorting())
                return;
            if (!(roles &
                  (Ui::UIBehaviour::RoleCanvasGroup | Ui::UIBehaviour::RoleMask | Ui::UIBehaviour::RoleRectMask)))
                continue;
            if (!entry.behaviour->IsActiveAndEnabled()) continue;
            if (roles & Ui::UIBehaviour::RoleCanvasGroup) {
                const auto* group = static_cast<const Ui::CanvasGroup*>(entry.behaviour);
                ownAlpha *= group->GetAlpha();
                ignoreParentGroups = ignoreParentGroups || group->GetIgnoreParentGroups();
            }
            if (roles & (Ui::UIBehaviour::RoleMask | Ui::UIBehaviour::RoleRectMask)) masks = true;
            if ((roles & Ui::UIBehaviour::RoleMask) &&
                !static_cast<const Ui::Mask*>(entry.behaviour)->GetShowMaskGraphic())
                showGraphics = false;
        }
        // Alpha multiplies down the tree: a group of 0.5 inside one of 0.4 gives 0.2, or 0.5 if it
        // ignores its parents. One such group on the object is enough to drop the alpha from
        // above.
        const float alpha = ignoreParentGroups ? ownAlpha : groupAlpha * ownAlpha;
        // Nothing below a transparent group can be seen: it is not walked.
        if (alpha <= 0.0f) return;
        groupAlpha = alpha;
        if (masks) {
            // A mask cuts to the upright screen box around its rectangle, intersected with the
            // clip from above: 600..900 inside 0..800 leaves 600..800.
            const Clip bounds = ScreenBounds(*rect, rect->GetRect(), camera);
            childClip = {std::max(clip.x0, bounds.x0), std::max(clip.y0, bounds.y0), std::min(clip.x1, bounds.x1),
                         std::min(clip.y1, bounds.y1)};
        }

        // The object's own graphics use the clip from above; its mask narrows only what its
        // children get.
        _list->PushClipRect(ImVec2(clip.x0, clip.y0), ImVec2(std::max(clip.x0, clip.x1), std::max(clip.y0, clip.y1)));
        // This is a second pass because a group or mask listed after a graphic still decides how
        // that graphic is drawn.
        for (const auto& entry : behaviours) {
            const unsigned roles = entry.roles;
            if ((roles & Ui::UIBehaviour::RoleInputField) && entry.behaviour->IsActiveAndEnabled()) {
                DrawCaret(*static_cast<const Ui::InputField*>(entry.behaviour), camera);
                continue;
            }
            if (!showGraphics || !(roles & Ui::UIBehaviour::RoleGraphic)) continue;
            const auto* graphic = static_cast<const Ui::Graphic*>(entry.behaviour);
            if (!graphic->IsActiveAndEnabled()) continue;
            // A running fade changes the colour with time alone: the canvas is built
            // every frame until it ends.
            if (graphic->IsFading()) _building->live = true;
            Engine::Color color = graphic->GetColor() * graphic->GetTint();
            color.a *= alpha;
            // The fade is noted before this test, so a graphic fading in from nothing keeps its
            // canvas rebuilt although it is skipped now.
            if (color.a <= 0.0f) continue;
            Engine::Rect local = rect->GetRect();
            const Ui::Label* label =
                (roles & Ui::UIBehaviour::RoleLabel) ? static_cast<const Ui::Label*>(graphic) : nullptr;
            if (label) {
                // Text that overflows its rectangle is seen beyond it.
                const Engine::Vector2 text = label->GetTextLayout().size;
                // The rectangle grows by the whole overflow on both sides, since alignment decides
                // where the text sticks out: text 120 wide in a width of 100 gives dx = 20 and a
                // tested width of 140.
                const float dx = std::max(0.0f, text.x - local.width);
                const float dy = std::max(0.0f, text.y - local.height);
                local = {local.x - dx, local.y - dy, local.width + 2.0f * dx, local.height + 2.0f * dy};
            }
            if (!camera && Hidden(*rect, local, clip)) continue;
            ++_building->graphics;
            if (roles & Ui::UIBehaviour::RoleImage) DrawImage(*static_cast<const Ui::Image*>(graphic), color, camera);
            else if (roles & Ui::UIBehaviour::RoleRawImage)
                DrawRawImage(*static_cast<const Ui::RawImage*>(graphic), color, camera);
            else if (label) DrawLabel(*label, color, camera);
        }
        // Pairs with the push above, so nothing between the two may return from the method.
        _list->PopClipRect();
    }
    if (childClip.x1 <= childClip.x0 || childClip.y1 <= childClip.y0) return;
    // Children follow their parent's graphics and go in sibling order, so later ones are drawn
    // over earlier ones.
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (Engine::Transform* child = transform.GetChild(i)) DrawObject(*child, i, camera, childClip, groupAlpha);
    }
}

void UiRenderer::DrawImage(const Ui::Image& image, Engine::Color drawColor, const Ui::ICanvasCamera* camera) {
    const Ui::RectTransform* rect = image.GetRectTransform();
    if (!rect) return;
    const Engine::Rect r = rect->GetRect();
    Quad quad{r.xMin(), r.yMin(), r.xMax(), r.yMax(), 0.0f, 0.0f, 1.0f, 1.0f};
    // Without a sprite or its texture the white texel stays, and the image is a rectangle in its
    // plain colour.
    GLuint texture = _textures.White();
    if (const auto& sprite = image.GetActiveSprite(); sprite && sprite->GetTexture()) {
        const auto& t = sprite->GetTexture();
        texture = _textures.Get(t, t->GetWidth(), t->GetHeight(), t->GetPixels(), true);
        const Engine::Rect s = sprite->GetRect();
        const auto w = static_cast<float>(t->GetWidth());
        const auto h = static_cast<float>(t->GetHeight());
        // The sprite's rectangle is in texture pixels: x from 64 to 96 in a texture 256 wide gives
        // u from 0.25 to 0.375.
        quad.u0 = s.xMin() / w;
        quad.v0 = s.yMin() / h;
        quad.u1 = s.xMax() / w;
        quad.v1 = s.yMax() / h;
    }
    const ImU32 color = Pack(drawColor);
    const float fill = std::clamp(image.GetFillAmount(), 0.0f, 1.0f);
    _list->PushTextureID(TextureId(texture));
    // corner and uv take the same fractions of the quad, 0 to 1 from the bottom left, so a fill
    // that cuts the shape cuts the picture at the same place.
    const auto corner = [&](float u, float v) {
        return ToScreen(*rect, quad.x0 + (quad.x1 - quad.x0) * u, quad.y0 + (quad.y1 - quad.y0) * v, camera);
    };
    const auto uv = [&](float u, float v) {
        return ImVec2(quad.u0 + (quad.u1 - quad.u0) * u, quad.v0 + (quad.v1 - quad.v0) * v);
    };
    if (image.GetType() != Ui::Image::Type::Filled || fill >= 1.0f) {
        // The Prim calls write straight into reserved space, so each reserve must match exactly
        // the indices and vertices written after it.
        _list->PrimReserve(6, 4);
        _list->PrimQuadUV(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1), uv(0, 0), uv(1, 0), uv(1, 1),
                          uv(0, 1), color);
    } else if (fill > 0.0f) {
        const auto method = image.GetFillMethod();
        if (method == Ui::Image::FillMethod::Horizontal || method == Ui::Image::FillMethod::Vertical) {
            // Origin 0 fills from the left (bottom), 1 from the right (top).
            const bool fromEnd = image.GetFillOrigin() == 1;
            // A fill of 0.3 covers 0 to 0.3 from the start, or 0.7 to 1 from the end.
            float a = fromEnd ? 1.0f - fill : 0.0f;
            float b = fromEnd ? 1.0f : fill;
            _list->PrimReserve(6, 4);
            if (method == Ui::Image::FillMethod::Horizontal) {
                _list->PrimQuadUV(corner(a, 0), corner(b, 0), corner(b, 1), corner(a, 1), uv(a, 0), uv(b, 0), uv(b, 1),
                                  uv(a, 1), color);
            } else {
                _list->PrimQuadUV(corner(0, a), corner(1, a), corner(1, b), corner(0, b), uv(0, a), uv(1, a), uv(1, b),
                                  uv(0, b), color);
            }
        } else {
            // Radial fills sweep from the top about the centre, clockwise unless told,
            // as a fan cut at the rectangle's edges.
            const float sweep = fill * 2.0f * std::numbers::pi_v<float>;
            constexpr int Steps = 48;
            const float direction = image.GetFillClockwise() ? 1.0f : -1.0f;
            // Angle 0 points up, hence sine for x and cosine for y. The direction is stretched
            // until its longer part is 0.5, which puts the point on the unit square's edge: a
            // clockwise quarter turn gives (1, 0.5), the middle of the right side.
            const auto onEdge = [&](float angle) {
                const float dx = std::sin(angle) * direction;
                const float dy = std::cos(angle);
                const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
                return std::pair{0.5f + dx * t, 0.5f + dy * t};
            };
            // The count follows the fill, so a triangle spans at most 7.5 degrees: a fill of 0.3
            // gives 14.4, rounded up to 15 triangles.
            const int segments = std::max(1, static_cast<int>(std::ceil(Steps * fill)));
            _list->PrimReserve(segments * 3, segments * 3);
            for (int i = 0; i < segments; ++i) {
                const auto [ua, va] = onEdge(sweep * static_cast<float>(i) / static_cast<float>(segments));
                const auto [ub, vb] = onEdge(sweep * static_cast<float>(i + 1) / static_cast<float>(segments));
                // The index is read before the vertices are written, because each write advances
                // it. The triangles share no vertices, hence three of each per segment.
                const ImDrawIdx base = static_cast<ImDrawIdx>(_list->_VtxCurrentIdx);
                _list->PrimWriteVtx(corner(0.5f, 0.5f), uv(0.5f, 0.5f), color);
                _list->PrimWriteVtx(corner(ua, va), uv(ua, va), color);
                _list->PrimWriteVtx(corner(ub, vb), uv(ub, vb), color);
                _list->PrimWriteIdx(base);
                _list->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
                _list->PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
            }
        }
    }
    _list->PopTextureID();
}

// Corners and coordinates run in the same order, from the bottom left by way of the bottom right.
// Coordinates outside 0..1 repeat the edge pixels, as TextureCache clamps its textures.
void UiRenderer::DrawRawImage(const Ui::RawImage& image, Engine::Color color, const Ui::ICanvasCamera* camera) {
    const Ui::RectTransform* rect = image.GetRectTransform();
    if (!rect) return;
    const Engine::Rect r = rect->GetRect();
    const Engine::Rect uv = image.GetUvRect();
    GLuint texture = _textures.White();
    if (const auto& t = image.GetTexture())
        texture = _textures.Get(t, t->GetWidth(), t->GetHeight(), t->GetPixels(), true);
    _list->PushTextureID(TextureId(texture));
    _list->PrimReserve(6, 4);
    _list->PrimQuadUV(ToScreen(*rect, r.xMin(), r.yMin(), camera), ToScreen(*rect, r.xMax(), r.yMin(), camera),
                      ToScreen(*rect, r.xMax(), r.yMax(), camera), ToScreen(*rect, r.xMin(), r.yMax(), camera),
                      ImVec2(uv.xMin(), uv.yMin()), ImVec2(uv.xMax(), uv.yMin()), ImVec2(uv.xMax(), uv.yMax()),
                      ImVec2(uv.xMin(), uv.yMax()), Pack(color));
    _list->PopTextureID();
}

void UiRenderer::DrawLabel(const Ui::Label& label, Engine::Color base, const Ui::ICanvasCamera* camera) {
    const Ui::RectTransform* rect = label.GetRectTransform();
    if (!rect || label.GetText().empty()) return;
    const auto& parsed = label.GetParsedText();
    const auto& layout = label.GetTextLayout();
    RichTextStyle::Read(parsed, _styles);
    const std::vector<GlyphStyle>& styles = _styles;
    const Engine::Rect r = rect->GetRect();
    const float fontSize = label.GetFontSize();
    // The label's local units on screen: a scaled canvas or a popup's scale draws the
    // glyphs larger with it.
    const ImVec2 origin = ToScreen(*rect, r.xMin(), r.yMax(), camera);
    const ImVec2 below = ToScreen(*rect, r.xMin(), r.yMax() - 1.0f, camera);
    // Measures how many pixels one local unit downwards covers: on a canvas scaled by 1.5 this is
    // 1.5, and a font size of 20 is drawn at 30. A popup scaled to nothing gives 0 and is left
    // out.
    const float scale = std::hypot(below.x - origin.x, below.y - origin.y);
    if (scale <= 0.0f || !std::isfinite(scale)) return;
    // The alignment counts through three rows of three: 5 gives column 2 and row 1, so
    // right-aligned and vertically centred.
    const int anchor = static_cast<int>(label.GetAlignment());
    const int column = anchor % 3;
    const int row = anchor / 3;
    const float lineHeight = layout.lineHeight > 0.0f ? layout.lineHeight : fontSize;
    const float textHeight = layout.size.y;
    float top = r.yMax();
    // Half of the spare height goes above the text: with the upper edge at 100, a height of 100
    // and text 40 high, the first line starts at 70.
    if (row == 1) top = r.yMax() - (r.height - textHeight) / 2.0f;
    else if (row == 2) top = r.yMin() + textHeight;

    _list->PushTextureID(TextureId(_fonts.Texture()));
    for (std::size_t lineIndex = 0; lineIndex < layout.lines.size(); ++lineIndex) {
        const auto& line = layout.lines[lineIndex];
        float left = r.xMin();
        if (column == 1) left = r.xMin() + (r.width - line.width) / 2.0f;
        else if (column == 2) left = r.xMax() - line.width;
        const float lineTop = top - static_cast<float>(lineIndex) * lineHeight;
        for (std::size_t i = line.begin; i < line.end && i < parsed.plain.size(); ++i) {
            const char32_t c = parsed.plain[i];
            // Blanks have nothing to draw; the room they take is already in the positions of the
            // glyphs after them.
            if (c == U' ' || c == U'\n' || c == U'\t') continue;
            const GlyphStyle style = i < styles.size() ? styles[i] : GlyphStyle{};
            const float size = fontSize * style.sizeScale;
            const float x = left + (i < layout.glyphX.size() ? layout.glyphX[i] : 0.0f);
            // A smaller glyph is lowered by the difference in size so that it stands at the foot
            // of the line: size 10 in a 20 line moves down 10. A superscript stays at the top.
            const float y = lineTop - (style.superscript ? 0.0f : (fontSize - size));
            const ImVec2 at = ToScreen(*rect, x, y, camera);
            Engine::Color color = style.hasColor ? style.color : base;
            // A colour from the text's markup replaces the label's, but the label's alpha still
            // applies, so coloured words fade with the rest.
            if (style.hasColor) color.a *= base.a;
            ImFont* font = style.bold ? _fonts.Bold() : _fonts.Regular();
            // ImWchar can be 16 bits wide, where a character above 0xFFFF would be cut down to a
            // different one.
            if (!font || c > 0xFFFF) continue;
            font->RenderChar(_list, size * scale, at, Pack(color), static_cast<ImWchar>(c));
        }
    }
    _list->PopTextureID();
}

void UiRenderer::DrawCaret(const Ui::InputField& input, const Ui::ICanvasCamera* camera) {
    const Ui::InputField* field = &input;
    // An unfocused field leaves the canvas alone. For a focused one, live is set before the blink
    // test, as the canvas must also be rebuilt during the dark half second for the caret to come
    // back.
    if (!field->IsFocused()) return;
    // The caret blinks: its canvas is built every frame while it shows.
    _building->live = true;
    // Half a second on, half off.
    if (std::fmod(_time, 1.0) >= 0.5) return;
    const Ui::Label* label = field->GetTextComponent();
    if (!label || !label->GetRectTransform()) return;
    const Ui::RectTransform& rect = *label->GetRectTransform();
    const auto& layout = label->GetTextLayout();
    const Engine::Rect r = rect.GetRect();
    const auto caret = static_cast<std::size_t>(std::max(0, field->GetCaretPosition()));
    float x = r.xMin();
    std::size_t lineIndex = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const auto& line = layout.lines[i];
        if (caret < line.begin) break;
        lineIndex = i;
        if (caret >= line.begin && caret <= line.end) {
            // A caret behind the last glyph has no position of its own and takes that glyph's
            // position plus its advance; in an empty text it stands at the left edge.
            x = r.xMin() + (caret < layout.glyphX.size()
                                ? layout.glyphX[caret]
                                : (caret > 0 && caret - 1 < layout.glyphX.size()
                                       ? layout.glyphX[caret - 1] + layout.glyphAdvance[caret - 1]
                                       : 0.0f));
        }
    }
    const float lineHeight = layout.lineHeight > 0.0f ? layout.lineHeight : label->GetFontSize();
    // The same rule for the first line's top as in DrawLabel; the two must change together or the
    // caret leaves its line.
    const int row = static_cast<int>(label->GetAlignment()) / 3;
    float top = r.yMax();
    if (row == 1) top = r.yMax() - (r.height - layout.size.y) / 2.0f;
    else if (row == 2) top = r.yMin() + layout.size.y;
    top -= static_cast<float>(lineIndex) * lineHeight;
    const ImVec2 a = ToScreen(rect, x, top, camera);
    const ImVec2 b = ToScreen(rect, x + 2.0f, top - lineHeight, camera);
    // The caret is two local units wide. ToScreen turns y over, so the corners are put in order
    // again before they make a rectangle.
    _list->AddRectFilled(ImVec2(std::min(a.x, b.x), std::min(a.y, b.y)), ImVec2(std::max(a.x, b.x), std::max(a.y, b.y)),
                         Pack(label->GetDrawColor()));
}

void UiRenderer::Upload(const KeptCanvas& kept) {
    // The vertex array is bound first because the index buffer binding belongs to it; otherwise
    // the bind below would alter whichever one was bound before.
    glBindVertexArray(kept.vao);
    glBindBuffer(GL_ARRAY_BUFFER, kept.vertices);
    // The whole store is replaced, so a list may grow or shrink freely between builds.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(kept.list->VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                 kept.list->VtxBuffer.Data, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, kept.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(kept.list->IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                 kept.list->IdxBuffer.Data, GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
}

void UiRenderer::Render() {
    glViewport(0, 0, _width, _height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own source factor so that drawing over an opaque target leaves it opaque: at
    // alpha 0.5 the result is 0.5 + 1 * 0.5 = 1, where the colour's factor would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    _program.Use();
    const float w = static_cast<float>(_width);
    const float h = static_cast<float>(_height);
    // Stored by columns, this maps x to 2x / w - 1 and y to 1 - 2y / h: pixel 0, 0 goes to -1, 1,
    // the top left corner.
    const float projection[16] = {2.0f / w, 0, 0, 0, 0, -2.0f / h, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
    glUniformMatrix4fv(_program.Uniform("uProjection"), 1, GL_FALSE, projection);
    glUniform1i(_program.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    for (const KeptCanvas* kept : _order) {
        glBindVertexArray(kept->vao);
        for (const ImDrawCmd& command : kept->list->CmdBuffer) {
            if (command.ElemCount == 0) continue;
            const ImVec4 clip = command.ClipRect;
            if (clip.z <= clip.x || clip.w <= clip.y) continue;
            // Scissor boxes are measured from the bottom: on a screen 600 high, a clip from y 100
            // to 150 starts at 450 and is 50 high.
            glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(h - clip.w), static_cast<GLsizei>(clip.z - clip.x),
                      static_cast<GLsizei>(clip.w - clip.y));
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(command.TextureId)));
            // IdxOffset counts indices and is turned into bytes here; VtxOffset is added to every
            // index by GL, which lets 16-bit indices reach the later vertices of a long list.
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                                     sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                     reinterpret_cast<void*>(command.IdxOffset * sizeof(ImDrawIdx)),
                                     static_cast<GLint>(command.VtxOffset));
            ++_drawCalls;
        }
    }
    glBindVertexArray(0);
    // Depth testing and culling stay off after this, so a later pass that needs them must enable
    // them itself.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace Platform::Render
