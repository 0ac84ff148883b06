#pragma once
// Loads a template once however many ask: every call takes one hold on the load (to be matched by one
// ReleaseTemplate) and hears of its completion once.

#include <functional>

#include "engine/assets/Assets.h"

namespace ZUB_Core::Extensions::AddressableExtension {

/// The load of the template. `onLoaded` runs at once when it is loaded already, else on completion.
/// A reference that names no template is skipped: a warning, a failed request, no call.
Engine::Request<Engine::Template*> LoadAssetAsyncIfValid(const Engine::TemplateRef& assetReference,
                                                         std::function<void(Engine::Template*)> onLoaded);

/// The load under way or done for this reference, or nullptr.
const Engine::Request<Engine::Template*>* ExistingLoad(const Engine::TemplateRef& assetReference);

}  // namespace ZUB_Core::Extensions::AddressableExtension
