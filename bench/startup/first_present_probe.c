// Preloaded into wordferret by bench/run-startup-benchmark.sh, so that the
// program itself carries no measuring hook. At the first SDL_RenderPresent
// (after it returned, so the frame has reached the X server) it writes the
// milliseconds since WF_PROBE_T0_NS (CLOCK_MONOTONIC, set by the launcher
// just before exec) to the descriptor WF_PROBE_FD, then asks SDL to quit as
// the window's close button would.
#define _GNU_SOURCE
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static double MillisecondsSinceStart(void) {
    const char* t0 = getenv("WF_PROBE_T0_NS");
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double ns = (double)now.tv_sec * 1e9 + (double)now.tv_nsec;
    return t0 != NULL ? (ns - strtod(t0, NULL)) / 1e6 : -1.0;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*);
    static int presented;
    if (real == NULL) {
        real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    }
    real(renderer);
    if (presented++ == 0) {
        const double ms = MillisecondsSinceStart();
        const char* fd = getenv("WF_PROBE_FD");
        if (fd != NULL) {
            dprintf(atoi(fd), "%.2f\n", ms);
        }
        SDL_Event quit;
        SDL_zero(quit);
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}
