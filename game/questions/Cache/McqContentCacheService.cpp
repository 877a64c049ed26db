/*
 * Keeps a queue of prefetched questions for each standard and answers requests from it, asking the
 * database directly when the queue has nothing. Sign-out, tower and recommended-step events decide
 * when queues are dropped or filled. A fill is a forgotten coroutine that walks the active stack's
 * recommendations, works out a count for each standard and appends one question per successful
 * request. Its token comes from _fillSource, and it shares ownership of the _alive flag, which it
 * must test after an await before it touches any member.
 */
#include "game/questions/Cache/McqContentCacheService.h"

#include <exception>
#include <utility>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Log/Debug.h"
#include "game/questions/Cache/McqFillCount.h"
#include "game/questions/api/QuestionEnums.h"

namespace Game::Questions {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

namespace {

// The one content type that fills request and that GetContentAsync accepts.
constexpr const char* ContentTypeId = ContentGenerationConstants::MCQMathContentTypeId;

}  // namespace

McqContentCacheService::McqContentCacheService(Platform::Di::IObjectResolver& resolver)
    : _resolver(&resolver),
      _database(resolver.Resolve<IMcqDatabaseService>()),
      _localization(resolver.Resolve<MCQLocalizationDatabase>()),
      _config(resolver.Resolve<MCQConfig>()),
      _gameConfig(resolver.Resolve<Game::Startup::GameConfig>()) {
    // The three handlers capture this, so the bag that holds their subscriptions has to be
    // disposed before the service goes.
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>()->Subscribe(
            [this](const Game::Auth::GameAuthStateChangeEventArgs& args) { OnAuthStateChanged(args); }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<Game::Tower::TowerStatusChangedEventArgs>>()->Subscribe(
            [this](const Game::Tower::TowerStatusChangedEventArgs& args) { OnTowerStatusChanged(args); }));
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::ISubscriber<Game::Tower::TowerRecommendedStepChangeEventArgs>>()->Subscribe(
            [this](const Game::Tower::TowerRecommendedStepChangeEventArgs&) { OnRecommendedStepChanged(); }));
}

McqContentCacheService::~McqContentCacheService() { Dispose(); }

// The destructor calls this as well, so it can run a second time; CancelFill then finds no source
// and returns. The flag is cleared first, so that a fill resumed by the cancellation already sees
// the service as ended.
void McqContentCacheService::Dispose() {
    *_alive = false;
    _subscriptions.Dispose();
    CancelFill();
}

std::size_t McqContentCacheService::CachedCount(const std::string& platformStandardId) const {
    const auto found = _cache.find(platformStandardId);
    // Uses find rather than the index operator, so asking about an unknown standard gives 0
    // without adding an empty queue.
    return found == _cache.end() ? 0 : found->second.size();
}

void McqContentCacheService::OnAuthStateChanged(const Game::Auth::GameAuthStateChangeEventArgs& args) {
    if (args.State != Game::Auth::GameAuthState::SignedOut) return;
    _initialFillStarted = false;
    CancelFill();
    _cache.clear();
}

void McqContentCacheService::OnTowerStatusChanged(const Game::Tower::TowerStatusChangedEventArgs& args) {
    // Later Ready events are ignored until a sign-out resets the flag.
    if (!args.IsMyTower() || args.State() != Game::Tower::TowerState::Ready || _initialFillStarted) return;
    _initialFillStarted = true;
    StartFullFill();
}

void McqContentCacheService::OnRecommendedStepChanged() {
    // Emptied before the fill starts, because the fill subtracts what is queued: with old
    // questions left in, it would fetch fewer new ones.
    _cache.clear();
    StartFullFill();
}

void McqContentCacheService::CancelFill() {
    if (!_fillSource) return;
    // Moved out first, which leaves the member null: code that Cancel runs and that comes back
    // here finds nothing to cancel twice.
    std::unique_ptr<CancellationTokenSource> cancelled = std::move(_fillSource);
    // An exception from Cancel is logged and goes no further. Dispose runs from the destructor,
    // where an escaping exception would end the program.
    try {
        cancelled->Cancel();
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
    }
}

void McqContentCacheService::StartFullFill() {
    CancelFill();
    _fillSource = std::make_unique<CancellationTokenSource>();
    // The flag travels as its own shared pointer, since a fill that outlives the service could not
    // read it through this.
    Platform::Async::Forget(FullFillAsync(_fillSource->Token(), _alive));
}

std::shared_ptr<Game::PlatformData::LumenspireStack> McqContentCacheService::ActiveStack() {
    if (!_playerTower) _playerTower = _resolver->TryResolve<Game::Tower::IPlayerTower>();
    return _playerTower ? _playerTower->ActiveStack() : nullptr;
}

// Inputs: the active stack's recommendations when the fill starts. State: the cache. For
// each standard in order, the intent and mastery are read afresh from the active stack.
Task<void> McqContentCacheService::FullFillAsync(CancellationToken token, std::shared_ptr<const bool> alive) {
    const auto stack = ActiveStack();
    if (!stack) co_return;
    // Held as a copy, so the loop keeps walking the same list even if the stack's recommendations
    // change during an await.
    const std::vector<Game::PlatformData::LumenspireStackRecommendedStandard> recommendations =
        stack->Recommendation.GetRecommendations();
    for (const auto& recommendation : recommendations) {
        // The flag is tested before anything else in the round, as the lines below use members.
        if (!*alive || token.IsCancellationRequested()) co_return;
        if (!recommendation.PlatformStandardId) continue;
        const std::string standardId = *recommendation.PlatformStandardId;
        const auto current = ActiveStack();
        // A missing stack ends the whole fill, whereas a recommendation without a standard id is
        // only skipped.
        if (!current) co_return;
        const auto intent = current->Recommendation.Intent;
        const float mastery = current->GetMasteryPercentage(standardId).first;
        const int count =
            CalculateFillCount(intent, mastery, CachedCount(standardId), _config->MasteryPerCachedContent);
        if (count <= 0) continue;
        Task<void> filling = StandardFillAsync(standardId, count, token, alive);
        co_await filling;
    }
}

// Inputs: the standard and how many questions to add. State: added, failures in a row.
// Stops when enough were added, after MaxConsecutiveCacheErrors failures in a row, or when
// the fill is cancelled; the token is checked again after every request, before anything
// is appended.
Task<void> McqContentCacheService::StandardFillAsync(std::string platformStandardId, int count, CancellationToken token,
                                                     std::shared_ptr<const bool> alive) {
    int added = 0;
    int consecutiveErrors = 0;
    // The count is fixed when the fill of this standard starts; questions handed out meanwhile are
    // not made up for here.
    while (added < count && !token.IsCancellationRequested()) {
        Task<ContentResponse> fetching = FetchOneAsync(ContentTypeId, platformStandardId, token);
        ContentResponse result = co_await fetching;
        if (!*alive || token.IsCancellationRequested()) co_return;
        if (result.Success()) {
            // The index operator creates the standard's queue on its first success. New questions
            // go to the back, and GetContentAsync takes from the front.
            _cache[platformStandardId].push_back(result.Data());
            ++added;
            consecutiveErrors = 0;
            continue;
        }
        // With a limit of 3, the third failure in a row ends this standard; two failures, a
        // success and two more failures do not, as the success sets the count back to 0.
        // FullFillAsync then goes on to the next standard.
        if (++consecutiveErrors >= _config->MaxConsecutiveCacheErrors) co_return;
    }
}

Task<ContentResponse> McqContentCacheService::FetchOneAsync(std::string contentTypeId, std::string platformStandardId,
                                                            CancellationToken token) {
    std::vector<ContentTypeWeight> weights;
    // Each configured version of the type gets the same weight, so two matching versions give two
    // entries of 100. The default version is used only when none matches.
    for (const ContentTypeVersion& version : _config->ContentTypeVersions) {
        if (version.ContentTypeId == contentTypeId) weights.push_back({contentTypeId, version.Version, 100.0f});
    }
    if (weights.empty()) weights.push_back({contentTypeId, _config->DefaultContentTypeVersion, 100.0f});
    // Read before the request: a fill cancelled by the service's end resumes after the
    // service is gone, so nothing after the await may touch it.
    std::string noQuestions = _localization->McqNoQuestionsFoundTooltip.GetValue();
    Task<McqResponse<SelectContentAPIResponse>> selecting = _database->SelectContentAsync(
        _gameConfig->LearningAppName, std::vector<std::string>{platformStandardId}, std::move(weights), token);
    const McqResponse<SelectContentAPIResponse> result = co_await selecting;
    // A real failure passes its exception on. A cancelled request, or a success without questions,
    // falls through to the error text read above.
    if (!result.Success() && !result.Cancelled()) co_return ContentResponse::FromException(result.Exception());
    if (result.Success() && result.Data() && result.Data()->GeneratedContents &&
        !result.Data()->GeneratedContents->empty()) {
        // Only the first question of an answer is used.
        co_return ContentResponse::FromResult(
            std::make_shared<const GeneratedContent>(result.Data()->GeneratedContents->front()));
    }
    co_return ContentResponse::FromError(std::move(noQuestions));
}

Task<ContentResponse> McqContentCacheService::GetContentAsync(std::string contentTypeId, std::string platformStandardId,
                                                              CancellationToken cancellationToken) {
    if (contentTypeId != ContentTypeId) {
        co_return ContentResponse::FromError(_localization->McqInvalidContentTypeTooltip.GetValue());
    }
    const auto found = _cache.find(platformStandardId);
    // An emptied queue stays in the map, so it has to be treated like a missing one.
    if (found != _cache.end() && !found->second.empty()) {
        std::shared_ptr<const GeneratedContent> content = std::move(found->second.front());
        found->second.pop_front();
        // The question is already held in a local, so the fill started here is free to change the
        // queues.
        if (found->second.empty()) StartFullFill();
        co_return ContentResponse::FromResult(std::move(content));
    }
    // A question fetched directly goes to the caller only; it is not queued and starts no fill.
    Task<ContentResponse> fetching =
        FetchOneAsync(std::move(contentTypeId), std::move(platformStandardId), cancellationToken);
    co_return co_await fetching;
}

}  // namespace Game::Questions
