#pragma once

#include <vector>

#include "engine/core/event.h"
#include "ui/widgets/selectable_ui_element.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Gameplay {
class ItemMaterialSetting;
}

namespace UI {

class ExposedButton;

/// Steps left and right, and round, through a list of materials.
class MaterialChooser final : public SelectableUIElement {
    REFLECT(MaterialChooser, SelectableUIElement);

public:
    Engine::Ref<Engine::Image> MaterialImage;
    Engine::Ref<Engine::Label> MaterialLabel;
    Engine::Ref<ExposedButton> LeftButton;
    Engine::Ref<ExposedButton> RightButton;
    Engine::Event<const Gameplay::ItemMaterialSetting*> OnMaterialChanged;

    /// Starts at `selectedMaterial` if that is in the list, and else at the first. Raises no event.
    void Init(std::vector<const Gameplay::ItemMaterialSetting*> materials,
              const Gameplay::ItemMaterialSetting* selectedMaterial);
    void SetSelectedIndex(int index, bool triggerEvent);
    /// Null while the list is empty.
    const Gameplay::ItemMaterialSetting* GetSelectedMaterial() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Step(int step);

    std::vector<const Gameplay::ItemMaterialSetting*> _materialSettings;
    int _selectedIndex = 0;
};

}  // namespace UI
