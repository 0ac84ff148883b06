#pragma once
// A font as content names it: a data asset below assets/data/fonts whose file lies below the system's
// OpenType folder.
//
//     # assets/data/fonts/cherrybomb.yaml
//     type: FontData
//     file: cherrybomb/CherryBomb-Regular.otf

#include <string>
#include <string_view>

#include "engine/assets/DataAsset.h"

namespace Engine {

class DataNode;
class FontFace;
class LoadContext;

/// A font file's path below FontFile::Folder; loading opens it, so a missing or broken file is a
/// content fault at the line that names it.
class FontFile {
public:
    static constexpr std::string_view Folder = "/usr/share/fonts/opentype";

    const std::string& Path() const { return path; }
    FontFace* Face() const { return face; }

    // As a field.
    void Load(const DataNode& node, std::string_view field, LoadContext& ctx);
    std::string ToText() const { return path; }

private:
    std::string path;
    FontFace* face = nullptr;  // owned by the runtime's GlyphCache
};

class FontData : public DataAsset {
public:
    FontFile file;

    void Describe(Fields& fields) override;
    /// The open font; never null once loaded.
    FontFace& Face() const;
};

}  // namespace Engine
