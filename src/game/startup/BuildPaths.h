#pragma once

#include <string>

namespace game {

// Where this build found its assets: the source tree's root and the root the build generates (compiled tables).
// Defined in one object so that the paths of a checkout never reach the other objects' compile lines.
const char* SourceAssetsDir();
const char* GeneratedAssetsDir();
// The asset root that `cmake --install` puts beside the running binary (bin/../share/rollout/assets), or "" when
// the binary does not run from an installed tree.
std::string InstalledAssetsDir();

}  // namespace game
