/*
 * Declares the JSON layer's types so that headers can name them without nlohmann-json.
 */
#pragma once

namespace Platform::Json {

template <typename E>
class EnumNames;
class JsonError;
struct JsonLimits;
struct MemberOptions;
template <typename T>
class ParseResult;
struct SerializerSettings;
template <typename Base>
class TypeRegistry;

}  // namespace Platform::Json
