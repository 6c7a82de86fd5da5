/*
 * Fills a list with one box per run record, each showing difficulty, floor and, for newer records,
 * three paw places. Init fetches a fighter's records and drops the empty ones, while the daily
 * challenge passes its records in directly; both meet in InitHighscoreList. That sorts them with
 * InListOrder and creates a HighscoreBox for each, which in turn creates its HighscorePawItem
 * children.
 */
#include "ui/menus/setup/highscore_display.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/fighters/fighter_setting.h"
#include "gameplay/items/pickup_item_setting.h"
#include "gameplay/settings/game_configuration.h"
#include "gameplay/text/run_texts.h"
#include "platforms/persistency/persistent_progress.h"
#include "platforms/runtime.h"
#include "ui/widgets/scrolling_list.h"
#include "utils/extension_methods.h"
#include "utils/loca_helper.h"

namespace UI {
namespace {

using Gameplay::RunTexts;
using Platforms::DifficultyLevelHighscore;
using Utils::ExtensionMethods;
using Utils::LocaHelper;

/// Records of this version count in four named levels; older ones have neither levels nor paws.
constexpr int kNamedLevelsVersion = 2;
// A fixed count: missing paws appear as empty places, and further ones are not shown.
constexpr std::size_t kPawPlaces = 3;
// Indexed by the level number stored in a record, so reordering these would rename existing
// records.
constexpr std::array kNamedLevels{"Enums/EDifficultyLevel/Normal", "Enums/EDifficultyLevel/Hard",
                                  "Enums/EDifficultyLevel/VeryHard", "Enums/EDifficultyLevel/Nightmare"};

std::string DescribeDifficulty(const DifficultyLevelHighscore& record) {
    const int level = record.DifficultyLevel;
    if (record.Version > kNamedLevelsVersion) {
        return RunTexts::DebtLevel(level);
    }
    if (record.Version < kNamedLevelsVersion) {
        return LocaHelper::GetTranslation("StartMenu/BetaLabel");
    }
    // Only version 2 gets here. Level 3 gives the Nightmare text, while level 4 or -1 gives an
    // empty one instead of reading outside the array.
    return level >= 0 && level < std::ssize(kNamedLevels) ? LocaHelper::GetTranslation(kNamedLevels[level]) : "";
}

// Null if the record has no paw at this place, or if no configured item has its id any more; both
// end up as an empty place.
const Gameplay::PickupItemSetting* PawAt(const DifficultyLevelHighscore& record, std::size_t place) {
    if (place >= record.UsedPaws.size()) {
        return nullptr;
    }
    const auto& items = Platforms::Runtime::Configuration->Items;
    const auto found = std::ranges::find(items, record.UsedPaws[place], &Gameplay::PickupItemSetting::PersistentId);
    return found == items.end() ? nullptr : *found;
}

// The result points into records, which must stay alive and unchanged while it is used.
std::vector<const DifficultyLevelHighscore*> InListOrder(const HighscoreDisplay::Records& records) {
    std::vector<const DifficultyLevelHighscore*> ordered;
    const DifficultyLevelHighscore* bestOld = nullptr;
    const auto rank = [](const DifficultyLevelHighscore* record) {
        // Pairs compare the version flag first, so a version 3 record at level 0 ranks above a
        // version 2 record at level 3.
        return std::pair(record->Version > kNamedLevelsVersion, record->DifficultyLevel);
    };
    for (const DifficultyLevelHighscore& record : records) {
        if (record.Version >= kNamedLevelsVersion) {
            // Inserts in descending rank. upper_bound places a record behind its equals, so ties
            // keep their incoming order.
            ordered.insert(std::ranges::upper_bound(ordered, rank(&record), std::greater(), rank), &record);
        } else if (!bestOld || record.MaxFloor > bestOld->MaxFloor) {
            // Records below version 2 have no level to rank by, so only the one with the deepest
            // floor is kept, at the end of the list. Floors 7, 12 and 12 keep the first 12.
            bestOld = &record;
        }
    }
    if (bestOld) {
        ordered.push_back(bestOld);
    }
    return ordered;
}

}  // namespace

FIELDS(HighscorePawItem) {
    FIELD(Icon).Required();
    FIELD(EmptyPaw).Required();
    FIELD(EmptyPawColor);
}

void HighscorePawItem::Init(const Gameplay::PickupItemSetting* paw) const {
    Icon->SetSprite(paw ? paw->GetImage() : EmptyPaw);
    // Set in both cases, so an item that was empty before does not keep the empty colour.
    Icon->Color = paw ? Engine::kWhite : EmptyPawColor;
}

FIELDS(HighscoreBox) {
    FIELD(DifficultyLabel).Required();
    FIELD(FloorLabel).Required();
    FIELD(NormalColor);
    FIELD(HighlightColor);
    FIELD(PawListParent).Required();
    FIELD(PawTemplate).Required();
}

void HighscoreBox::Init(const DifficultyLevelHighscore& highscore, bool highlightFloor, bool highlightDifficulty,
                        bool dailyChallenge) const {
    // For the daily challenge the record's own level is not shown.
    DifficultyLabel->SetText(dailyChallenge ? RunTexts::DailyChallenge() : DescribeDifficulty(highscore));
    FloorLabel->SetText(RunTexts::Floor(highscore.MaxFloor));
    DifficultyLabel->Color = highlightDifficulty ? HighlightColor : NormalColor;
    FloorLabel->Color = highlightFloor ? HighlightColor : NormalColor;

    // Clears the paws of an earlier Init, which would otherwise stay beside the new ones.
    ExtensionMethods::DestroyAllChildren(*PawListParent);
    if (highscore.Version >= kNamedLevelsVersion) {
        for (std::size_t place = 0; place < kPawPlaces; ++place) {
            Engine::Instantiate(PawTemplate, PawListParent)->Init(PawAt(highscore, place));
        }
    }
}

FIELDS(HighscoreDisplay) {
    FIELD(NoRunDisplay).Required();
    FIELD(EntryTemplate).Required();
    FIELD(ListParent).Required();
    FIELD(Scrollbar).Required();
}

void HighscoreDisplay::Init(const Gameplay::FighterSetting* fighter) const {
    // Works on a local copy, so the filter below does not remove anything from the stored
    // progress.
    Records records = Platforms::Runtime::Progress->ProgressData.GetHighScores(fighter).FloorRecords;
    // What the progress answers for a fighter that has never been played.
    std::erase_if(records, [](const DifficultyLevelHighscore& record) { return record.MaxFloor == 0; });
    // Filtering comes first so that a fighter with nothing but floor 0 records counts as having no
    // runs and gets NoRunDisplay.
    InitHighscoreList(records, false);
}

void HighscoreDisplay::InitHighscoreList(const Records& records, bool isDailychallenge) const {
    NoRunDisplay->SetActive(records.empty());
    ExtensionMethods::DestroyAllChildren(*ListParent);
    for (const DifficultyLevelHighscore* record : InListOrder(records)) {
        Engine::Instantiate(EntryTemplate, ListParent)->Init(*record, false, false, isDailychallenge);
    }
}

void HighscoreDisplay::Update() {
    // The vertical axis belongs to the fighter tiles beside the list.
    ScrollingList::ScrollByInput(*Scrollbar, Platforms::InputActionIds::UIScrollOnly);
}

}  // namespace UI
