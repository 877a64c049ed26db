#pragma once

namespace Base::Requests {

// The base of every request of the load steps; only its subclasses are made.
class BaseGameLoadProcessRequestHandlerInput {
public:
    virtual ~BaseGameLoadProcessRequestHandlerInput() = default;

protected:
    BaseGameLoadProcessRequestHandlerInput() = default;
    BaseGameLoadProcessRequestHandlerInput(const BaseGameLoadProcessRequestHandlerInput&) = default;
    BaseGameLoadProcessRequestHandlerInput(BaseGameLoadProcessRequestHandlerInput&&) = default;
    BaseGameLoadProcessRequestHandlerInput& operator=(const BaseGameLoadProcessRequestHandlerInput&) = default;
    BaseGameLoadProcessRequestHandlerInput& operator=(BaseGameLoadProcessRequestHandlerInput&&) = default;
};

}  // namespace Base::Requests
