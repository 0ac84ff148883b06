/*
 * Reads, writes and samples a number or a range, keeping a fixed number as a range whose two ends
 * are equal.
 */
#include "engine/render/particles/FloatRange.h"

#include <fmt/format.h>

#include "engine/assets/DataNode.h"
#include "engine/assets/Fields.h"
#include "engine/time/Random.h"

namespace Engine {

float FloatRange::Sample(RandomSource& random) const { return IsConstant() ? min : random.Range(min, max); }

void FloatRange::Load(const DataNode& node, std::string_view field, LoadContext&) {
    if (node.IsScalar()) {
        min = max = static_cast<float>(node.AsDouble(field));
        return;
    }
    if (node.IsList() && node.Items().size() == 2) {
        min = static_cast<float>(node.Items()[0].AsDouble(field));
        max = static_cast<float>(node.Items()[1].AsDouble(field));
        if (max < min) node.Fail(field, "a range is [smallest, largest]");
        return;
    }
    node.Fail(field, "expected a number or a range [min, max]");
}

std::string FloatRange::ToText() const {
    // A range with equal ends is written as one number, so [2, 2] comes back as 2.
    if (IsConstant()) return Detail::NumberText(min);
    return fmt::format("[{}, {}]", Detail::NumberText(min), Detail::NumberText(max));
}

bool FloatRange::FromText(std::string_view text) {
    double v;
    if (Detail::ParseNumber(Detail::TrimText(text), v)) {
        min = max = static_cast<float>(v);
        return true;
    }
    // The pair is parsed aside and copied only once it is in order, so refused text such as a
    // range from 3 to 1 leaves the old values untouched.
    float pair[2];
    if (!Detail::ParseVector(text, pair, 2) || pair[1] < pair[0]) return false;
    min = pair[0];
    max = pair[1];
    return true;
}

}  // namespace Engine
