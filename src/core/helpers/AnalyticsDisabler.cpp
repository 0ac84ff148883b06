#include "core/helpers/AnalyticsDisabler.h"

// This engine collects no usage or performance reports of its own, so there is nothing to switch off;
// the start-up still calls this at its place so that one added later is switched off here.
void AnalyticsDisabler::OnRuntimeMethodBeforeSceneLoad() {}
