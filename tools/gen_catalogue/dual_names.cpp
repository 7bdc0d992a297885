#include "tools/gen_catalogue/dual_names.h"

// The published names of the duals, model 1 first.
const std::vector<std::string>& dualNames() {
    static const std::vector<std::string> names = {
        "tetrahedron",                                    // 1
        "triakis tetrahedron",                            // 2
        "octahemioctacron",                               // 3
        "tetrahemihexacron",                              // 4
        "cube",                                           // 5
        "octahedron",                                     // 6
        "rhombic dodecahedron",                           // 7
        "tetrakis hexahedron",                            // 8
        "triakis octahedron",                             // 9
        "deltoidal icositetrahedron",                     // 10
        "disdyakis dodecahedron",                         // 11
        "pentagonal icositetrahedron",                    // 12
        "small hexacronic icositetrahedron",              // 13
        "great hexacronic icositetrahedron",              // 14
        "hexahemioctacron",                               // 15
        "tetradyakis hexahedron",                         // 16
        "great deltoidal icositetrahedron",               // 17
        "small rhombihexacron",                           // 18
        "great triakis octahedron",                       // 19
        "great disdyakis dodecahedron",                   // 20
        "great rhombihexacron",                           // 21
        "dodecahedron",                                   // 22
        "icosahedron",                                    // 23
        "rhombic triacontahedron",                        // 24
        "pentakis dodecahedron",                          // 25
        "triakis icosahedron",                            // 26
        "deltoidal hexecontahedron",                      // 27
        "disdyakis triacontahedron",                      // 28
        "pentagonal hexecontahedron",                     // 29
        "small triambic icosahedron",                     // 30
        "small icosacronic hexecontahedron",              // 31
        "small hexagonal hexecontahedron",                // 32
        "small dodecacronic hexecontahedron",             // 33
        "great dodecahedron",                             // 34
        "small stellated dodecahedron",                   // 35
        "medial rhombic triacontahedron",                 // 36
        "small stellapentakis dodecahedron",              // 37
        "medial deltoidal hexecontahedron",               // 38
        "small rhombidodecacron",                         // 39
        "medial pentagonal hexecontahedron",              // 40
        "medial triambic icosahedron",                    // 41
        "great ditrigonal dodecacronic hexecontahedron",  // 42
        "small ditrigonal dodecacronic hexecontahedron",  // 43
        "medial icosacronic hexecontahedron",             // 44
        "tridyakis icosahedron",                          // 45
        "medial hexagonal hexecontahedron",               // 46
        "great triambic icosahedron",                     // 47
        "great icosacronic hexecontahedron",              // 48
        "small icosihemidodecacron",                      // 49
        "small dodecicosacron",                           // 50
        "small dodecahemidodecacron",                     // 51
        "great icosahedron",                              // 52
        "great stellated dodecahedron",                   // 53
        "great rhombic triacontahedron",                  // 54
        "great stellapentakis dodecahedron",              // 55
        "rhombicosacron",                                 // 56
        "great pentagonal hexecontahedron",               // 57
        "great pentakis dodecahedron",                    // 58
        "medial disdyakis triacontahedron",               // 59
        "medial inverted pentagonal hexecontahedron",     // 60
        "great dodecacronic hexecontahedron",             // 61
        "small dodecahemicosacron",                       // 62
        "great dodecicosacron",                           // 63
        "great hexagonal hexecontahedron",                // 64
        "great dodecahemicosacron",                       // 65
        "great triakis icosahedron",                      // 66
        "great deltoidal hexecontahedron",                // 67
        "great disdyakis triacontahedron",                // 68
        "great inverted pentagonal hexecontahedron",      // 69
        "great dodecahemidodecacron",                     // 70
        "great icosihemidodecacron",                      // 71
        "small hexagrammic hexecontahedron",              // 72
        "great rhombidodecacron",                         // 73
        "great pentagrammic hexecontahedron",             // 74
        "great dirhombicosidodecacron",                   // 75
        "pentagonal bipyramid",                           // 76
        "pentagonal trapezohedron",                       // 77
        "pentagrammic bipyramid",                         // 78
        "pentagrammic trapezohedron",                     // 79
        "pentagrammic concave trapezohedron",             // 80
        "triangular bipyramid",                           // 81
        "square bipyramid",                               // 82
        "hexagonal bipyramid",                            // 83
        "heptagonal bipyramid",                           // 84
        "heptagrammic bipyramid (7/2)",                   // 85
        "heptagrammic bipyramid (7/3)",                   // 86
        "octagonal bipyramid",                            // 87
        "octagrammic bipyramid (8/3)",                    // 88
        "enneagonal bipyramid",                           // 89
        "enneagrammic bipyramid (9/2)",                   // 90
        "enneagrammic bipyramid (9/4)",                   // 91
        "decagonal bipyramid",                            // 92
        "decagrammic bipyramid (10/3)",                   // 93
        "triangular trapezohedron",                       // 94
        "square trapezohedron",                           // 95
        "hexagonal trapezohedron",                        // 96
        "heptagonal trapezohedron",                       // 97
        "heptagrammic trapezohedron (7/2)",               // 98
        "heptagrammic trapezohedron (7/3)",               // 99
        "octagonal trapezohedron",                        // 100
        "octagrammic trapezohedron (8/3)",                // 101
        "enneagonal trapezohedron",                       // 102
        "enneagrammic trapezohedron (9/2)",               // 103
        "enneagrammic trapezohedron (9/4)",               // 104
        "decagonal trapezohedron",                        // 105
        "decagrammic trapezohedron (10/3)",               // 106
        "heptagrammic concave trapezohedron (7/4)",       // 107
        "octagrammic concave trapezohedron (8/5)",        // 108
        "enneagrammic concave trapezohedron (9/5)",       // 109
    };
    return names;
}
