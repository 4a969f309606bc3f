// Preloaded into wordferret by bench/run-startup-benchmark.sh, so that the
// program itself carries no measuring hook. At the first SDL_RenderPresent or
// SDL_UpdateWindowSurface (after it returned, so the frame has reached the X
// server) it writes the milliseconds since WF_PROBE_T0_NS (CLOCK_MONOTONIC,
// set by the launcher just before exec) to the descriptor WF_PROBE_FD, then
// asks SDL to quit as the window's close button would.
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

// Once, after the first frame reached the X server.
static void NoteFirstFrame(void) {
    static int presented;
    if (presented++ != 0) {
        return;
    }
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

// The two ways a frame reaches the window: through a renderer, or through
// the window's own surface.
void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*);
    if (real == NULL) {
        real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    }
    real(renderer);
    NoteFirstFrame();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static int (*real)(SDL_Window*);
    if (real == NULL) {
        real = (int (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    }
    const int result = real(window);
    NoteFirstFrame();
    return result;
}
