#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "gameplay/run/game.h"
#include "playtest/harness/sandbox.h"
#include "playtest/harness/staging.h"
#include "utils/binary_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

/// A real run. Inputs are laid over its save, because random bytes would never name a fighter.
struct SoundRun {
    std::unique_ptr<Playtest::Sandbox> Sandbox = std::make_unique<Playtest::Sandbox>();
    Bytes Save = Playtest::StartRun(*Sandbox).Data->ToByteArray();
};

const Bytes& SoundSave() {
    [[maybe_unused]] static const bool kIsLoaded = Playtest::LoadGameContent();
    // Complete only after the engine's own statics, and so gone before them at exit.
    static const SoundRun kRun;
    return kRun.Save;
}

/// Reads the input as edits of three bytes: two for a place, and what to put there.
Bytes Damaged(Bytes save, std::span<const std::uint8_t> edits) {
    for (; edits.size() >= 3; edits = edits.subspan(3)) {
        save[(edits[0] + (std::size_t{edits[1]} << 8U)) % save.size()] = edits[2];
    }
    return save;
}

/// Whatever loads must be fit to resume, and to be saved and loaded again.
void Resume(std::span<const std::uint8_t> bytes) {
    const auto run = std::make_shared<Gameplay::GameData>();
    try {
        Utils::BinaryReader reader(bytes);
        run->Load(reader);
    } catch (const std::runtime_error&) {
        return;
    }
    Gameplay::Game::Instance->Data = run;
    run->PostLoad();
    Gameplay::Game::UpdatePerks();
    if (!Gameplay::GameData::FromByteArray(run->ToByteArray())) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Resume(Damaged(SoundSave(), {data, size}));
    Resume({data, size});
    return 0;
}
