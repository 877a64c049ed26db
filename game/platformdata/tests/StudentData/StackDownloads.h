#pragma once

#include <cstddef>
#include <memory>

#include "game/platformdata/api/GetLumenspireStack.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/tower/api/LumenspireStackDownload.h"

namespace Game::PlatformData::Testing {

// A new stack of that many (empty) grades, as a changed stack the tower's downloader hands
// over; the test keeps the stack to know it again.
inline Game::Tower::LumenspireStackDownload StackDownloadOfGrades(std::size_t grades,
                                                                  std::shared_ptr<LumenspireStack>* made = nullptr) {
    auto data = std::make_shared<GetLumenspireStackQueryData>();
    data->Stack = std::make_shared<LumenspireStack>();
    data->Stack->Grades.emplace(grades);
    if (made) *made = data->Stack;
    Game::Tower::LumenspireStackDownload download;
    download.Response = Base::Results::APIResponse<std::shared_ptr<GetLumenspireStackQueryData>>::FromResult(data);
    download.Changed = true;
    return download;
}

}  // namespace Game::PlatformData::Testing
