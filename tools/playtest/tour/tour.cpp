/*
 * Takes the tour's pictures and checks what is on screen at that moment. `Shoot` saves the image,
 * gathers faults from the overflow, token, text size and, on a phone, touch checks, then prints
 * them to stderr and a JSON summary after them. Every fault adds to the count that `HasPassed`
 * reads. Chapters enrol themselves in a list that `TourChapter::All` holds.
 */
#include "playtest/tour/tour.h"

#include <fmt/format.h>

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "playtest/harness/json_line.h"
#include "playtest/tour/text_sizes.h"
#include "ui/widgets/exposed_button.h"

namespace Playtest {
namespace {

std::vector<std::string> FindFaults() {
    std::vector<std::string> faults;
    for (const Engine::Label* label : Engine::Label::AllOverflowing()) {
        faults.push_back(fmt::format("\"{}\" overflows {}", label->Text(), label->Owner().Path()));
    }
    for (const Engine::Graphic* graphic : Engine::Graphic::AllEnabled()) {
        const auto* label = dynamic_cast<const Engine::Label*>(graphic);
        // An opening `{[` left in visible text marks a token that was not replaced. A label that
        // also overflows is listed twice, once by each loop.
        if (label && label->IsVisible() && label->Text().find("{[") != std::string::npos) {
            faults.push_back(fmt::format("\"{}\" has an unfilled token, in {}", label->Text(), label->Owner().Path()));
        }
    }
    return faults;
}

/// The controls that a finger can get at, but not comfortably.
std::vector<std::string> FindTouchFaults() {
    // In canvas units, and so multiplied by the canvas scale before it meets screen pixels: at a
    // scale of 0.5 the limit is 44 pixels.
    constexpr float kSmallestTarget = 88.0f;
    const float scale = Engine::CanvasScaler().ScaleFor(Engine::Screen::Size());
    const Engine::Rect safeArea = Engine::Screen::SafeArea();
    std::vector<std::string> faults;
    for (const Engine::Selectable* control : Engine::Selectable::AllEnabled()) {
        // Controls of other types, and those the event system cannot reach, are not judged.
        if (!dynamic_cast<const UI::ExposedButton*>(control) || !Engine::EventSystem::IsReachable(control->Owner())) {
            continue;
        }
        const Engine::Rect area = Engine::RectOf(*control).ScreenRect();
        // The shorter side decides: at a scale of 1, a button of 200 by 80 is a fault.
        if (std::min(area.Width(), area.Height()) < kSmallestTarget * scale) {
            faults.push_back(fmt::format("{} is too small for a thumb", control->Owner().Path()));
        }
        // Two opposite corners are enough, as both areas are upright rectangles.
        if (!safeArea.Contains(area.Min) || !safeArea.Contains(area.Max)) {
            faults.push_back(fmt::format("{} leaves the safe area", control->Owner().Path()));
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
    std::vector<std::string> faults = FindFaults();
    std::ranges::copy(FindSmallTexts(), std::back_inserter(faults));
    if (Settings().Phone) {
        std::ranges::copy(FindTouchFaults(), std::back_inserter(faults));
    }
    for (const std::string& fault : faults) {
        fmt::print(stderr, "{}: {}\n", name, fault);
        // Never reset between pictures, so one fault in any of them fails the whole tour.
        ++_faults;
    }
    JsonLine line;
    line.Text("screen", name).Text("file", file.string());
    // With no text showing, the line leaves this field out.
    if (const std::optional<DrawnText> smallest = SmallestDrawnText()) {
        // To a tenth, so that a text at the limit reads 22 rather than a rounding error below it.
        line.Number("smallest_text_px", std::round(smallest->Pixels * 10.0f) / 10.0f);
    }
    line.Print();
}

TourChapter::TourChapter(std::string_view name, void (*visit)(Tour&), EEdition edition) noexcept
    : Name(name), Visit(visit), Edition(edition) {
    // The list keeps the bare address, so a chapter must live as long as the list is used, as a
    // namespace-scope constant does.
    All().push_back(this);
}

std::vector<const TourChapter*>& TourChapter::All() {
    // Built on the first call, so chapters in other files can enrol during static initialisation
    // in whatever order those files are initialised.
    static std::vector<const TourChapter*> chapters;
    return chapters;
}

}  // namespace Playtest
