#pragma once

namespace Engine {

class DrawList;

/// Fills the list anew with all that the loaded scenes show: a pass for each camera, then the overlay.
void PaintScenes(DrawList& list);

}  // namespace Engine
