/*
 * Forward declarations let a header name the bus types in pointers, references and function
 * signatures without including their definitions; creating one or calling its members still needs
 * the full header.
 */
#pragma once

namespace Platform::Bus {

template <typename T>
class AsyncMessageBroker;
class AsyncMessageBrokerCore;
template <typename T>
class IAsyncPublisher;
template <typename TRequest, typename TResponse>
class IAsyncRequestAllHandler;
template <typename TRequest, typename TResponse>
class IAsyncRequestHandler;
template <typename T>
class IAsyncSubscriber;
template <typename T>
class IPublisher;
template <typename T>
class ISubscriber;
template <typename T>
class MessageBroker;
class MessageBrokerCore;
struct MessageBusOptions;
template <typename THandler>
class SubscriberList;
class Subscription;
class SubscriptionBag;

}  // namespace Platform::Bus
