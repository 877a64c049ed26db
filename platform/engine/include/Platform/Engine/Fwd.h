/*
 * Declares the layer's types by name so that headers can hold pointers and references to them
 * without including one another; code that calls a member, derives from a type or needs its size
 * must include the full definition.
 */
#pragma once

namespace Platform::Engine {

class Animator;
// The struct or class keyword should match the definition: the language accepts a mismatch, but
// MSVC encodes the keyword in mangled names, so linking can fail.
struct Bounds;
struct BoneWeight;
class Application;
class AsyncOperation;
class Camera;
struct Color;
class Component;
class Engine;
struct EngineOptions;
class EventConnection;
class FrameCallbacks;
class FramePacer;
class GameObject;
class HeadlessCursor;
class IClipboard;
// FramePacer keeps its clock and sleeper as references, so these names are enough for its header.
class IClock;
class ICursor;
class IFrameSleeper;
class InMemoryClipboard;
struct LayerMask;
struct LensSettings;
class Light;
class Material;
class Mathf;
struct Matrix4x4;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Object;
class Outline;
// The parameter list must match the template's definition.
template <class T>
class ObjectHandle;
class PlayerPrefs;
class QualitySettings;
struct Quaternion;
struct Ray;
class RecordingCursor;
struct Rect;
class RenderSettings;
class RenderTexture;
class Scene;
class SceneManager;
class Screen;
class SiblingList;
class SkinnedMeshRenderer;
class Sprite;
class SpriteRenderer;
class SteppedClock;
class SteppedSleeper;
class SystemClock;
class Terrain;
class TerrainData;
class Texture;
class ThreadSleeper;
class Time;
class Transform;
class TransformWatcher;
struct TreeInstance;
struct TreePrototype;
struct Vector2;
struct Vector3;
class VirtualCamera;

// Internal to the layer (src/), named by its own headers.
class EngineAccess;
struct EngineState;
class Lifecycle;

}  // namespace Platform::Engine
