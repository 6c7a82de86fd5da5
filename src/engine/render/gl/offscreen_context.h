#pragma once

namespace Engine {

/// An OpenGL ES 3 context that needs neither a window nor a display, current for as long as it lives.
class OffscreenContext {
public:
    /// Throws `std::runtime_error` if the system has no driver for it.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

}  // namespace Engine
