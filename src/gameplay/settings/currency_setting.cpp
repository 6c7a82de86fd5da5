/*
 * Registers the fields of a currency asset, with its name and icon required.
 */
#include "gameplay/settings/currency_setting.h"

#include "engine/assets/fields.h"

namespace Gameplay {

FIELDS(CurrencySetting) {
    FIELD(Name).Required();
    FIELD(Description);
    FIELD(Icon).Required();
    FIELD(TextColor);
    FIELD(NegativeTextColor);
}

}  // namespace Gameplay
