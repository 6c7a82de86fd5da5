/*
 * Puts the given picture on the Content image, which must be set before Init is called.
 */
#include "ui/hud/combatants/speech_bubble_display.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"

namespace UI {

FIELDS(SpeechBubbleDisplay) {
    FIELD(Content).Required();
}

void SpeechBubbleDisplay::Init(const Engine::Sprite* picture) {
    Content->SetSprite(picture);
}

}  // namespace UI
