#pragma once

// The JSON layer: conversions on nlohmann-json for this codebase's records.
//
//   Document.h            Document: the ordered document type used by the helpers
//   Members.h             KORVO_JSON_MEMBERS, Member(name, pointer, options): explicit
//                         member names; Nulls::Write / Nulls::Omit per member; absent
//                         members keep the record's defaults
//   Nullable.h            std::optional, std::shared_ptr, std::unique_ptr as JSON null
//   EnumNames.h           KORVO_JSON_ENUM, EnumNames<E>: enumerations as fixed texts
//   XyzVector.h           KORVO_JSON_XYZ: vectors as {"x","y","z"}
//   TypeRegistry.h        "$type" names for records held through a base pointer
//   JsonCreationConverter.h  records held through a base pointer whose concrete type
//                         their own members tell; read only
//   ParseResult.h         Parse<T>, Convert<T>, ParseDocument: outside input never
//                         throws; Serialize(value, settings)
//   DocumentReader.h      ReadDocument: JSON text to a document, members named twice
//                         kept as a marker
//   RepeatedMembers.h     the marker, and the possible-loop error of typed reads
//   JsonLimits.h          JsonLimits, CheckLimits: the depth and length past which
//                         outside JSON is refused unparsed
//   SerializerSettings.h  indentation of written text
//   JsonError.h           the error of the converters here

#include "Platform/Json/Document.h"
#include "Platform/Json/DocumentReader.h"
#include "Platform/Json/EnumNames.h"
#include "Platform/Json/JsonCreationConverter.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonLimits.h"
#include "Platform/Json/Members.h"
#include "Platform/Json/Nullable.h"
#include "Platform/Json/ParseResult.h"
#include "Platform/Json/RepeatedMembers.h"
#include "Platform/Json/Scalars.h"
#include "Platform/Json/SerializerSettings.h"
#include "Platform/Json/TypeRegistry.h"
#include "Platform/Json/XyzVector.h"
