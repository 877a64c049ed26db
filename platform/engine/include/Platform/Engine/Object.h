#pragma once

#include <string>

#include "Platform/Log/ILogHandler.h"

namespace Platform::Engine {

// Base of everything the engine owns and names (game objects, components). An object
// has an identity, so it is neither copied nor moved.
class Object : public Log::ILogContext {
public:
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual std::string GetName() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    // Unique for the whole run, never reused.
    int GetInstanceID() const { return _instanceId; }

    std::string ContextName() const override { return GetName(); }

    // Whether `object` (with the id it had) still exists in the running engine: a
    // pointer kept across frames is checked here before use, never dereferenced blind.
    static bool IsAlive(int instanceId, const Object* object);

protected:
    Object();
    explicit Object(std::string name);

private:
    int _instanceId;
    std::string _name;
};

}  // namespace Platform::Engine
