/*
 * Runs the score-server executable that lies beside the test binary, and ends it with SIGTERM when
 * the object goes. The constructor returns right after the fork, so a caller waits on
 * takesConnections before sending requests.
 */
#include "support/score_server_program.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

ServerProgram::ServerProgram(const std::filesystem::path& database, const std::filesystem::path& config,
                             int port)
    : port_(port) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("score-server");
    process_ = fork();
    if (process_ != 0) return;
    // This setting outlives execl, so the server is also ended when its parent dies without
    // running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execl(program.c_str(), program.c_str(), "--port", std::to_string(port).c_str(), "--db", database.c_str(),
          "--config", config.c_str(), nullptr);
    // Reached only if execl fails; without it the child would run on as a second copy of the
    // tests.
    _exit(EXIT_FAILURE);
}

ServerProgram::~ServerProgram() {
    if (process_ < 0) return;
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
}

bool ServerProgram::takesConnections() const {
    for (int tries = 0; tries < 1000; ++tries) {
        const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address = loopback(port_);
        const bool connected =
            connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(probe);
        if (connected) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

sockaddr_in loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

int freePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Binding to port 0 makes the system choose a free port, which getsockname reads back.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}
