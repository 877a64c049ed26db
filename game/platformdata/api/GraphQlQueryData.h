#pragma once

namespace Game::PlatformData {

// Base of every record read from the "data" of a GraphQL response; it has no members.
class GraphQlQueryData {
public:
    virtual ~GraphQlQueryData() = default;
};

}  // namespace Game::PlatformData
