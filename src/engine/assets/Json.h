#pragma once
// JSON for documents the game writes itself (the save): read into the same DataNode tree as YAML content,
// so a record loads with LoadFields, and written from one, with keys in their order.
//
//     DataNode doc = SaveRecordFields(record);      // or SaveFields(dataAsset)
//     std::string text = WriteJson(doc);
//     LoadFields(asset, ParseJson(text, "SaveData.json"), ctx);

#include <string>
#include <string_view>

#include "engine/assets/DataNode.h"

namespace Engine {

/// Throws ContentError (with the line) when the text is not JSON.
DataNode ParseJson(std::string_view text, const std::string& fileName);
/// Indented by `indent` spaces; strings are escaped, numbers and words written as they are.
std::string WriteJson(const DataNode& node, int indent = 4);

}  // namespace Engine
