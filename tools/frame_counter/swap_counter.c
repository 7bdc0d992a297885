/* Preloaded into a program by the soak and the frame benchmark: counts the frames it shows by
   wrapping glXSwapBuffers (which GLUT's glutSwapBuffers calls too) and eglSwapBuffers (for
   programs drawing through EGL), and keeps in the file named by ZV_FRAME_FILE one line: the
   count and the wall-clock time of the first swap in nanoseconds. Build it with
   build_frame_counter from scripts/xvfb.sh.
   With ZV_FRAGMENT_QUERY=1 it also counts the fragments each frame shades, with a
   pipeline statistics query from one swap to the next (where the driver offers one), and the
   line goes on with the fragments counted so far and the number of frames they cover.
   With ZV_INTERVAL_FILE set, that file keeps one line about the intervals between swaps so far:
   their number, the 99th percentile and the longest (ms, to the whole millisecond above), and
   how many were over 20, 25 and 34 ms; ZV_INTERVAL_AFTER_MS leaves out those that end sooner
   than that after the first swap (the start-up).
   With ZV_FIRST_FRAME_CPU_FILE set, that file gets one line at the first swap: the processor
   time the process had used by then (every thread, the renderer's too) and the part of it the
   swapping thread used, both in nanoseconds. */
#define _GNU_SOURCE
#include <GL/glx.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static unsigned long frames;
static long long firstSwap;
static int countFile = -1;

/* Fragments: a few queries in turn, each read back two swaps after it ended, so that reading
   never waits for the renderer. */
#define GL_FRAGMENT_SHADER_INVOCATIONS 0x82F4
#define QUERY_RING 3
typedef void (*GenQueries)(GLsizei, GLuint*);
typedef void (*QueryTarget)(GLenum, GLuint);
typedef void (*EndQuery)(GLenum);
typedef void (*QueryResult)(GLuint, GLenum, GLuint64*);
static struct {
    int state; /* 0 not tried, 1 counting, -1 not offered */
    GenQueries gen;
    QueryTarget begin;
    EndQuery end;
    QueryResult result;
    GLuint ids[QUERY_RING];
    unsigned long issued; /* queries begun */
    unsigned long long fragments;
    unsigned long counted;
} query;

/* An OpenGL function of the program's context, GLX or EGL: as the libraries loaded export it,
   else through their lookup functions. */
static void* glProc(const char* name) {
    void* found = dlsym(RTLD_DEFAULT, name);
    typedef void* (*Lookup)(const char*);
    const char* lookups[] = {"glXGetProcAddressARB", "eglGetProcAddress"};
    for (int i = 0; !found && i < 2; ++i) {
        Lookup lookup = (Lookup)dlsym(RTLD_DEFAULT, lookups[i]);
        if (lookup) found = lookup(name);
    }
    return found;
}

static int fragmentQueryWanted(void) {
    const char* want = getenv("ZV_FRAGMENT_QUERY");
    return want && want[0] == '1';
}

static void startFragmentQueries(void) {
    typedef const GLubyte* (*GetString)(GLenum);
    GetString getString = (GetString)glProc("glGetString");
    const char* extensions = getString ? (const char*)getString(GL_EXTENSIONS) : NULL;
    query.state = -1;
    if (!extensions || !strstr(extensions, "GL_ARB_pipeline_statistics_query")) return;
    query.gen = (GenQueries)glProc("glGenQueries");
    query.begin = (QueryTarget)glProc("glBeginQuery");
    query.end = (EndQuery)glProc("glEndQuery");
    query.result = (QueryResult)glProc("glGetQueryObjectui64v");
    if (!query.gen || !query.begin || !query.end || !query.result) return;
    query.gen(QUERY_RING, query.ids);
    query.state = 1;
}

/* At a swap: ends the frame's query, reads the one two frames older, begins the next. */
static void countFragments(void) {
    if (query.state == 0) startFragmentQueries();
    if (query.state != 1) return;
    if (query.issued > 0) query.end(GL_FRAGMENT_SHADER_INVOCATIONS);
    if (query.issued >= QUERY_RING) {
        GLuint64 shaded = 0;
        query.result(query.ids[query.issued % QUERY_RING], GL_QUERY_RESULT, &shaded);
        query.fragments += shaded;
        ++query.counted;
    }
    query.begin(GL_FRAGMENT_SHADER_INVOCATIONS, query.ids[query.issued % QUERY_RING]);
    ++query.issued;
}

/* Intervals in whole milliseconds (rounded up), the last bucket holding every longer one. */
#define INTERVAL_BUCKETS 1001
static struct {
    int state; /* 0 not tried, 1 on, -1 off */
    int file;
    long long first, last, skipNs;
    unsigned long count, histogram[INTERVAL_BUCKETS];
    int longest;
} intervals;

static long long nowNs(int clock) {
    struct timespec now;
    clock_gettime(clock, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

static unsigned long countOver(int ms) {
    unsigned long over = 0;
    for (int i = ms + 1; i < INTERVAL_BUCKETS; ++i) over += intervals.histogram[i];
    return over;
}

static void noteInterval(void) {
    if (intervals.state == 0) {
        const char* path = getenv("ZV_INTERVAL_FILE");
        intervals.file = path ? open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
        intervals.state = intervals.file >= 0 ? 1 : -1;
        const char* after = getenv("ZV_INTERVAL_AFTER_MS");
        intervals.skipNs = after ? atoll(after) * 1000000LL : 0;
    }
    if (intervals.state != 1) return;
    long long now = nowNs(CLOCK_MONOTONIC);
    if (intervals.first == 0) intervals.first = now;
    if (intervals.last > 0 && now - intervals.first >= intervals.skipNs) {
        long long ms = (now - intervals.last + 999999) / 1000000;
        int bucket = ms < INTERVAL_BUCKETS - 1 ? (int)ms : INTERVAL_BUCKETS - 1;
        ++intervals.histogram[bucket];
        ++intervals.count;
        if (bucket > intervals.longest) intervals.longest = bucket;
        unsigned long below = 0;
        int p99 = 0;
        while (p99 < INTERVAL_BUCKETS && (below += intervals.histogram[p99]) * 100 < intervals.count * 99) ++p99;
        char text[160];
        int length = snprintf(text, sizeof text, "%lu %d %d %lu %lu %lu          \n", intervals.count, p99,
                              intervals.longest, countOver(20), countOver(25), countOver(34));
        if (pwrite(intervals.file, text, (size_t)length, 0) < 0) intervals.state = -1;
    }
    intervals.last = now;
}

static void noteFirstFrameCpu(void) {
    const char* path = getenv("ZV_FIRST_FRAME_CPU_FILE");
    if (!path) return;
    long long process = nowNs(CLOCK_PROCESS_CPUTIME_ID), thread = nowNs(CLOCK_THREAD_CPUTIME_ID);
    char text[64], partial[4096];
    int length = snprintf(text, sizeof text, "%lld %lld\n", process, thread);
    snprintf(partial, sizeof partial, "%s.part", path);
    int file = open(partial, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) return;
    int written = write(file, text, (size_t)length) == length;
    close(file);
    if (written) rename(partial, path); /* a reader sees the whole line or none */
}

static void countSwap(void) {
    noteInterval();
    static int opened;
    if (!opened) {
        opened = 1;
        const char* path = getenv("ZV_FRAME_FILE");
        if (path) countFile = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    if (++frames == 1) {
        firstSwap = nowNs(CLOCK_REALTIME);
        noteFirstFrameCpu();
    }
    if (countFile >= 0) {
        char text[128];
        int length = query.state == 1 ? snprintf(text, sizeof text, "%lu %lld %llu %lu\n", frames, firstSwap,
                                                 query.fragments, query.counted)
                                      : snprintf(text, sizeof text, "%lu %lld\n", frames, firstSwap);
        if (pwrite(countFile, text, (size_t)length, 0) < 0) countFile = -1;
    }
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static void (*real)(Display*, GLXDrawable);
    if (!real) real = (void (*)(Display*, GLXDrawable))dlsym(RTLD_NEXT, "glXSwapBuffers");
    real(display, drawable);
    if (fragmentQueryWanted()) countFragments();
    countSwap();
}

/* EGLBoolean eglSwapBuffers(EGLDisplay, EGLSurface), declared without the EGL headers. */
unsigned int eglSwapBuffers(void* display, void* surface) {
    static unsigned int (*real)(void*, void*);
    if (!real) real = (unsigned int (*)(void*, void*))dlsym(RTLD_NEXT, "eglSwapBuffers");
    unsigned int result = real(display, surface);
    if (fragmentQueryWanted()) countFragments();
    countSwap();
    return result;
}
