#pragma once
// Every state of the rider's machine, for code that changes to them or tests for them.

#include "rider/player/State_Kiroer_Base.h"
#include "rider/player/State_Kiroer_Died.h"
#include "rider/player/State_Kiroer_DivingBase.h"
#include "rider/player/State_Kiroer_Geysir.h"
#include "rider/player/State_Kiroer_InAir.h"
#include "rider/player/State_Kiroer_OnWaveBase.h"
#include "rider/player/State_Kiroer_Running.h"
