/*
 * Lets a second start hand over to the first through a Unix-domain socket. In the running
 * instance, ListenForSecondStart binds the socket and starts a thread that checks peers, sets a
 * pending flag and wakes the main thread; DeliverPendingActivation then consumes the flag and
 * touches the window. In the second start, FindRunningInstance probes the socket and remembers its
 * path, and SendActivationRequest connects again to send the request. EnableSingleInstance has to
 * come first, because it installs the hooks and sets the command.
 */
#include "platform/shell/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "platform/backends/backend.h"
#include "platform/system/abrupt_end.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/messages.h"
#include "platform/windows/remote_windows.h"
#include "platform/windows/slot_handle.h"
#include "platform/windows/window.h"

namespace wf {

namespace {

constexpr std::string_view kRequest = "activate\n";
constexpr std::string_view kAccepted = "ok\n";
constexpr std::string_view kRefused = "no\n";
constexpr int kPeerTimeoutMs = 1000;
// A handle no window slot can have: slot 0x7FFF, generation 1.
constexpr HWND kRemoteHandle = detail::SlotHandle<HWND>(0x7FFF, 1);

// fd is -1 while nothing listens. The listener thread shares only the two atomics and gets its
// descriptor by value; the other fields belong to the thread that starts and stops listening.
struct ListenerState {
    int fd = -1;
    std::string path;
    HWND window;
    std::thread thread;
    std::atomic<bool> pending{false};
    std::atomic<uid_t> expectedUid{getuid()};

    // Destroying a std::thread that is still joinable ends the process, so the thread is joined at
    // exit too.
    ~ListenerState() { Stop(); }

    // Shutting the socket down wakes the thread blocked in accept4, so the join can finish. Each
    // step tests its own field, which makes a second call do nothing. The path is set only after a
    // successful bind, so another instance's socket file is never unlinked here.
    void Stop() {
        if (fd >= 0) {
            shutdown(fd, SHUT_RDWR);
            close(fd);
            fd = -1;
        }
        if (thread.joinable()) {
            thread.join();
        }
        if (!path.empty()) {
            ForgetRemoveOnAbruptEnd();
            unlink(path.c_str());
            path.clear();
        }
    }
};

ListenerState& Listener() {
    static ListenerState state;
    return state;
}

inline std::string RemoteClassPath;
inline bool SharingOn = true;
// 0 until the program names it: then no message travels.
inline int ActivationCommand = 0;

std::string SafeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        return runtime;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = (tmp != nullptr && tmp[0] == '/') ? tmp : "/tmp";
    folder += "/wordferret-" + std::to_string(getuid());
    // EEXIST is fine: an earlier start may have made the folder, and the checks below judge it.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return {};
    }
    // Only a real folder of ours that nobody else can enter will do.
    struct stat st {};
    // lstat does not follow a symbolic link, so a link fails S_ISDIR. Mode 0750 fails as well,
    // since 0750 & 0077 is 0050.
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
        (st.st_mode & 0077) != 0) {
        return {};
    }
    return folder;
}

bool MakeAddress(const std::string& path, sockaddr_un* address) {
    // The size must stay below the array's so that the terminator fits too: an array of 108 bytes
    // takes a path of at most 107.
    if (path.empty() || path.size() >= sizeof(address->sun_path)) {
        return false;
    }
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, path.c_str(), path.size() + 1);
    return true;
}

int Connect(const std::string& path) {
    sockaddr_un address;
    if (!MakeAddress(path, &address)) {
        return -1;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Reads until a line end, the room is full, or the peer is silent too long.
std::string ReadLine(int fd) {
    std::string line;
    char buffer[64];
    // A stream may deliver the line in pieces, so they are gathered up to 64 bytes. On silence,
    // end of stream or an error the part read so far is returned; callers compare the whole line,
    // so a partial one never matches.
    while (line.size() < sizeof(buffer) && line.find('\n') == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kPeerTimeoutMs) <= 0) {
            break;
        }
        const ssize_t n = read(fd, buffer, sizeof(buffer) - line.size());
        if (n <= 0) {
            break;
        }
        line.append(buffer, static_cast<std::size_t>(n));
    }
    return line;
}

void WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        // MSG_NOSIGNAL turns a peer that has gone into an error return instead of SIGPIPE. send
        // may take only part of the text, hence the loop.
        const ssize_t n = send(fd, text.data(), text.size(), MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool PeerIsExpectedUser(int fd) {
    ucred cred{};
    socklen_t length = sizeof(cred);
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0) {
        return false;
    }
    return cred.uid == Listener().expectedUid.load();
}

void ServeConnections(int listenFd) {
    for (;;) {
        const int peer = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            // These two errors concern a single attempt, not the listening socket, so serving goes
            // on.
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return;  // the listening socket was shut down
        }
        const bool sameUser = PeerIsExpectedUser(peer);
        // Nothing is read from a peer with another uid; it just gets the refusal.
        const std::string request = sameUser ? ReadLine(peer) : std::string();
        if (sameUser && request == kRequest) {
            // The flag is set before the wake-up; the other way round, the main thread could wake,
            // find nothing pending and sleep again. The "ok" reply means the request was recorded,
            // not that the window is in front yet.
            Listener().pending = true;
            WakeMainThread();
            WriteAll(peer, kAccepted);
        } else {
            WriteAll(peer, kRefused);
        }
        close(peer);
    }
}

bool IsPlainKeyUnit(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'-' || c == u'_';
}

// Makes a file name part from the class name: "My Class" gives "My_Class". A slash becomes "_" as
// well, so the key cannot lead to another folder. Names are cut at 64 units, and null or "" gives
// an empty key.
std::string ClassKey(const char16_t* className) {
    std::string key;
    for (const char16_t* p = className; p != nullptr && *p != 0 && key.size() < 64; ++p) {
        key.push_back(IsPlainKeyUnit(*p) ? static_cast<char>(*p) : '_');
    }
    return key;
}

// Each display has its own instance: a second start in another session of
// the same user must open a window on its own screen, not hand over to a
// window the user cannot see. Empty without a display (the headless back end).
std::string DisplayKey() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || display[0] == 0) {
        display = std::getenv("WAYLAND_DISPLAY");
    }
    std::string key;
    for (const char* p = display; p != nullptr && *p != 0 && key.size() < 32; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        key.push_back(c < 0x80 && IsPlainKeyUnit(c) ? static_cast<char>(c) : '_');
    }
    // DISPLAY ":0" gives "@_0". Since "@" never comes out of ClassKey, the two parts stay
    // distinct.
    return key.empty() ? key : "@" + key;
}

}  // namespace

void EnableSingleInstance(int activationCommand) {
    ActivationCommand = activationCommand;
    SetRemoteWindowHooks({FindRunningInstance, IsRunningInstanceHandle, SendActivationRequest,
                          DeliverPendingActivation});
}

std::string InstanceSocketPath(const char16_t* className) {
    const std::string key = ClassKey(className);
    const std::string folder = SafeFolder();
    if (key.empty() || folder.empty()) {
        return {};
    }
    return folder + "/" + key + DisplayKey() + ".instance";
}

bool ListenForSecondStart(HWND window) {
    ListenerState& state = Listener();
    if (!SharingOn || !IsWindow(window) || state.fd >= 0) {
        return false;
    }
    const std::string path = InstanceSocketPath(GetClassName(window));
    sockaddr_un address;
    // An empty path, from a missing folder or class name, is turned away here too.
    if (!MakeAddress(path, &address)) {
        return false;
    }
    // This probe must come before the unlink, which would otherwise take the address away from a
    // live instance.
    if (const int live = Connect(path); live >= 0) {
        close(live);
        return false;  // somebody answers: that instance runs
    }
    unlink(path.c_str());  // stale or absent
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // The mask makes bind create the socket file for the owner alone. It applies to the whole
    // process, so it is put back at once.
    const mode_t oldMask = umask(0077);
    const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    umask(oldMask);
    if (!bound || listen(fd, 4) != 0) {
        close(fd);
        return false;
    }
    state.fd = fd;
    state.path = path;
    RemoveOnAbruptEnd(path.c_str());
    state.window = window;
    // Cleared before the thread starts, so that a request arriving right away is not wiped.
    state.pending = false;
    state.thread = std::thread(ServeConnections, fd);
    return true;
}

void StopListeningForSecondStart() {
    Listener().Stop();
}

HWND FindRunningInstance(const char16_t* className) {
    if (!SharingOn) {
        return {};
    }
    const std::string path = InstanceSocketPath(className);
    if (path.empty()) {
        return {};
    }
    const int fd = Connect(path);
    if (fd < 0) {
        return {};  // nobody, or a stale socket
    }
    close(fd);  // the listener reads nothing and refuses this probe
    // The remembered path is where SendActivationRequest connects, and it is also what makes
    // kRemoteHandle count as valid.
    RemoteClassPath = path;
    return kRemoteHandle;
}

bool IsRunningInstanceHandle(HWND hwnd) {
    // The lowest bit is ignored, so the handle matches with or without it.
    return HWND{hwnd.value & ~1u} == kRemoteHandle && !RemoteClassPath.empty();
}

bool SendActivationRequest(HWND remote, UINT message, WPARAM wParam, LPARAM lParam) {
    // The request is a fixed text with no room for parameters, so any other message, command or
    // notification code is turned down before connecting.
    if (!IsRunningInstanceHandle(remote) || message != WM_COMMAND || ActivationCommand == 0 ||
        LOWORD(wParam) != ActivationCommand || HIWORD(wParam) != 0 || lParam != 0) {
        return false;
    }
    const int fd = Connect(RemoteClassPath);
    if (fd < 0) {
        return false;
    }
    WriteAll(fd, kRequest);
    const std::string reply = ReadLine(fd);
    close(fd);
    return reply == kAccepted;
}

void DeliverPendingActivation() {
    ListenerState& state = Listener();
    // exchange reads and clears the flag in one step, so a request arriving meanwhile is kept for
    // the next call. Several requests before one delivery bring a single activation, and a request
    // for a destroyed window is dropped.
    if (!state.pending.exchange(false) || !IsWindow(state.window)) {
        return;
    }
    SetForegroundWindow(HWND{state.window.value | 1u});
    PostMessage(state.window, WM_COMMAND, static_cast<WPARAM>(ActivationCommand), 0);
}

void SetExpectedPeerUidForTests(uid_t uid) {
    Listener().expectedUid = uid;
}

void SetInstanceSharingForTests(bool on) {
    SharingOn = on;
    if (!on) {
        // Besides ending the listener, this clears the path, so remote handles given out earlier
        // stop being recognized.
        Listener().Stop();
        RemoteClassPath.clear();
    }
}

}  // namespace wf
