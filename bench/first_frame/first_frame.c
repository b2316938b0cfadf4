// SPDX-License-Identifier: Apache-2.0
// Starts a program and waits for the first frame of its top-level window that is not one flat
// colour, as a person would see it appear: the window is found when it is mapped, its drawing
// is followed through the X DAMAGE extension, and its pixels are read back after each damage.
// Prints the milliseconds from exec to that frame, the program's peak resident memory (VmHWM)
// and the processor time its threads had used by then, and ends the program's process group.
//
//   first_frame [-t timeout-ms] program [argument...]
//
// Output on success, one line: <milliseconds> <peak KiB> <processor milliseconds>. Run it on
// an X server whose root window is one colour (Xvfb -br), so that a window not yet painted
// reads as flat.

#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdbool.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

enum { kMaxWindows = 8 };

struct Watched {
    xcb_window_t window;
    xcb_damage_damage_t damage;
};

static double Milliseconds(struct timespec from, struct timespec to)
{
    return (double)(to.tv_sec - from.tv_sec) * 1e3 + (double)(to.tv_nsec - from.tv_nsec) / 1e6;
}

static struct timespec Now(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now;
}

static long PeakKib(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* status = fopen(path, "r");
    if (status == NULL)
        return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, status) != NULL) {
        if (sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    }
    fclose(status);
    return kib;
}

// The time on a processor of all the program's threads, from the scheduler's own account
// (nanoseconds, unlike the clock ticks of /proc/<pid>/stat).
static double ProcessorMilliseconds(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR* tasks = opendir(path);
    if (tasks == NULL)
        return -1;
    unsigned long long total = 0;
    const struct dirent* task;
    while ((task = readdir(tasks)) != NULL) {
        if (task->d_name[0] == '.')
            continue;
        char statPath[320];
        snprintf(statPath, sizeof statPath, "/proc/%d/task/%s/schedstat", (int)pid, task->d_name);
        FILE* stat = fopen(statPath, "r");
        unsigned long long onCpu = 0;
        if (stat != NULL) {
            if (fscanf(stat, "%llu", &onCpu) == 1)
                total += onCpu;
            fclose(stat);
        }
    }
    closedir(tasks);
    return (double)total / 1e6;
}

// True when the window shows more than one colour. A window that cannot be read (unmapped
// again, or gone) counts as not painted.
static bool ShowsMoreThanOneColour(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t* geometry
        = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), NULL);
    if (geometry == NULL)
        return false;
    xcb_get_image_reply_t* image = xcb_get_image_reply(connection,
        xcb_get_image(
            connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width, geometry->height, ~0u),
        NULL);
    const uint8_t depth = geometry->depth;
    free(geometry);
    if (image == NULL)
        return false;
    const uint8_t* data = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    bool varied = false;
    if (depth == 24 || depth == 32) {
        // 32 bits a pixel; the padding byte of depth 24 is not part of the colour.
        const uint32_t mask = depth == 24 ? 0x00ffffffu : 0xffffffffu;
        uint32_t first = 0;
        memcpy(&first, data, sizeof first);
        for (int offset = 4; offset + 4 <= length && !varied; offset += 4) {
            uint32_t pixel = 0;
            memcpy(&pixel, data + offset, sizeof pixel);
            varied = ((pixel ^ first) & mask) != 0;
        }
    } else {
        for (int offset = 1; offset < length && !varied; ++offset)
            varied = data[offset] != data[0];
    }
    free(image);
    return varied;
}

static void EndGroup(pid_t pid)
{
    kill(-pid, SIGTERM);
    for (int waited = 0; waited < 200; ++waited) {
        if (waitpid(pid, NULL, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

int main(int argc, char* argv[])
{
    int timeoutMs = 20000;
    int first = 1;
    if (argc > 2 && strcmp(argv[1], "-t") == 0) {
        timeoutMs = atoi(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        fprintf(stderr, "usage: first_frame [-t timeout-ms] program [argument...]\n");
        return 64;
    }

    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "first_frame: cannot open the display\n");
        return 69;
    }
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_damage_id);
    if (extension == NULL || !extension->present) {
        fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
        return 69;
    }
    free(xcb_damage_query_version_reply(connection,
        xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), NULL));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t rootEvents = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so that the selection is in force before the program starts.
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &rootEvents));
    if (error != NULL) {
        fprintf(stderr, "first_frame: cannot watch the root window (X error %d)\n", error->error_code);
        return 69;
    }

    // The child sends the moment of its exec, then either nothing (the pipe closes on exec)
    // or the errno of a failed exec.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        perror("first_frame: pipe");
        return 71;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        perror("first_frame: fork");
        return 71;
    }
    if (pid == 0) {
        setpgid(0, 0);
        close(report[0]);
        close(xcb_get_file_descriptor(connection));
        const struct timespec start = Now();
        if (write(report[1], &start, sizeof start) != (ssize_t)sizeof start)
            _exit(127);
        execvp(argv[first], argv + first);
        const int failure = errno;
        if (write(report[1], &failure, sizeof failure) != (ssize_t)sizeof failure)
            _exit(127);
        _exit(127);
    }
    setpgid(pid, pid);
    close(report[1]);
    struct timespec start;
    int failure = 0;
    if (read(report[0], &start, sizeof start) != (ssize_t)sizeof start) {
        fprintf(stderr, "first_frame: the child did not start\n");
        return 71;
    }
    if (read(report[0], &failure, sizeof failure) == (ssize_t)sizeof failure) {
        fprintf(stderr, "first_frame: cannot run %s: %s\n", argv[first], strerror(failure));
        waitpid(pid, NULL, 0);
        return 66;
    }
    close(report[0]);

    struct Watched watched[kMaxWindows];
    int watchedCount = 0;
    const int damageNotify = extension->first_event + XCB_DAMAGE_NOTIFY;
    struct pollfd display = { .fd = xcb_get_file_descriptor(connection), .events = POLLIN };
    for (;;) {
        xcb_generic_event_t* event;
        while ((event = xcb_poll_for_event(connection)) != NULL) {
            const int type = event->response_type & 0x7f;
            xcb_window_t painted = XCB_NONE;
            if (type == XCB_MAP_NOTIFY) {
                const xcb_map_notify_event_t* map = (const xcb_map_notify_event_t*)event;
                // Menus and tooltips map themselves past the window manager; they are not the window.
                if (!map->override_redirect && watchedCount < kMaxWindows) {
                    struct Watched* entry = &watched[watchedCount++];
                    entry->window = map->window;
                    entry->damage = xcb_generate_id(connection);
                    xcb_damage_create(
                        connection, entry->damage, map->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    // It may have drawn already, before the damage object existed.
                    painted = map->window;
                }
            } else if (type == damageNotify) {
                const xcb_damage_notify_event_t* damage = (const xcb_damage_notify_event_t*)event;
                xcb_damage_subtract(connection, damage->damage, XCB_NONE, XCB_NONE);
                painted = damage->drawable;
            }
            free(event);
            if (painted != XCB_NONE && ShowsMoreThanOneColour(connection, painted)) {
                const struct timespec shown = Now();
                const long peak = PeakKib(pid);
                const double processor = ProcessorMilliseconds(pid);
                printf("%.2f %ld %.2f\n", Milliseconds(start, shown), peak, processor);
                fflush(stdout);
                EndGroup(pid);
                xcb_disconnect(connection);
                return 0;
            }
        }
        if (xcb_connection_has_error(connection)) {
            fprintf(stderr, "first_frame: the display connection broke\n");
            EndGroup(pid);
            return 70;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(
                stderr, "first_frame: %s ended (status %d) before showing a frame\n", argv[first], status);
            return 1;
        }
        const double elapsed = Milliseconds(start, Now());
        if (elapsed > timeoutMs) {
            fprintf(stderr, "first_frame: no frame from %s within %d ms\n", argv[first], timeoutMs);
            EndGroup(pid);
            return 2;
        }
        xcb_flush(connection);
        poll(&display, 1, 5);
    }
}
