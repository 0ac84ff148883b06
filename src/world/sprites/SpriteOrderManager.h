#pragma once
// The order allocator of one level's life: filed while enabled, with ranges that start empty each time.

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "world/sprites/ISpriteOrderManager.h"

namespace Kiro::Sprites {

/// One kind's range and the order handed out last.
struct RangeData {
    int currentOrderValue = 0;
    int rangeStart = 0;
    int rangeEnd = 0;
    int orderIncrease = 1;  // +1 or -1
};

class SpriteOrderManager : public Engine::Component, public ISpriteOrderManager {
public:
    static constexpr const char* InvalidTypeName = "Invalid TypeName!";

    int GetOrderValue(const std::string& typeName) override;
    void RegisterRange(const std::string& typeName, int rangeStart, int rangeEnd) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::map<std::string, RangeData, std::less<>> ranges;
};

}  // namespace Kiro::Sprites
