/*
 * Loads the decoder module through dlopen and wraps the raw pointer from its entry point in a
 * unique_ptr.
 */
#include "engine/video/video_decoder.h"

#include <stdexcept>

#include <dlfcn.h>

#include "engine/core/paths.h"

namespace Engine {
namespace {

using OpenFunction = decltype(&TinTalonOpenVideo);

/// The module stays loaded for good: the decoders' code lives in it.
OpenFunction LoadModule() {
    // RTLD_NOW resolves every function at load, so a missing one fails here and not during
    // playback.
    void* module = dlopen((Paths::Modules() / "video.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module ? dlsym(module, "TinTalonOpenVideo") : nullptr;
    if (!entry) {
        throw std::runtime_error(std::string("The video decoder cannot be loaded: ") + dlerror());
    }
    return reinterpret_cast<OpenFunction>(entry);
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file) {
    // Initialised on the first call only; if LoadModule throws, the next call tries again.
    static const OpenFunction kOpen = LoadModule();
    return std::unique_ptr<VideoDecoder>(kOpen(file.c_str()));
}

}  // namespace Engine
