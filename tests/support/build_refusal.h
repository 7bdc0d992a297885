#pragma once
// Tests of a solid or a net refused: the BuildFailure a body throws, as "MODEL | stage STAGE: WHY",
// or a word that says it threw none.
#include <string>

#include "model/solid/stage_checks.h"

template <typename Body>
std::string buildRefusal(Body body) {
    try {
        body();
    } catch (const BuildFailure& failure) {
        return failure.model + " | " + failure.what();
    }
    return "(no BuildFailure)";
}
