// A second process for the single-instance tests: does what a second start
// of the program does, or talks to the socket in other ways.
//
//   instance_helper handover          find the running instance, hand over
//   instance_helper other-messages    try messages other than the activation
//   instance_helper raw TEXT          send TEXT as the request, judge the reply
//   instance_helper listen            try to become the listener
//   instance_helper as-user UID MODE  drop to UID first (needs root)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backends/headless.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/shell/single_instance.h"
#include "platform/windows/default_proc.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window.h"

namespace {

constexpr char16_t kClass[] = u"WfInstanceTest";
// The program's activation command, as the test process names it too.
constexpr int kActivationCommand = 6008;

int Handover() {
    const wf::HWND running = wf::FindWindow(kClass, nullptr);
    if (!running) {
        return 2;
    }
    wf::SetForegroundWindow(wf::HWND{running.value | 1u});
    return wf::PostMessage(running, wf::WM_COMMAND, kActivationCommand, 0) ? 0 : 3;
}

int OtherMessages() {
    const wf::HWND running = wf::FindWindow(kClass, nullptr);
    if (!running) {
        return 2;
    }
    const bool anySent = wf::PostMessage(running, wf::WM_CLOSE, 0, 0) ||
                         wf::PostMessage(running, wf::WM_COMMAND, 6002, 0) ||
                         wf::PostMessage(running, wf::WM_COMMAND, kActivationCommand, 1);
    return anySent ? 1 : 0;
}

int Raw(const char* text) {
    const std::string path = wf::InstanceSocketPath(kClass);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        return 3;
    }
    std::string request = text;
    request += "\n";
    if (write(fd, request.data(), request.size()) < 0) {
        return 3;
    }
    char reply[8] = {};
    if (read(fd, reply, sizeof(reply) - 1) < 0) {
        return 3;
    }
    if (std::strcmp(reply, "no\n") == 0) {
        return 0;
    }
    return std::strcmp(reply, "ok\n") == 0 ? 1 : 2;
}

int Listen() {
    wf::RegisterClass({0, wf::DefWindowProc, wf::GetStockObject(wf::WHITE_BRUSH), kClass});
    const wf::HWND window = wf::CreateWindow(kClass, u"", 0, 0, 0, 10, 10, {}, 0);
    const bool listening = wf::ListenForSecondStart(window);
    wf::StopListeningForSecondStart();
    return listening ? 1 : 0;
}

int Run(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "handover") {
        return Handover();
    }
    if (mode == "other-messages") {
        return OtherMessages();
    }
    if (mode == "raw" && argc > 2) {
        return Raw(argv[2]);
    }
    if (mode == "listen") {
        return Listen();
    }
    if (mode == "as-user" && argc > 3) {
        const uid_t uid = static_cast<uid_t>(std::strtoul(argv[2], nullptr, 10));
        if (setgid(uid) != 0 || setuid(uid) != 0) {
            return 4;
        }
        return Run(argc - 2, argv + 2);
    }
    return 5;
}

}  // namespace

int main(int argc, char** argv) {
    wf::StartHeadless();
    wf::EnableSingleInstance(kActivationCommand);
    return Run(argc, argv);
}
