#pragma once
// Balls and sticks as they come back from a capture: runs of polygons of one ball or one stick,
// matched against the places they should stand at.
#include <vector>

#include "capture.h"

using PolygonRun = std::vector<CapturedPolygon>;

// The polygons from first on, in runs of size (a trailing partial run is dropped).
std::vector<PolygonRun> runsOf(const Capture& c, size_t first, size_t size);

// Every corner of the run at radius from centre.
bool ballAround(const PolygonRun& run, const Vector3& centre, double radius);
// Every corner within a prism's half-diagonal of the segment q0 q1, and corners at both ends.
bool stickAlong(const PolygonRun& run, const Vector3& q0, const Vector3& q1, double halfWidth);

// For each run, the index of the place it stands at (-1 for none), each place taken at most
// once; stands(run, place) says whether it does.
template <typename Place, typename Stands>
std::vector<int> matchRuns(const std::vector<PolygonRun>& runs, const std::vector<Place>& places, Stands stands) {
    std::vector<int> match(runs.size(), -1);
    std::vector<bool> taken(places.size(), false);
    for (size_t r = 0; r < runs.size(); ++r)
        for (size_t p = 0; p < places.size() && match[r] < 0; ++p)
            if (!taken[p] && stands(runs[r], places[p])) {
                match[r] = static_cast<int>(p);
                taken[p] = true;
            }
    return match;
}

// True when the colour is a non-negative multiple of want's red, green and blue (a lit material
// colour); black, as lit from behind, passes whatever the material.
bool litAs(const float* rgba, const float* want, float tol = 2e-3f);
// The corners of the run with a colour brighter than black.
int litCorners(const PolygonRun& run);
