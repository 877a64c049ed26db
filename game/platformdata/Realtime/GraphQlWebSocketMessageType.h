#pragma once

#include "Platform/Json/EnumNames.h"

namespace Game::PlatformData {

// The kinds of message of the hosted GraphQL service's real-time protocol.
enum class GraphQlWebSocketMessageType : int {
    ConnectionInit = 0,   // sent
    ConnectionAck = 1,    // received
    StartAck = 2,         // received
    Start = 3,            // sent
    KeepAlive = 4,        // received
    Error = 5,            // received
    Data = 6,             // received
    Stop = 7,             // sent
    Complete = 8,         // received
    ConnectionError = 9,  // received
};

KORVO_JSON_ENUM(GraphQlWebSocketMessageType, {GraphQlWebSocketMessageType::ConnectionInit, "connection_init"},
                {GraphQlWebSocketMessageType::ConnectionAck, "connection_ack"},
                {GraphQlWebSocketMessageType::StartAck, "start_ack"}, {GraphQlWebSocketMessageType::Start, "start"},
                {GraphQlWebSocketMessageType::KeepAlive, "ka"}, {GraphQlWebSocketMessageType::Error, "error"},
                {GraphQlWebSocketMessageType::Data, "data"}, {GraphQlWebSocketMessageType::Stop, "stop"},
                {GraphQlWebSocketMessageType::Complete, "complete"},
                {GraphQlWebSocketMessageType::ConnectionError, "connection_error"})

}  // namespace Game::PlatformData
