#pragma once
// A colour that changes over 0..1: colour keys and alpha keys, each blended linearly. Content writes a
// single colour, or
//
//     colorOverLifetime: {colors: [[0, "#FFFFFF"], [1, "#5BF0DC"]], alphas: [[0, 1], [0.7, 1], [1, 0]]}
//
// Without alpha keys the colour keys' own alpha is used. An empty gradient is white.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

class DataNode;
class LoadContext;

class Gradient {
public:
    struct ColorKey {
        float time = 0;
        Color color;
    };
    struct AlphaKey {
        float time = 0;
        float alpha = 1;
    };

    Gradient() = default;
    Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas = {});
    static Gradient Constant(Color c) { return Gradient({{0, c}}); }

    Color Evaluate(float t) const;
    bool Empty() const { return colors.empty() && alphas.empty(); }

    // As a field.
    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const;

private:
    std::vector<ColorKey> colors;
    std::vector<AlphaKey> alphas;
};

}  // namespace Engine
