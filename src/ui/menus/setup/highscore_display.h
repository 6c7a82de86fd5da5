#pragma once

#include <vector>

#include "platforms/persistency/floor_records.h"
#include "ui/widgets/selectable_ui_element.h"

namespace Engine {
class Image;
class Label;
class Scrollbar;
}  // namespace Engine

namespace Gameplay {
class FighterSetting;
}  // namespace Gameplay

namespace UI {

/// One of the three paw places of a record.
class HighscorePawItem final : public Engine::Component {
    REFLECT(HighscorePawItem, Engine::Component);

public:
    Engine::Ref<Engine::Image> Icon;
    const Engine::Sprite* EmptyPaw = nullptr;
    Engine::Color EmptyPawColor;

    /// Null shows the empty place.
    void Init(const Gameplay::PickupItemSetting* paw) const;
};

/// One record: its difficulty, its deepest floor and its paws.
class HighscoreBox final : public SelectableUIElement {
    REFLECT(HighscoreBox, SelectableUIElement);

public:
    Engine::Ref<Engine::Label> DifficultyLabel;
    Engine::Ref<Engine::Label> FloorLabel;
    Engine::Color NormalColor;
    Engine::Color HighlightColor;
    Engine::Ref<Engine::SceneObject> PawListParent;
    Engine::Ref<HighscorePawItem> PawTemplate;

    void Init(const Platforms::DifficultyLevelHighscore& highscore, bool highlightFloor, bool highlightDifficulty,
              bool dailyChallenge) const;
};

/// The best runs of a fighter or of the daily challenge, the newest kind of record and the highest level first.
class HighscoreDisplay final : public Engine::Component {
    REFLECT(HighscoreDisplay, Engine::Component);

public:
    using Records = std::vector<Platforms::DifficultyLevelHighscore>;

    Engine::Ref<Engine::SceneObject> NoRunDisplay;
    Engine::Ref<HighscoreBox> EntryTemplate;
    Engine::Ref<Engine::SceneObject> ListParent;
    Engine::Ref<Engine::Scrollbar> Scrollbar;

    void Init(const Gameplay::FighterSetting* fighter) const;
    void InitDailyChallenge(const Records& records) const { InitHighscoreList(records, true); }
    void InitHighscoreList(const Records& records, bool isDailychallenge) const;

private:
    void Update() override;
};

}  // namespace UI
