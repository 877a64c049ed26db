#pragma once

#include <string>

namespace Platform::Engine {

// A texture a camera draws into. The model keeps only whether its storage exists: the
// renderer allocates it for a created texture and frees it on release. Drawing into a
// released texture shows nothing until it is created again.
class RenderTexture {
public:
    RenderTexture(std::string name, int width, int height) : _name(std::move(name)), _width(width), _height(height) {}

    const std::string& GetName() const { return _name; }
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }

    bool IsCreated() const { return _created; }
    // True when the storage exists afterwards; creating a created texture does nothing.
    bool Create() {
        if (_width <= 0 || _height <= 0) return false;
        _created = true;
        return true;
    }
    void Release() { _created = false; }

private:
    std::string _name;
    int _width;
    int _height;
    bool _created = false;
};

}  // namespace Platform::Engine
