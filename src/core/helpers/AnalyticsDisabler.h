#pragma once
// Run once before the first scene loads: the engine's own usage and performance reporting stays off.

class AnalyticsDisabler {
public:
    static void OnRuntimeMethodBeforeSceneLoad();
};
