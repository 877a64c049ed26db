#pragma once

// Declarations of the helpers' types for headers that only name them (pointers, references,
// signatures), so that including a header does not pull in the helper it mentions.

namespace Base::Collections {

class ArgumentException;
class ArgumentOutOfRangeException;
class CircularRandomList;
template <typename... Args>
class ListenerList;
enum class NotifyCollectionChangedAction;
template <typename T>
class NotifyCollectionChangedEventArgs;
template <typename T, typename Hash, typename KeyEqual>
class ObservableHashSet;
class ObservableHashSetSingletons;
class PropertyChangedEventArgs;
class PropertyChangingEventArgs;

}  // namespace Base::Collections

namespace Base::Files {

class BasicImageDownloadService;
struct DownloadRequest;
class FileReadException;
struct FileReaderConfig;
class IFileReaderService;
class IImageDownloadService;
class ImageCache;
struct ImageDownloadConfig;
class StandardFileReaderService;
class StreamingAssetsEnvironment;
class UrlRedaction;

}  // namespace Base::Files

namespace Base::Math {

class ColorExtensions;
struct FloatRange;
class ImageUtils;
class MathUtils;
class Random;
struct RandomColor;
class VectorExtensions;

}  // namespace Base::Math

namespace Base::Pools {

template <typename T>
class ExtendedObjectPool;
template <typename T>
class ExtendedPooledObject;
template <typename T>
class ObjectPool;
struct ObjectPoolSettings;

}  // namespace Base::Pools

namespace Base::Requests {

template <typename TResponse>
class AsyncResponseStream;
template <typename TRequest, typename TResponse>
class BaseAsyncAllRequestsHandler;
template <typename TRequest, typename TResponse>
class IRegisterableAsyncAllRequestsHandler;

}  // namespace Base::Requests

namespace Base::Results {

// APIResponse<> is the answer of a call that returns nothing: the default lives here, with
// the first declaration every user of the template sees.
template <typename T = void>
class APIResponse;

}  // namespace Base::Results

namespace Base::Retry {

class IRetryService;
class RetryExhaustedException;
class RetryService;

}  // namespace Base::Retry

namespace Base::SceneObjects {

class ArrayShuffler;
class CollectionUtilities;
class SceneObjectExtensions;
class SceneObjectUtils;
class TransformState;
class TransformUtil;
class Vector2Bool;

}  // namespace Base::SceneObjects

namespace Base::Scheduling {

class CronExpression;
class CronFormatException;
struct CronSchedule;
struct CronScheduleConfig;

}  // namespace Base::Scheduling

namespace Base::Serialization {

class Base64;
class CompressionUtils;
class InvalidDataException;
class JsonUtils;
class SerializeCompressionUtil;

}  // namespace Base::Serialization

namespace Base::StateMachines {

template <typename TState>
class FiniteStateMachine;
template <typename TState>
class IFiniteStateMachine;
template <typename TState>
class IState;
template <typename TState>
class State;

}  // namespace Base::StateMachines

namespace Base::Utils {

class ActivateBasedOnPlatform;
class ApplicationUtility;
class AttributeExtensions;
class CodedException;
class CompositeFormat;
class DateTime;
class DateTimeExtensions;
enum class DateTimeKind;
class EnumExtensions;
template <typename E>
class EnumMetadata;
class FormatArg;
class FormatException;
class InvariantNumber;
class NumberFormatter;
enum class NumberStyles : unsigned;
class PhysicsUtils;
class PlayerNameUtils;
class RuntimeBuildUtils;
class StringPluralization;
class StringSimilarityChecker;
class StringUtils;
class TextFoldTable;

}  // namespace Base::Utils
