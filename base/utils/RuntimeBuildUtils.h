#pragma once

namespace Base::Utils {

// The dedicated game server is this same program started in batch mode (no display).
class RuntimeBuildUtils {
public:
    static bool IsServerBuild();
};

}  // namespace Base::Utils
