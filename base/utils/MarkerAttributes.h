#pragma once

#include <concepts>

namespace Base::Utils {

// The base of every attribute a type description can put on its members (see
// TypeDescription.h): an attribute is a type, and only types derived from this one are
// accepted as attributes, so marking a member with anything else does not compile.
struct Attribute {};

template <typename A>
concept AttributeType = std::derived_from<A, Attribute>;

// On an integer setting that holds a layer: the asset editor offers the layer names.
// Nothing at run time reads it.
struct SceneObjectLayerAttribute : Attribute {};

// On a text setting that holds an identifier: the asset editor offers to generate one.
// Nothing at run time reads it.
struct StringGuidAttribute : Attribute {};

// On the fields and properties of a record whose values analytics copies into event
// properties, each under its member name ("None" for a missing value).
struct TrackableMemberAttribute : Attribute {};

}  // namespace Base::Utils
