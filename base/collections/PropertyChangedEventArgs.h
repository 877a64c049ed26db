#pragma once

#include <string>
#include <utility>

namespace Base::Collections {

// A property of an object has changed.
class PropertyChangedEventArgs {
public:
    explicit PropertyChangedEventArgs(std::string propertyName) : _propertyName(std::move(propertyName)) {}
    const std::string& PropertyName() const { return _propertyName; }

private:
    std::string _propertyName;
};

// A property of an object is about to change.
class PropertyChangingEventArgs {
public:
    explicit PropertyChangingEventArgs(std::string propertyName) : _propertyName(std::move(propertyName)) {}
    const std::string& PropertyName() const { return _propertyName; }

private:
    std::string _propertyName;
};

}  // namespace Base::Collections
