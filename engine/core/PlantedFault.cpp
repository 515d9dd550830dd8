/*
 * Matches a fault's name against the environment, read afresh on each call.
 */
#include "engine/core/PlantedFault.h"

#include <cstdlib>
#include <cstring>

namespace engine {

bool PlantedFault([[maybe_unused]] const char* name) {
#ifdef HC_FAULTS
    const char* planted = std::getenv("HC_PLANTED_FAULT");
    // Unset plants nothing; the whole value must match, so a list of names fails.
    return planted && std::strcmp(planted, name) == 0;
#else
    return false;
#endif
}

}  // namespace engine
