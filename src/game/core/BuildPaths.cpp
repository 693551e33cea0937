/*
 * Returns the two asset directories, which the build supplies as macros and which are therefore
 * fixed at compile time.
 */
#include "game/core/BuildPaths.h"

namespace game {

const char* SourceAssetsDir() {
    return ROLLOUT_SOURCE_ASSETS;
}

const char* GeneratedAssetsDir() {
    return ROLLOUT_GENERATED_ASSETS;
}

}  // namespace game
