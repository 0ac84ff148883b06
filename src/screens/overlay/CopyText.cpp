/*
 * CopyText writes the source label's text into the Text on its own object at each update, so it
 * needs no change event. ImageColorSwitcher acts only when Activate or InActivate is called and
 * leaves the image's colour alone until then.
 */
#include "screens/overlay/CopyText.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kiro::UI {

REGISTER_COMPONENT(CopyText, "Kiro.UI.CopyText");
REGISTER_COMPONENT(ImageColorSwitcher, "Kiro.UI.ImageColorSwitcher");

void CopyText::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(textToCopy));
}

// Looked up once; without a Text on this object OnUpdate does nothing.
void CopyText::OnCreate() { currentText = GetComponent<Engine::Text>(); }

void CopyText::OnUpdate() {
    if (currentText && textToCopy) currentText->SetText(textToCopy->GetText());
}

void ImageColorSwitcher::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Required(FIELD(image));
    fields.Optional(FIELD(activeColor));
    fields.Optional(FIELD(inActiveColor));
}

void ImageColorSwitcher::Activate() {
    if (image) image->color = activeColor;
}

void ImageColorSwitcher::InActivate() {
    if (image) image->color = inActiveColor;
}

}  // namespace Kiro::UI
