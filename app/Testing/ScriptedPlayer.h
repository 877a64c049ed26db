#pragma once

#include <memory>
#include <vector>

#include "app/Testing/ScriptRunner.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace App::Testing {

// The scripted headless player of the test builds: with "--script FILE" on the command
// line it plays the file's actions on the local player's own character, timed from that
// character's spawn (ScriptRunner). Without the option it does nothing. The option's file
// was checked before the program started; read again here, a file that went bad since is
// a log error and no script runs.
class ScriptedPlayer final : public Game::World::CompositeSubscriberComponent {
public:
    // Set before the container constructs it (tests); else read from the command line.
    std::vector<ScriptAction> actions;
    bool actionsGiven = false;

    const ScriptRunner* Runner() const { return _runner.get(); }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void Update() override;

private:
    std::unique_ptr<ScriptRunner> _runner;
};

}  // namespace App::Testing
