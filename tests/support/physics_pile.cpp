/*
 * Builds a repeatable pile of irregular polygons for physics tests. PileItems and PileWalls give
 * plain geometry, and SpawnPile turns the same data into colliders and bodies, so both forms
 * describe one scene.
 */
#include "support/physics_pile.h"

#include "engine/core/random.h"
#include "engine/physics/colliders.h"

using Engine::Vec2;

std::vector<PileItem> PileItems(int count) {
    constexpr int kColumns = 12;
    constexpr float kSpacing = 0.9f;
    // A fresh generator with a fixed seed on each call makes the outlines repeat.
    Engine::Random random(1);
    std::vector<PileItem> items;
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns;
        // Item 13 is in column 1 of row 1, so it lies 1.8 right of and above the corner, at (-4.2,
        // 1.8).
        PileItem& item = items.emplace_back(PileItem{kPileBox.Min + Vec2(i % kColumns + 1, row + 1) * kSpacing, {}});
        // Ten corners, 36 degrees apart. The radius stays below half the spacing of 0.9, so
        // neighbours start apart.
        for (int degrees = 0; degrees < 360; degrees += 36) {
            item.Outline.push_back(Engine::Rotated({random.Range(0.22f, 0.4f), 0.0f}, static_cast<float>(degrees)));
        }
    }
    return items;
}

std::vector<Engine::Rect> PileWalls() {
    const Vec2 min = kPileBox.Min - kPileWall;
    const Vec2 max = kPileBox.Max + kPileWall;
    // Bottom, left, right, top. Each spans the full outer length, so they overlap at the corners
    // and leave no gap.
    return {{min, {max.x, kPileBox.Min.y}},
            {min, {kPileBox.Min.x, max.y}},
            {{kPileBox.Max.x, min.y}, max},
            {{min.x, kPileBox.Max.y}, max}};
}

std::vector<Engine::Body*> SpawnPile(int count) {
    for (const Engine::Rect& wall : PileWalls()) {
        auto& collider = Engine::SceneObject::Create("Wall").Add<Engine::BoxCollider>();
        collider.SetOffset(wall.Center());
        collider.SetSize(wall.Size());
    }
    std::vector<Engine::Body*> bodies;
    for (const PileItem& item : PileItems(count)) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Item");
        object.SetPosition(item.Position);
        bodies.push_back(&object.Add<Engine::Body>());
        object.Add<Engine::PolygonCollider>().SetPaths({item.Outline});
    }
    return bodies;
}
