#pragma once

namespace Game::PlatformData {

// Base of every record sent as the variables of a GraphQL operation; it has no members.
class GraphQlParameters {
public:
    virtual ~GraphQlParameters() = default;
};

}  // namespace Game::PlatformData
