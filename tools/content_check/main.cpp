#include <fmt/format.h>

#include "engine/assets/content_library.h"
#include "engine/core/paths.h"

int main(int argc, char** argv) {
    Engine::ContentLibrary& content = Engine::Content();
    content.Load(argc > 1 ? argv[1] : Engine::Paths::Content(), Engine::Paths::Baked());
    for (const Engine::ContentError& error : content.Errors()) {
        fmt::print(stderr, "{}\n", error.ToString());
    }
    fmt::print("{{\"errors\":{}}}\n", content.Errors().size());
    return content.Errors().empty() ? 0 : 1;
}
