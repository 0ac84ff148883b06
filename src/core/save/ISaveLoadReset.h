#pragma once
// The save contract of a data asset that persists: it hands the save service a plain record of its saved
// fields (a struct with Describe, written to the save document as JSON) and takes one back.

namespace Kiro::Save {

template <class T>
class ISaveLoadReset {
public:
    virtual ~ISaveLoadReset() = default;
    /// A new record of the saved fields.
    virtual T Save() = 0;
    /// Copies the record's values onto the asset.
    virtual void Load(const T& data) = 0;
    /// Puts the saved fields back to their defaults.
    virtual void ResetToDefault() = 0;
};

}  // namespace Kiro::Save
