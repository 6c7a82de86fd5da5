#include "playtest/tour/tour.h"

#include <fmt/format.h>

#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "playtest/harness/json_line.h"

namespace Playtest {
namespace {

std::vector<std::string> FindFaults() {
    std::vector<std::string> faults;
    for (const Engine::Label* label : Engine::Label::AllOverflowing()) {
        faults.push_back(fmt::format("\"{}\" overflows {}", label->Text(), label->Owner().Path()));
    }
    for (const Engine::Graphic* graphic : Engine::Graphic::AllEnabled()) {
        const auto* label = dynamic_cast<const Engine::Label*>(graphic);
        if (label && label->IsVisible() && label->Text().find("{[") != std::string::npos) {
            faults.push_back(fmt::format("\"{}\" has an unfilled token, in {}", label->Text(), label->Owner().Path()));
        }
    }
    return faults;
}

}  // namespace

void Tour::ShootSettled(std::string_view name) {
    constexpr double kSettleSeconds = 0.5;
    RunSeconds(kSettleSeconds);
    Shoot(name);
}

void Tour::Shoot(std::string_view name) {
    const std::filesystem::path file = Settings().Out / fmt::format("{}.png", name);
    Engine::Renderer::SaveScreenshot(file);
    for (const std::string& fault : FindFaults()) {
        fmt::print(stderr, "{}: {}\n", name, fault);
        ++_faults;
    }
    JsonLine().Text("screen", name).Text("file", file.string()).Print();
}

TourChapter::TourChapter(std::string_view name, void (*visit)(Tour&), EEdition edition) noexcept
    : Name(name), Visit(visit), Edition(edition) {
    All().push_back(this);
}

std::vector<const TourChapter*>& TourChapter::All() {
    static std::vector<const TourChapter*> chapters;
    return chapters;
}

}  // namespace Playtest
