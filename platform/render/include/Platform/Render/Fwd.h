#pragma once

namespace Platform::Render {

class GltfMeshLoader;
struct GlyphStyle;
class Renderer;
class RichTextStyle;
class SdlClipboard;
class SdlCursor;
class SdlInput;
class Window;
struct WindowOptions;
class WindowedLoop;
struct WindowedLoopOptions;

// Internal to the layer (src/), named by its own headers.
class TextureCache;
class UiRenderer;
class WorldRenderer;

}  // namespace Platform::Render
