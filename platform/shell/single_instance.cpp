#include "platform/shell/single_instance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>

#include "platform/backends/backend.h"
#include "platform/shell/lookup_messages.h"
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
// Look-ups waiting for the program's thread; a start beyond them is refused.
constexpr std::size_t kMaxWaitingLookups = 8;
// A handle no window slot can have: slot 0x7FFF, generation 1.
constexpr HWND kRemoteHandle = detail::SlotHandle<HWND>(0x7FFF, 1);

struct WaitingLookup {
    LookupRequest request;
    int answerFd = -1;
};

struct ListenerState {
    int fd = -1;
    std::string path;
    HWND window;
    std::thread thread;
    std::atomic<bool> pending{false};
    std::atomic<uid_t> expectedUid{getuid()};
    // Look-ups handed over, each with the connection its answer goes to
    // (-1: the program's own, nobody waits); the listener adds, the
    // program's thread takes.
    std::mutex lookupsLock;
    std::deque<WaitingLookup> lookups;
    std::atomic<int> lookupsToPost{0};

    // Destroying a std::thread that is still joinable ends the process, so the thread is joined at
    // exit too.
    ~ListenerState() { Stop(); }

    void Stop() {
        if (fd >= 0) {
            shutdown(fd, SHUT_RDWR);
            close(fd);
            fd = -1;
        }
        if (thread.joinable()) {
            thread.join();
        }
        DropLookups();
        if (!path.empty()) {
            ForgetRemoveOnAbruptEnd();
            unlink(path.c_str());
            path.clear();
        }
    }

    // Whoever still waits for an answer finds the connection closed.
    void DropLookups() {
        const std::lock_guard lock(lookupsLock);
        for (const WaitingLookup& lookup : lookups) {
            if (lookup.answerFd >= 0) {
                close(lookup.answerFd);
            }
        }
        lookups.clear();
        lookupsToPost = 0;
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
// 0 until the program takes look-ups: then a look-up request is refused.
inline int LookupCommand = 0;

// Without a runtime folder, the instance's own folder under the temporary
// folder, named after the class (the program's name) and the user.
std::string SafeFolder(const std::string& classKey) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') {
        return runtime;
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = (tmp != nullptr && tmp[0] == '/') ? tmp : "/tmp";
    folder += "/" + classKey + "-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return {};
    }
    // Only a real folder of ours that nobody else can enter will do.
    struct stat st {};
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

// Reads one line from a peer: up to and including its line end, or what
// came before the room of `limit` bytes was full, the peer closed or fell
// silent until `deadline`. Bytes after the line end are kept in `rest`.
std::string ReadLine(int fd, std::size_t limit, std::chrono::steady_clock::time_point deadline,
                     std::string* rest = nullptr) {
    std::string line = rest != nullptr ? std::move(*rest) : std::string();
    char buffer[512];
    while (line.size() <= limit && line.find('\n') == std::string::npos) {
        // Rounded up, so that a silent peer has had all of its time.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        const ssize_t n = read(fd, buffer, sizeof(buffer));
        if (n <= 0) {
            break;
        }
        line.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t end = line.find('\n');
    if (rest != nullptr) {
        *rest = end == std::string::npos ? std::string() : line.substr(end + 1);
    }
    if (end != std::string::npos && rest != nullptr) {
        line.resize(end + 1);
    }
    return line;
}

std::chrono::steady_clock::time_point InMs(int ms) {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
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

// A request that is none of the exchange's, from a peer of ours: a broken
// or a foreign client, worth a line for whoever looks after the program.
void LogMalformedRequest() {
    std::fprintf(stderr, "%s: ignored a malformed request from a second start\n",
                 program_invocation_short_name);
}

// Queues a well-formed look-up with the connection its answer goes to;
// false when too many wait already or the program takes none.
bool QueueLookup(const LookupRequest& request, int answerFd) {
    ListenerState& state = Listener();
    const std::lock_guard lock(state.lookupsLock);
    if (LookupCommand == 0 || state.lookups.size() >= kMaxWaitingLookups) {
        return false;
    }
    state.lookups.push_back({request, answerFd});
    ++state.lookupsToPost;
    return true;
}

// Answers one connection; true when the program's thread now owns it (a
// look-up that waits for its answer).
bool ServePeer(int peer) {
    if (!PeerIsExpectedUser(peer)) {
        std::fprintf(stderr, "%s: refused a request from another user\n",
                     program_invocation_short_name);
        WriteAll(peer, kRefused);
        return false;
    }
    const std::string request = ReadLine(peer, kMaxLookupRequestBytes, InMs(kPeerTimeoutMs));
    if (request == kRequest) {
        Listener().pending = true;
        WakeMainThread();
        WriteAll(peer, kAccepted);
        return false;
    }
    LookupRequest lookup;
    if (ParseLookupRequest(request, &lookup)) {
        if (!QueueLookup(lookup, peer)) {
            WriteAll(peer, kRefused);
            return false;
        }
        WriteAll(peer, kAccepted);
        WakeMainThread();
        return true;
    }
    // A start that only looks whether somebody listens sends nothing.
    if (!request.empty()) {
        LogMalformedRequest();
    }
    WriteAll(peer, kRefused);
    return false;
}

void ServeConnections(int listenFd) {
    for (;;) {
        const int peer = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return;  // the listening socket was shut down
        }
        if (!ServePeer(peer)) {
            close(peer);
        }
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
    if (key.empty()) {
        return {};
    }
    const std::string folder = SafeFolder(key);
    if (folder.empty()) {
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
    if (!IsRunningInstanceHandle(remote) || message != WM_COMMAND || ActivationCommand == 0 ||
        LOWORD(wParam) != ActivationCommand || HIWORD(wParam) != 0 || lParam != 0) {
        return false;
    }
    const int fd = Connect(RemoteClassPath);
    if (fd < 0) {
        return false;
    }
    WriteAll(fd, kRequest);
    const std::string reply = ReadLine(fd, kMaxLookupRequestBytes, InMs(kPeerTimeoutMs));
    close(fd);
    return reply == kAccepted;
}

void DeliverPendingActivation() {
    ListenerState& state = Listener();
    const bool activate = state.pending.exchange(false);
    const int lookups = state.lookupsToPost.exchange(0);
    if ((!activate && lookups == 0) || !IsWindow(state.window)) {
        return;
    }
    SetForegroundWindow(HWND{state.window.value | 1u});
    if (activate) {
        PostMessage(state.window, WM_COMMAND, static_cast<WPARAM>(ActivationCommand), 0);
    }
    for (int i = 0; i < lookups; ++i) {
        PostMessage(state.window, WM_COMMAND, static_cast<WPARAM>(LookupCommand), 0);
    }
}

void EnableHandedLookups(int lookupCommand) {
    LookupCommand = lookupCommand;
}

bool QueueOwnLookup(const LookupRequest& request) {
    if (!QueueLookup(request, -1)) {
        return false;
    }
    // Posted by the caller, which knows its window before it listens.
    --Listener().lookupsToPost;
    return true;
}

bool TakeHandedLookup(LookupRequest* request, int* ticket) {
    ListenerState& state = Listener();
    const std::lock_guard lock(state.lookupsLock);
    if (state.lookups.empty()) {
        return false;
    }
    *request = std::move(state.lookups.front().request);
    *ticket = state.lookups.front().answerFd;
    state.lookups.pop_front();
    return true;
}

void AnswerHandedLookup(int ticket, LookupAnswer answer, std::u16string_view statusText) {
    if (ticket < 0) {
        return;
    }
    // A start that stopped waiting has closed its end; that is no error.
    WriteAll(ticket, FormatLookupAnswer(answer, statusText));
    close(ticket);
}

LookupReply SendLookupRequest(const char16_t* className, const LookupRequest& request, int waitMs) {
    LookupReply reply;
    const std::string line = FormatLookupRequest(request);
    const std::string path = SharingOn ? InstanceSocketPath(className) : std::string();
    const int fd = line.empty() || path.empty() ? -1 : Connect(path);
    if (fd < 0) {
        reply.delivery = line.empty() ? LookupDelivery::Refused : LookupDelivery::NoInstance;
        return reply;
    }
    const auto waitEnd = InMs(waitMs);
    WriteAll(fd, line);
    std::string rest;
    const std::string taken = ReadLine(fd, kMaxLookupRequestBytes, InMs(kPeerTimeoutMs), &rest);
    if (taken != kAccepted) {
        reply.delivery = taken.empty() ? LookupDelivery::NoAnswer : LookupDelivery::Refused;
    } else if (waitMs <= 0) {
        reply.delivery = LookupDelivery::Accepted;
    } else {
        const std::string answer = ReadLine(fd, kMaxLookupAnswerBytes, waitEnd, &rest);
        if (ParseLookupAnswer(answer, &reply.answer, &reply.statusText)) {
            reply.delivery = LookupDelivery::Answered;
        } else {
            const bool timedOut = answer.empty() && std::chrono::steady_clock::now() >= waitEnd;
            reply.delivery = timedOut ? LookupDelivery::TimedOut : LookupDelivery::NoAnswer;
        }
    }
    close(fd);
    return reply;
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
