#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Below a mirrored parent, turns go the other way.
float TurnDirection(const SceneObject& parent) {
    return parent.LocalToWorld().Determinant() < 0.0f ? -1.0f : 1.0f;
}

}  // namespace

void SceneObject::SetLocalPosition(Vec2 position) {
    if (position != _localPosition) {
        _localPosition = position;
        InvalidateTransform();
    }
}

void SceneObject::SetLocalRotation(float degrees) {
    if (degrees != _localRotation) {
        _localRotation = degrees;
        InvalidateTransform();
    }
}

void SceneObject::SetLocalScale(Vec2 scale) {
    if (scale != _localScale) {
        _localScale = scale;
        InvalidateTransform();
    }
}

float SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() + TurnDirection(*_parent) * _localRotation : _localRotation;
}

Vec2 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(_parent ? (degrees - _parent->Rotation()) * TurnDirection(*_parent) : degrees);
}

const Affine& SceneObject::LocalToWorld() const {
    if (_isTransformStale) {
        const Affine local = Affine::From(_localPosition, _localRotation, _localScale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _isTransformStale = false;
        ++_transformVersion;
    }
    return _localToWorld;
}

std::uint32_t SceneObject::TransformVersion() const {
    LocalToWorld();
    return _transformVersion;
}

void SceneObject::InvalidateTransform() {
    // A stale object has only stale objects below it.
    if (!_isTransformStale) {
        _isTransformStale = true;
        for (SceneObject* child : _children) {
            child->InvalidateTransform();
        }
    }
}

}  // namespace Engine
