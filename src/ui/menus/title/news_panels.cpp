/*
 * Shows news and promotions in two panels that share their text, picture, link and buttons through
 * one base. Each `Init` clears the panel, stores the item and calls `Present` only if there is
 * something to show. Closing does not hide a panel directly: `Acknowledge` reports to
 * `NewsSystem`, and the panel changes once `Init` runs again.
 */
#include "ui/menus/title/news_panels.h"

#include "engine/app/application.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platforms/news/news_item.h"
#include "ui/widgets/exposed_button.h"

namespace UI {

using Platforms::NewsSystem;

FIELDS(MessagePanel) {
    FIELD(CloseButton).Required();
    FIELD(NewsButton).Required();
    FIELD(BodyLabel).Required();
    FIELD(Image).Required();
}

// `_link` keeps its old value, which `Present` replaces before the panel is visible again.
void MessagePanel::Clear() {
    Owner().SetActive(false);
    BodyLabel->SetText({});
    Image->SetSprite(nullptr);
}

void MessagePanel::Present(const std::string& body, const Engine::Sprite* picture, const std::string& link) {
    _link = link;
    BodyLabel->SetText(body);
    Image->SetSprite(picture);
    NewsButton->Owner().SetActive(!link.empty());
    Owner().SetActive(true);
}

void MessagePanel::Update() {
    SelectableUIElement::Update();
    // Closing wins if both buttons report a click in the same frame, and the link is then not
    // opened.
    if (CloseButton->Clicked(true, Selected)) {
        Acknowledge();
    } else if (NewsButton->Clicked(true, Selected)) {
        Engine::Application::OpenUrl(_link);
    }
}

FIELDS(NewsPanel) {
    FIELD(TitleLabel).Required();
    FIELD(FallbackImage);
}

void NewsPanel::Init(NewsSystem::News item) {
    Clear();
    _activeNewsItem = std::move(item);
    if (const Platforms::NewsItem* news = _activeNewsItem.get()) {
        TitleLabel->SetText(news->Header);
        Present(news->Body, news->HeroImage ? news->HeroImage.get() : FallbackImage, news->ButtonUri);
    }
}

void NewsPanel::Clear() {
    MessagePanel::Clear();
    TitleLabel->SetText({});
}

void NewsPanel::Acknowledge() {
    NewsSystem::AcknowledgeCurrentNewsItem();
}

FIELDS(PromoPanel) {}

void PromoPanel::Init(NewsSystem::Promo item) {
    Clear();
    _activeNewsItem = std::move(item);
    // This check must also answer true for a null item, because the branch dereferences it.
    if (!NewsSystem::IsPromoItemAcknowledged(_activeNewsItem)) {
        Present(_activeNewsItem->Body, _activeNewsItem->HeroImage.get(), _activeNewsItem->ButtonUri);
    }
}

void PromoPanel::Acknowledge() {
    // A copy, because acknowledging ends in `Init`, which lets go of the item.
    NewsSystem::AcknowledgePromoItem(NewsSystem::Promo(_activeNewsItem));
}

}  // namespace UI
