#include <gtest/gtest.h>

#include "scenes/solar/solar_state.h"

namespace {

TEST(InitialState, AppliesTheThreeTransformationsToTheStoredValues) {
    double storedGm[solarBodyCount], stored[solarStateSize];
    double gm[solarBodyCount], state[solarStateSize];
    fillStoredState(storedGm, stored);
    fillInitialState(gm, state);

    EXPECT_EQ(storedGm[0], 2.959122082855911e-4);
    EXPECT_EQ(stored[3 * 3], -0.1842715634503033);               // the Earth's x as stored
    EXPECT_EQ(stored[36 + 3 * 11 + 2], -2.642783683185157e-05);  // the massless body's vz

    EXPECT_EQ(gm[0], storedGm[0]);
    EXPECT_EQ(gm[11], 0);
    for (int i = 1; i < solarBodyCount; ++i) EXPECT_EQ(gm[i], storedGm[i] * 10) << "body " << i;

    for (int i = 0; i < solarBodyCount; ++i)
        for (int k = 0; k < 3; ++k) {
            double expected = stored[3 * i + k];
            if (i >= 7 && i <= 9) expected *= 0.1;
            if (i == moonBody && k == 2) expected += 0.3;
            EXPECT_EQ(state[3 * i + k], expected) << "body " << i << " axis " << k;
            EXPECT_EQ(state[36 + 3 * i + k], stored[36 + 3 * i + k]) << "velocity of body " << i;
        }
}

}  // namespace
