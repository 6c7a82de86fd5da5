#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Gameplay {
class PickupItemData;
}

namespace UI {

class ExposedButton;
class ItemPropertyListDisplay;
class TagListDisplay;

/// An item's card. Those of rare and epic items shine now and then.
class BigItemDisplay final : public Engine::Component {
    REFLECT(BigItemDisplay, Engine::Component);

    Engine::Ref<Engine::Image> Image;
    Engine::Ref<Engine::CanvasGroup> Canvas;
    Engine::Ref<Engine::Label> NameLabel;
    Engine::Ref<Engine::Label> DescriptionLabel;
    Engine::Ref<Engine::Image> RareDisplay;  ///< The background.
    Engine::Ref<ItemPropertyListDisplay> ItemPropertyList;
    Engine::Ref<TagListDisplay> TagList;
    Engine::Material NormalMaterial;
    Engine::Material RareMaterial;
    Engine::Material EpicMaterial;
    bool ShowDetailsButtonActive = false;
    Engine::Ref<ExposedButton> ShowDetailsButton;
    bool ShowDetailsButtonAlwaysHidden = false;
    std::shared_ptr<Gameplay::PickupItemData> Item;
    bool ShowTimer = false;  ///< `Show` fades the card, after a delay, instead of switching its object.
    float FadeTime = 0.5f;
    float AppearTimer = 0.1f;
    float DisappearTimer = 0.1f;

    /// With `scaleUp` the picture fills its frame; otherwise it has its own size.
    void Init(std::shared_ptr<Gameplay::PickupItemData> item, bool hideUpgradeDescription = false, bool scaleUp = false,
              bool showTags = false);
    void DefaultInit(std::shared_ptr<Gameplay::PickupItemData> item) { Init(std::move(item)); }
    void Show(bool show);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _shine.Stop(); }

private:
    void Update() override;
    void UpdateFade();
    void UpdateDetailsButton() const;
    void ShowBackground();
    void ShowPicture(bool scaleUp);
    Engine::Task Shine();
    Engine::Task SweepShine();

    bool _isShown = false;
    bool _hasChanged = false;
    double _changeTime = 0.0;
    int _fillCount = 0;
    Engine::Vec2 _pictureFrame{0.0f};
    Engine::TaskHandle _shine;
    Engine::Tween _fade;
};

}  // namespace UI
