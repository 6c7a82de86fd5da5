/*
 * Records the return addresses on the stack and prints a line for each, with a readable name where
 * one is found.
 */
#include "engine/core/stack_trace.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

namespace Engine {
namespace {

std::string DescribeFrame(void* address) {
    Dl_info symbol{};
    if (dladdr(address, &symbol) == 0 || symbol.dli_sname == nullptr) {
        return fmt::format("{}", address);
    }
    // The demangler allocates with malloc, and returns null for plain C names.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return fmt::format("{} {:.110}", address, name ? name.get() : symbol.dli_sname);
}

}  // namespace

std::string CaptureStackTrace() {
    std::array<void*, 14> frames{};
    const int count = backtrace(frames.data(), frames.size());
    std::string trace;
    // Skips the first two frames, normally this function and its caller.
    for (int i = 2; i < count; ++i) {
        trace += fmt::format("  at {}\n", DescribeFrame(frames[i]));
    }
    return trace;
}

}  // namespace Engine
