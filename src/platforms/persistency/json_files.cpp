// The JSON form of Settings.json and Progress.json. Each record lists its members once, in the order of the file, for
// both directions.

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "platforms/persistency/persistent_game_data.h"
#include "platforms/settings/settings_data.h"

namespace Platforms {
namespace {

constexpr int kIndent = 4;

/// `T` is the record itself when reading, and const when writing.
template <typename T, typename Record>
concept Of = std::same_as<std::remove_const_t<T>, Record>;

// The C++ name of a field is also its key in the file. After a rename, older files lose that
// value: Read skips the old key and leaves the new member at its default.
#define MEMBER(name) visit(#name, record.name)

// These overloads must stand above Write and Read, whose calls would otherwise not find them in
// the unnamed namespace. A field that is not listed is neither written nor read.
void ForEachMember(Of<SettingsData> auto& record, auto visit) {
    MEMBER(Version);
    MEMBER(Speed);
    MEMBER(ShowMouseInputs);
    MEMBER(ShowKeyboardHotkeys);
    MEMBER(VSyncEnabled);
    MEMBER(SkipIntroVideo);
    MEMBER(ScreenWidth);
    MEMBER(ScreenHeight);
    MEMBER(MusicVolume);
    MEMBER(SFXVolume);
    MEMBER(UIVolume);
    MEMBER(ScrollSpeed);
    MEMBER(LanguageCode);
    MEMBER(FullscreenMode);
    MEMBER(TouchInput);
    MEMBER(GamepadOnly);
    MEMBER(ShowResolutionSettings);
    MEMBER(ControllerAccept);
    MEMBER(CompletedTutorialStates);
    MEMBER(ClawTouchInput);
    MEMBER(MobileScreenScale);
    MEMBER(FpsSetting);
}

void ForEachMember(Of<PersistentGameData> auto& record, auto visit) {
    MEMBER(Version);
    MEMBER(UnlockedItemsGUIDs);
    MEMBER(UnlockedShinyEnemies);
    MEMBER(EncounteredObjects);
    MEMBER(FloorRecords);
    MEMBER(UnlockedDifficultyLevel);
    MEMBER(PreSelectedSkins);
    MEMBER(LastDailyChallengeTimeTicks);
    MEMBER(DailyChallengeHigscores);
    MEMBER(MatchingCaptiveKey);
    MEMBER(UsedCaptiveKeys);
    MEMBER(SlotJackpot);
    MEMBER(NewsData);
    MEMBER(CompletedTutorialStates);
}

void ForEachMember(Of<EncounteredObjectData> auto& record, auto visit) {
    MEMBER(ObjectID);
    MEMBER(Count);
}

void ForEachMember(Of<FighterHighScoreData> auto& record, auto visit) {
    MEMBER(FighterId);
    MEMBER(DifficultyLevelsUnlocked);
    MEMBER(FloorRecords);
}

void ForEachMember(Of<DifficultyLevelHighscore> auto& record, auto visit) {
    MEMBER(Version);
    MEMBER(DifficultyLevel);
    MEMBER(MaxFloor);
    MEMBER(UsedPaws);
}

void ForEachMember(Of<SelectedSkinData> auto& record, auto visit) {
    MEMBER(CharacterID);
    MEMBER(SkinID);
}

void ForEachMember(Of<PersistentNewsData> auto& record, auto visit) {
    MEMBER(IsFirstAppStart);
    MEMBER(AcknowledgedNews);
}

void ForEachMember(Of<NewsData> auto& record, auto visit) {
    MEMBER(IsPromo);
    MEMBER(Domain);
    MEMBER(Id);
}

#undef MEMBER

// True for vectors only. A std::string has a value_type too, but is not a vector of it, so it is
// not handled as an array.
template <typename T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

// Picks the JSON form from the type and recurses into elements and members. The ordered_json type
// keeps the order of insertion, so the file follows the order of the lists above.
template <typename T>
nlohmann::ordered_json Write(const T& value) {
    if constexpr (std::same_as<T, float>) {
        // Through its shortest decimal form, or 0.3 would be stored as 0.30000001192092896.
        return std::stod(fmt::format("{}", value));
    } else if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
        // Enums take this path too and are stored as numbers, which Read turns back through
        // ReadNumber<int>.
        return value;
    } else if constexpr (List<T>) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& element : value) {
            array.push_back(Write(element));
        }
        return array;
    } else {
        auto object = nlohmann::ordered_json::object();
        ForEachMember(value, [&](const char* name, const auto& member) { object[name] = Write(member); });
        return object;
    }
}

template <typename T>
T ReadNumber(const nlohmann::json& json) {
    const auto approximate = json.get<double>();
    if (std::abs(approximate) > static_cast<double>(std::numeric_limits<T>::max()) ||
        (std::is_integral_v<T> && !json.is_number_integer())) {
        throw std::out_of_range(json.dump() + " does not fit its member");
    }
    return json.get<T>();
}

/// What is missing or null keeps its value; what has the wrong type throws.
template <typename T>
void Read(const nlohmann::json& json, T& value) {
    if (json.is_null()) {
        return;
    }
    if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        json.get_to(value);
    } else if constexpr (std::is_enum_v<T>) {
        // The number only has to fit an int; it is not compared with the enumerators.
        value = static_cast<T>(ReadNumber<int>(json));
    } else if constexpr (std::is_arithmetic_v<T>) {
        value = ReadNumber<T>(json);
    } else if constexpr (List<T>) {
        // A list in the file replaces the default list instead of adding to it. A null element
        // still takes a place, with the default value made by emplace_back.
        value.clear();
        for (const nlohmann::json& element : json.get_ref<const nlohmann::json::array_t&>()) {
            Read(element, value.emplace_back());
        }
    } else {
        // Throws when the JSON value is not an object. Keys that no member asks for are skipped,
        // so they are gone after the next save.
        const auto& object = json.get_ref<const nlohmann::json::object_t&>();
        ForEachMember(value, [&](const char* name, auto& member) {
            if (const auto found = object.find(name); found != object.end()) {
                Read(found->second, member);
            }
        });
    }
}

template <typename T>
std::string ToText(const T& record, bool prettyPrint) {
    // An indent of -1 gives one compact line; 0 would still insert line breaks. Invalid UTF-8 in a
    // string is replaced, where the default handler would throw and no text would be produced.
    return Write(record).dump(prettyPrint ? kIndent : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The record arrives by value with the defaults in it and is returned only after everything was
// read. If parsing or reading throws, the caller's own data is unchanged.
template <typename T>
T FromText(std::string_view text, T record) {
    const nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) {
        throw std::invalid_argument("the text is not a JSON object");
    }
    Read(json, record);
    return record;
}

}  // namespace

std::string SettingsData::ToJson() const {
    return ToText(*this, false);
}

SettingsData SettingsData::FromJson(std::string_view json, const SettingsData& defaults) {
    SettingsData settings = FromText(json, defaults);
    // The game speed is divided by it.
    if (settings.FpsSetting < 1) {
        // Takes the built-in value, not the one from `defaults`, which could be below 1 itself.
        settings.FpsSetting = SettingsData().FpsSetting;
    }
    return settings;
}

std::string PersistentGameData::ToJson(bool prettyPrint) const {
    return ToText(*this, prettyPrint);
}

std::vector<uint8_t> PersistentGameData::ToByteArray() const {
    return Engine::ToBytes(ToJson());
}

std::optional<PersistentGameData> PersistentGameData::FromJson(std::string_view json) {
    // An empty text means that there is no record, while {} gives a record with Version 0 and
    // SlotJackpot 0.0. PostLoad is not called here; it is what replaces those two values.
    if (json.empty()) {
        return std::nullopt;
    }
    return FromText(json, PersistentGameData());
}

std::optional<PersistentGameData> PersistentGameData::FromByteArray(std::span<const uint8_t> bytes) {
    return FromJson(Engine::AsText(bytes));
}

}  // namespace Platforms
