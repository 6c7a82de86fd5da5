/*
 * Makes an OpenGL ES 3 context current without a surface, through Mesa's surfaceless platform, so
 * whatever is drawn needs a framebuffer object to land in.
 */
#include "engine/render/gl/offscreen_context.h"

#include <array>
#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace Engine {

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr std::array<EGLint, 3> kAttributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(_display, nullptr, nullptr) == EGL_TRUE && eglBindAPI(EGL_OPENGL_ES_API) == EGL_TRUE) {
        _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes.data());
    }
    // `_context` is still null if initialising or binding the API failed, so this one test covers
    // those failures too.
    if (_context == EGL_NO_CONTEXT || eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) != EGL_TRUE) {
        // A constructor that throws gets no destructor call, so the display is closed here.
        eglTerminate(_display);
        throw std::runtime_error("No OpenGL ES 3 driver is available for drawing offscreen.");
    }
}

OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    // The display stays open for the next context: closing it unloads the driver, which leaks as it goes.
    eglDestroyContext(_display, _context);
}

}  // namespace Engine
