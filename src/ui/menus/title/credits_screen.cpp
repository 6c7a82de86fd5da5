/*
 * Gives the credits screen an empty field list beyond `MenuScreen`.
 */
#include "ui/menus/title/credits_screen.h"

#include "engine/assets/fields.h"

namespace UI {

FIELDS(CreditsScreen) {}

}  // namespace UI
