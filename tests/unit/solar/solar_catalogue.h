#pragma once
// The real catalogue of 109 models, loaded once for all the tests of this executable.
#include "model/poly_catalogue.h"

inline PolyCatalogue* solarCatalogue() {
    static PolyCatalogue* loaded = new PolyCatalogue(109, ZV_DATA_DIR "/uniforms");
    return loaded;
}
