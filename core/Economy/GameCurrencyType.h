#pragma once

// The currencies are shared with the saved profile records, which live in the contracts.
#include "contracts/Economy/GameCurrencyType.h"
