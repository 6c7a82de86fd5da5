/*
 * Evaluates curves and colour gradients through keys, and loads their short written forms. Both
 * look for the first key after the given time, hold the end values outside the keys and blend
 * between the two neighbours inside. That search relies on keys in ascending order. The shorthand
 * loaders return false for a map, which they leave unread.
 */
#include "engine/tween/curve.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Engine {

FIELDS(Curve) {
    FIELD(Keys);
    FIELD(Ease);
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0.0f;
    }
    // Strictly later, so `next` and the key before it never share a time and the span between them
    // is not zero. Two keys at one time make a jump: through (0, 0), (1, 10), (1, 20) and (2, 30),
    // time 1 gives 20.
    const auto next = std::ranges::find_if(Keys, [time](Vec2 key) { return key.x > time; });
    if (next == Keys.begin() || next == Keys.end()) {
        return next == Keys.begin() ? Keys.front().y : Keys.back().y;
    }
    const Vec2 previous = *(next - 1);
    return EasedValue(previous.y, next->y, InverseLerp(previous.x, next->x, time), Ease);
}

bool Curve::LoadShorthand(const ContentNode& node, Loader& loader) {
    if (node.IsNumber()) {
        *this = Constant(static_cast<float>(loader.ReadNumber(node)));
    } else if (node.IsScalar()) {
        *this = Between(Vec2(0.0f), Vec2(1.0f));
        // Has to follow the assignment, which resets Ease to Linear.
        loader.Load(Ease, node);
    } else if (node.IsList()) {
        loader.Load(Keys, node);
    }
    return !node.IsMap();
}

void Curve::Validate(Validation& check) const {
    // Equal times pass, which allows jumps.
    check.Require(std::ranges::is_sorted(Keys, {}, [](Vec2 key) { return key.x; }), "Keys", "must ascend in time");
}

FIELDS(GradientKey) {
    fields.Positional();
    FIELD(Time);
    FIELD(Value);
}

FIELDS(Gradient) {
    FIELD(Keys);
}

Color Gradient::Evaluate(float time) const {
    if (Keys.empty()) {
        return kWhite;
    }
    const auto next = std::ranges::find_if(Keys, [time](const GradientKey& key) { return key.Time > time; });
    if (next == Keys.begin() || next == Keys.end()) {
        return next == Keys.begin() ? Keys.front().Value : Keys.back().Value;
    }
    const GradientKey& previous = *(next - 1);
    return Lerp(previous.Value, next->Value, InverseLerp(previous.Time, next->Time, time));
}

bool Gradient::LoadShorthand(const ContentNode& node, Loader& loader) {
    if (node.IsMap()) {
        return false;
    }
    // A first item that is no scalar means `[time, colour]` pairs; the rest is read as plain
    // colours.
    if (!node.Items().empty() && !node.Items().front().IsScalar()) {
        loader.Load(Keys, node);
        return true;
    }
    std::vector<Color> colors;
    loader.Load(colors, node);
    Keys.clear();
    for (const Color& color : colors) {
        // The size of Keys is the index of the colour being added, so three colours land at 0, 0.5
        // and 1.
        Keys.push_back(
            {InverseLerp(0.0f, static_cast<float>(colors.size() - 1), static_cast<float>(Keys.size())), color});
    }
    return true;
}

}  // namespace Engine
