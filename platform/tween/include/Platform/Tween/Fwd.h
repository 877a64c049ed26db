/*
 * Forward declarations let headers name the tween types without including their definitions.
 */
#pragma once

namespace Platform::Tween {

class AnimationCurve;
class EaseFunctions;
struct Keyframe;
class Sequence;
class TransformTweens;
class Tween;
class TweenManager;
struct TweenSettings;
template <class T>
class Tweener;

}  // namespace Platform::Tween
