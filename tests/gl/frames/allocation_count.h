#pragma once
// Counts the blocks of memory that the program's own code (and GLUT, which it calls to draw)
// takes and gives back between a start and a stop, on any thread. A block counts when the
// nearest caller outside the C and C++ runtime libraries is the test program or GLUT: OpenGL's
// own bookkeeping inside the driver is not the program's to avoid.

struct AllocationCount {
    long taken = 0;  // malloc, calloc, realloc, operator new
    long freed = 0;  // free, operator delete (of a block, not of null)
};

void startCountingAllocations();
AllocationCount stopCountingAllocations();
