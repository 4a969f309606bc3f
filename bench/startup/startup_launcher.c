// Starts a command with the first-present probe preloaded and prints one
// line: milliseconds to the first presented frame (from the probe), to the
// end of the process (the closed window), the processor time the process
// used in milliseconds, its peak resident memory in KiB (both from the
// kernel's accounting of the reaped child) and its exit status.
//
//   wf_startup_launcher PROBE.so COMMAND [ARG ...]
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowNs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec * 1e9 + (double)now.tv_nsec;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s PROBE.so COMMAND [ARG ...]\n", argv[0]);
        return 2;
    }
    int report[2];
    if (pipe(report) != 0) {
        perror("pipe");
        return 2;
    }
    char fd[16];
    snprintf(fd, sizeof fd, "%d", report[1]);
    setenv("WF_PROBE_FD", fd, 1);
    setenv("LD_PRELOAD", argv[1], 1);
    char t0[64];
    const double start = NowNs();
    snprintf(t0, sizeof t0, "%.0f", start);
    setenv("WF_PROBE_T0_NS", t0, 1);
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    close(report[1]);
    int status = 0;
    struct rusage usage;
    if (child < 0 || wait4(child, &status, 0, &usage) < 0) {
        perror("wait4");
        return 2;
    }
    const double closed = (NowNs() - start) / 1e6;
    double present = -1.0;  // no frame was presented
    FILE* f = fdopen(report[0], "r");
    if (f != NULL) {
        if (fscanf(f, "%lf", &present) != 1) {
            present = -1.0;
        }
        fclose(f);
    }
    const double cpu = (double)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (double)(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    printf("%.1f %.1f %.1f %ld %d\n", present, closed, cpu, usage.ru_maxrss,
           WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
