#pragma once
// Stretches an element between two markers (a marker left out is the canvas itself), at the end of the
// frame in which it is enabled, so the markers have their places by then.
//
//     AttachRectTransform: {transToAttach: ., leftAttachTrans: ../Left, rightAttachTrans: ../Right}

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {
class RectTransform;
}

namespace Kiro::UI {

class AttachRectTransform : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Attach();

    Engine::Ref<Engine::RectTransform> transToAttach;
    Engine::Ref<Engine::RectTransform> rightAttachTrans;
    Engine::Ref<Engine::RectTransform> leftAttachTrans;

private:
    void OnEnable() override;
    Engine::Routine AttachLate();
};

}  // namespace Kiro::UI
