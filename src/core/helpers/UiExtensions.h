#pragma once
// Small layout helpers for the shop's screens.

#include <utility>

namespace Engine {
class RectTransform;
class GridLayoutGroup;
}  // namespace Engine

namespace ZUB_Core::Extensions {

namespace RectTransformExtensions {
/// Sets the left inset (the x of the lower-left offset) and keeps the rest.
void SetLeft(Engine::RectTransform& rt, float left);
}  // namespace RectTransformExtensions

namespace UiExtenstions {
/// (columns, rows): the children in the first row and in the first column, told apart by their x.
std::pair<int, int> GetColumnAndRowCount(const Engine::GridLayoutGroup& gridLayout);
}  // namespace UiExtenstions

}  // namespace ZUB_Core::Extensions
