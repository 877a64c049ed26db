#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Engine/Shader.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::SteppedEngine;

// A value set by name or by id reads back by either, as a float or as a vector.
TEST(ShaderGlobals, AValueSetByNameOrIdReadsBackByEither) {
    SteppedEngine engine;
    const int strength = Shader::PropertyToID("TD_WindStrength");
    const int direction = Shader::PropertyToID("TD_WindDirection");
    EXPECT_NE(strength, direction);
    EXPECT_EQ(Shader::PropertyToID("TD_WindStrength"), strength);
    EXPECT_EQ(Shader::GetGlobalFloat(strength), 0.0f);  // unset

    Shader::SetGlobalFloat("TD_WindStrength", 0.3f);
    Shader::SetGlobalVector(direction, {0.0f, 0.0f, 1.0f, 0.0f});
    EXPECT_EQ(Shader::GetGlobalFloat(strength), 0.3f);
    EXPECT_EQ(Shader::GetGlobalVector("TD_WindStrength"), Vector4(0.3f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(Shader::GetGlobalVector("TD_WindDirection"), Vector4(0.0f, 0.0f, 1.0f, 0.0f));
    const auto version = Shader::GlobalsVersion();
    Shader::SetGlobalFloat(strength, 0.5f);
    EXPECT_EQ(Shader::GetGlobalFloat("TD_WindStrength"), 0.5f);
    EXPECT_GT(Shader::GlobalsVersion(), version);
    EXPECT_EQ(Shader::GlobalProperties()[static_cast<std::size_t>(strength)].kind, Shader::PropertyKind::Float);
    EXPECT_THROW(Shader::SetGlobalFloat(direction + 100, 1.0f), std::out_of_range);
}

// The properties belong to the engine: a new engine starts with none set.
TEST(ShaderGlobals, ANewEngineStartsWithNothingSet) {
    {
        SteppedEngine first;
        Shader::SetGlobalFloat("TD_WindStrength", 0.3f);
    }
    SteppedEngine second;
    EXPECT_EQ(Shader::GetGlobalFloat("TD_WindStrength"), 0.0f);
    EXPECT_THROW(Shader::GetGlobalFloat(5), std::out_of_range);
}

}  // namespace
}  // namespace Platform::Engine
