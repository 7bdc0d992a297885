/* Preloaded into a program by the soak and the frame benchmark: counts the frames it shows by
   wrapping glXSwapBuffers (which GLUT's glutSwapBuffers calls too) and eglSwapBuffers (for
   programs drawing through EGL), and keeps in the file named by ZV_FRAME_FILE one line: the
   count and the wall-clock time of the first swap in nanoseconds. Build it with
   build_frame_counter from scripts/xvfb.sh. */
#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static unsigned long frames;
static long long firstSwap;
static int countFile = -1;

static void countSwap(void) {
    static int opened;
    if (!opened) {
        opened = 1;
        const char* path = getenv("ZV_FRAME_FILE");
        if (path) countFile = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    if (++frames == 1) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        firstSwap = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
    }
    if (countFile >= 0) {
        char text[64];
        int length = snprintf(text, sizeof text, "%lu %lld\n", frames, firstSwap);
        if (pwrite(countFile, text, (size_t)length, 0) < 0) countFile = -1;
    }
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static void (*real)(Display*, GLXDrawable);
    if (!real) real = (void (*)(Display*, GLXDrawable))dlsym(RTLD_NEXT, "glXSwapBuffers");
    real(display, drawable);
    countSwap();
}

/* EGLBoolean eglSwapBuffers(EGLDisplay, EGLSurface), declared without the EGL headers. */
unsigned int eglSwapBuffers(void* display, void* surface) {
    static unsigned int (*real)(void*, void*);
    if (!real) real = (unsigned int (*)(void*, void*))dlsym(RTLD_NEXT, "eglSwapBuffers");
    unsigned int result = real(display, surface);
    countSwap();
    return result;
}
