/* Preloaded into the program by soak.sh: counts the frames it shows by wrapping
   glutSwapBuffers, and keeps the count in the file named by ZV_FRAME_FILE. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static unsigned long frames;
static int countFile = -1;

void glutSwapBuffers(void) {
    static void (*real)(void);
    if (!real) {
        real = (void (*)(void))dlsym(RTLD_NEXT, "glutSwapBuffers");
        const char* path = getenv("ZV_FRAME_FILE");
        if (path) countFile = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    real();
    ++frames;
    if (countFile >= 0 && frames % 10 == 0) {
        char text[32];
        int length = snprintf(text, sizeof text, "%lu\n", frames);
        if (pwrite(countFile, text, (size_t)length, 0) < 0) countFile = -1;
    }
}
