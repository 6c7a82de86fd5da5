#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/assets/type_info.h"

namespace Gameplay {
class GameConfiguration;
}

namespace ContentCheck {

/// Follows the content from what a new player is given or can be dealt, and notes all that it meets on the way.
class Survey final : private Engine::ContentVisitor {
public:
    explicit Survey(const Gameplay::GameConfiguration& configuration);

    bool Reaches(const Engine::Asset& asset) const { return _assets.contains(&asset); }
    /// A type by its name, an enumeration value as "EKind::Value", a kind of link as "link se".
    bool Uses(const std::string& mechanic) const { return _mechanics.contains(mechanic); }
    /// The types of the actions of abilities, machine effects and proximity effects.
    const std::set<std::string>& ActionTypes() const { return _actionTypes; }

private:
    void StartFrom(const Gameplay::GameConfiguration& configuration);
    void Enter(const Engine::Asset& asset);
    void NoteLinks(const std::string& key);

    void OnRecord(const Engine::TypeInfo& type, void* object) override;
    void OnAsset(const Engine::Asset& asset) override;
    void OnEnum(const Engine::EnumInfo& info, std::int64_t value) override;

    std::set<const Engine::Asset*> _assets;
    std::vector<const Engine::Asset*> _toEnter;
    std::set<std::string> _mechanics;
    std::set<std::string> _actionTypes;
};

}  // namespace ContentCheck
