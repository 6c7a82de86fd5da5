#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/harness/sandbox.h"

namespace Playtest {

/// A sandbox that takes and checks pictures.
class Tour final : public Sandbox {
public:
    using Sandbox::Sandbox;

    /// Saves the screen as it is now, as "<name>.png", and notes every label on it that overflows, has an unfilled
    /// token or is drawn too small to read. On a phone also every button that is too small for a thumb or leaves the
    /// safe area.
    void Shoot(std::string_view name);
    /// The same, once popups and fades have come to rest.
    void ShootSettled(std::string_view name);

    bool HasPassed() const { return _faults == 0 && Errors().empty(); }

private:
    int _faults = 0;
};

enum class EEdition : std::uint8_t { Both, Desktop, Phone };

/// A part of the tour, visited in a fresh sandbox. Defining one enrols it:
///
///     const TourChapter kShops("shops", VisitShops);
struct TourChapter {
    TourChapter(std::string_view name, void (*visit)(Tour&), EEdition edition = EEdition::Both) noexcept;

    static std::vector<const TourChapter*>& All();

    std::string_view Name;
    void (*Visit)(Tour&);
    EEdition Edition;
};

}  // namespace Playtest
