/*
 * Builds a container with the graphics service as an entry point for one platform at a time, steps
 * the engine once so that the service starts, and reads back the application's target frame rate.
 * A second test loads the JSON configuration from the source tree and checks its rate, so that the
 * asset and the service's fallback of 30 can't drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/EngineEnums.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/world/Graphics/GraphicsService.h"

namespace Game::World {
namespace {

using Platform::Engine::RuntimePlatform;

TEST(GraphicsService, PhonesAndTabletsAreCappedAndOtherPlatformsKeepTheirFrameRate) {
    struct Case {
        RuntimePlatform platform;
        std::optional<double> configuredRate;
        double expected;
    };
    // The engine begins at 144, so an expected 144 means the service left the rate alone. Windows
    // with 24 configured still gives 144, because the setting applies to mobile platforms; Android
    // with the same 24 gives 24.
    const Case cases[] = {
        {RuntimePlatform::Android, std::nullopt, 30.0}, {RuntimePlatform::IPhonePlayer, std::nullopt, 30.0},
        {RuntimePlatform::Android, 24.0, 24.0},         {RuntimePlatform::LinuxPlayer, std::nullopt, 144.0},
        {RuntimePlatform::WindowsPlayer, 24.0, 144.0},  {RuntimePlatform::LinuxServer, std::nullopt, 144.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Platform::Engine::ToString(c.platform));
        Platform::Engine::EngineOptions options;
        options.Platform = c.platform;
        options.TargetFrameRate = 144.0;
        Platform::Testing::SteppedEngine engine(options);
        Platform::Di::ContainerBuilder builder;
        // A row without a rate registers no config at all, so the service has to start without one
        // and fall back to 30.
        if (c.configuredRate) {
            auto config = std::make_shared<GraphicsServiceConfig>();
            config->MobileTargetFrameRate = *c.configuredRate;
            builder.RegisterInstance(config);
        }
        builder.RegisterEntryPoint<GraphicsService>();
        auto container = builder.Build();
        engine.Step();  // the entry points start

        EXPECT_DOUBLE_EQ(Platform::Engine::Application::TargetFrameRate(), c.expected);
        container->Dispose();
    }
}

TEST(GraphicsService, TheShippedConfigurationCapsPhonesAtThirty) {
    const auto config = Base::Serialization::ConfigAssetLoader::Load<GraphicsServiceConfig>(
        Platform::Testing::SourceRoot() / "content/config/GraphicsServiceConfig.json");
    ASSERT_TRUE(config) << config.Error();
    EXPECT_DOUBLE_EQ(config.Value().MobileTargetFrameRate, 30.0);
}

}  // namespace
}  // namespace Game::World
