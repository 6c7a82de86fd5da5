#pragma once

#include <string>

#include "platforms/news/news_system.h"
#include "ui/widgets/selectable_ui_element.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace UI {

class ExposedButton;

/// A message from the news service. Its buttons' actions count only while it has the focus.
class MessagePanel : public SelectableUIElement {
    REFLECT(MessagePanel, SelectableUIElement);

public:
    Engine::Ref<ExposedButton> CloseButton;
    Engine::Ref<ExposedButton> NewsButton;  ///< Hidden for a message without a link.
    Engine::Ref<Engine::Label> BodyLabel;
    Engine::Ref<Engine::Image> Image;

    /// Empties and hides it.
    virtual void Clear();

protected:
    void Update() override;
    void Present(const std::string& body, const Engine::Sprite* picture, const std::string& link);
    virtual void Acknowledge() = 0;

private:
    std::string _link;
};

class NewsPanel final : public MessagePanel {
    REFLECT(NewsPanel, MessagePanel);

public:
    Engine::Ref<Engine::Label> TitleLabel;
    const Engine::Sprite* FallbackImage = nullptr;

    /// Null leaves it hidden.
    void Init(Platforms::NewsSystem::News item);
    void Clear() override;

private:
    void Acknowledge() override;

    Platforms::NewsSystem::News _activeNewsItem;
};

class PromoPanel final : public MessagePanel {
    REFLECT(PromoPanel, MessagePanel);

public:
    /// Null, or a promotion that the player has closed before, leaves it hidden.
    void Init(Platforms::NewsSystem::Promo item);

private:
    void Acknowledge() override;

    Platforms::NewsSystem::Promo _activeNewsItem;
};

}  // namespace UI
