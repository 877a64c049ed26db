#pragma once

#include <span>
#include <vector>

#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/StoreItem.h"
#include "game/startup/api/Config/SchoolShopCategoryConditionGroup.h"

namespace Game::Startup {

// The school rules applied to what the platform's store offers, in configuration order,
// each group working on what the earlier ones left: a group without conditions is skipped;
// a met sole-category group keeps only its category; a met group that is not sole removes
// nothing; an unmet group removes its category. Categories compare exactly. A condition's
// error ends the pass and reaches the caller, which keeps the list it showed before.
void RemoveSchoolHiddenCategories(std::span<const SchoolShopCategoryConditionGroup> groups,
                                  const Game::PlatformData::LumenspireStudent* student,
                                  std::vector<Game::PlatformData::StoreItem>& items);

// Whether any group with conditions is met by the student: the heads-up display then hides
// its school-dependent shop objects and shows the diamond tooltip of the school shops.
bool AnySchoolShopCategoryGroupMet(std::span<const SchoolShopCategoryConditionGroup> groups,
                                   const Game::PlatformData::LumenspireStudent* student);

}  // namespace Game::Startup
