#pragma once

// Shared with the shop contracts, which live in the contracts.
#include "contracts/Economy/PurchaseItemError.h"
