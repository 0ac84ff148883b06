/*
 * Loads a font asset by opening the file it names through the shared GlyphCache, so errors appear
 * at load, not at first use.
 */
#include "engine/render/text/FontData.h"

#include <fmt/format.h>

#include "engine/assets/DataNode.h"
#include "engine/assets/Fields.h"
#include "engine/render/text/FontFace.h"
#include "engine/render/text/GlyphCache.h"

namespace Engine {

REGISTER_DATA(FontData, "Engine.FontData");

void FontFile::Load(const DataNode& node, std::string_view field, LoadContext&) {
    const std::string& name = node.AsString(field);
    if (name.empty()) node.Fail(field, "names no font file");
    std::string full = fmt::format("{}/{}", Folder, name);
    std::string error;
    // The code below relies on Fail not returning: path and face are set as if the open had
    // succeeded.
    FontFace* opened = GlyphCache::Get().Open(full, error);
    if (!opened) node.Fail(field, fmt::format("{}: {}", full, error));
    path = name;
    face = opened;
}

void FontData::Describe(Fields& fields) {
    DataAsset::Describe(fields);
    fields.Required(FIELD(file));
}

FontFace& FontData::Face() const {
    // Reached when the asset was never loaded.
    if (!file.Face()) throw std::logic_error(fmt::format("font {} has no file", DebugName()));
    return *file.Face();
}

}  // namespace Engine
