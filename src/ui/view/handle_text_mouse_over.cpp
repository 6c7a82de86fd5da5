/*
 * Colours the links in a label and explains the one under the pointer in the shared tooltip. A
 * change of the label's text recolours its links and forgets the hovered one. Each frame, the link
 * under the pointer is compared with the last one, and the tooltip is touched only when they
 * differ.
 */
#include "ui/view/handle_text_mouse_over.h"

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "gameplay/run/tool_tip.h"
#include "gameplay/text/text_links.h"
#include "ui/popups/shared_popups.h"
#include "ui/widgets/color_palette.h"

namespace UI {

FIELDS(HandleTextMouseOver) {}

void HandleTextMouseOver::OnCreate() {
    SetEnabled(false);
    _label = &Owner().GetOrAdd<Engine::Label>();
}

void HandleTextMouseOver::OnEnable() {
    _label->BlocksPointer = true;
    Engine::Label::OnAnyTextChanged.Subscribe(this, &HandleTextMouseOver::OnTextChanged);
    // Colours the links of text that was set before the subscription, and resets `_lastLink`,
    // which OnDisable leaves as it was.
    OnTextChanged(*_label);
}

void HandleTextMouseOver::OnDisable() {
    Engine::Label::OnAnyTextChanged.Unsubscribe(this);
    _isHovering = false;
    HideMouseToolTip();
}

void HandleTextMouseOver::Update() {
    const int link = _isHovering ? _label->LinkAt(Engine::Input::PointerPosition()) : kNoLink;
    // The exchange stores the new link and answers the old one: moving from link 0 to link 1 hides
    // the tooltip and explains link 1, while resting on link 1 does nothing more.
    if (std::exchange(_lastLink, link) != link) {
        HideMouseToolTip();
        if (link != kNoLink) {
            ExplainLink(link);
        }
    }
}

void HandleTextMouseOver::OnTextChanged(Engine::Label& label) {
    // The event is shared by all labels, so those of other objects are passed over.
    if (&label != _label.Get()) {
        return;
    }
    // The index counted links of the old text. Once it is forgotten, a pointer that still rests on
    // a link gets that link explained in the next Update.
    if (std::exchange(_lastLink, kNoLink) != kNoLink) {
        HideMouseToolTip();
    }
    for (int link = 0; link < std::ssize(label.Links()); ++link) {
        if (const auto information = Gameplay::TextLinks::GetLinkInformation(label.Links()[link].Id)) {
            label.SetLinkColor(link, information->Color);
        } else if (const ColorPalette* palette = ColorPalette::Active()) {
            label.SetLinkColor(link, palette->GetColor(EColorType::ButtonForegroundColor));
        }
    }
}

void HandleTextMouseOver::ExplainLink(int link) const {
    const auto information = Gameplay::TextLinks::GetLinkInformation(_label->Links()[link].Id);
    if (information && !information->Description.empty() && MouseToolTip()) {
        MouseToolTip()->Show(information->Title, information->Description);
    }
}

}  // namespace UI
