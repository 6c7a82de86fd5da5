#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/reflect.h"
#include "utils/translation_term.h"

namespace Gameplay {

class FighterSetting;
class GameData;

/// What the player must do to open a locked fighter, skin or item.
class UnlockCondition : public Engine::Record {
    REFLECT(UnlockCondition, Engine::Record);

public:
    /// `data` is the running game's state, or null outside a run.
    virtual bool Check(const GameData* data) const = 0;
    /// The hint beside the locked thing; a question mark for secrets.
    virtual std::string GetDescription() const;
};

/// Get past a floor with a fighter, outside the daily challenge.
class ReachFloorWithFighter final : public UnlockCondition {
    REFLECT(ReachFloorWithFighter, UnlockCondition);

public:
    const FighterSetting* Fighter = nullptr;
    bool EndFloor = false;  ///< The game's last floor, in place of `FloorNumber`.
    int FloorNumber = 0;

    bool Check(const GameData* data) const override;
    std::string GetDescription() const override;

private:
    int Threshold() const;
};

class RescueCaptive final : public UnlockCondition {
    REFLECT(RescueCaptive, UnlockCondition);

public:
    bool Check(const GameData* data) const override;
};

/// Have owned every fortune card at some time.
class HaveUsedAllFortuneTokens final : public UnlockCondition {
    REFLECT(HaveUsedAllFortuneTokens, UnlockCondition);

public:
    bool Check(const GameData* data) const override;
};

/// Open a fight by beating the enemy at the far end.
class DefeatLastEnemyCondition final : public UnlockCondition {
    REFLECT(DefeatLastEnemyCondition, UnlockCondition);

public:
    Utils::TranslationTerm DescriptionTerm;

    bool Check(const GameData* data) const override;
    std::string GetDescription() const override;
};

class FollowSteamGroupUnlockCondition final : public UnlockCondition {
    REFLECT(FollowSteamGroupUnlockCondition, UnlockCondition);

public:
    std::uint64_t SteamGroupID = 0;

    bool Check(const GameData* data) const override;
};

/// Never holds by itself: the options menu unlocks when `Code` is entered.
class CodeUnlockCondition final : public UnlockCondition {
    REFLECT(CodeUnlockCondition, UnlockCondition);

public:
    std::string Code;

    bool Check(const GameData* data) const override;
};

/// Never holds by itself: it keeps something locked until a rule of the game unlocks it.
class HardCodedUnlock final : public UnlockCondition {
    REFLECT(HardCodedUnlock, UnlockCondition);

public:
    bool Check(const GameData* data) const override;
};

}  // namespace Gameplay
