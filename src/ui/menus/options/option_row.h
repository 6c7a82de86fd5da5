#pragma once

#include <string>

#include "ui/widgets/selectable_ui_element.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace UI {

/// A titled row of the options. Left and right change its value, so only up and down lead away from it.
class OptionRow : public SelectableUIElement {
    REFLECT(OptionRow, SelectableUIElement);

public:
    Engine::Ref<Engine::Label> TitleLabel;
    Engine::Ref<Engine::SceneObject> SelectedBorder;

    void OnMove(Engine::EDirection direction) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetTitle(std::string term);
    /// Writes its texts again, in the current language.
    virtual void Translate();

private:
    std::string _term;
};

}  // namespace UI
