#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/account/Auth/BaseAuthDialog.h"
#include "game/ui/api/Forms/ExtendedInputField.h"

namespace Game::Account {

// An account form built around one main field, with an idle view and a loading view and
// one cancellable operation per submit. Hiding the dialog, or destroying it, cancels the
// operation that runs; its late answer reports nothing.
class BaseSubmitFormDialog : public BaseAuthDialog {
public:
    // Content; the field may be absent.
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> inputField;
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> receivingIdleView;
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> receivingLoadingView;

    // The outcome of a submit: the message in the success or the error line, the idle view
    // back.
    void OnPostOperation(bool success, std::string_view message);
    // The idle view while not loading, the loading view while loading.
    void UpdateLoadingView(bool isLoading);

protected:
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void OnDestroy() override;

    void InitializeDialog() override;
    void OnShown() override;
    void OnHidden() override;
    void ClearForm() override;
    bool CanSubmit() const override;
    void OnPreSubmit() override;
    virtual bool CanSubmitInputData() const = 0;

    // The current submit's; subclasses pass its token to their operation.
    std::optional<Platform::Async::CancellationTokenSource> CurrentTaskCts;
};

}  // namespace Game::Account
