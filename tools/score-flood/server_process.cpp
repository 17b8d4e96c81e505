#include "score-flood/server_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace score_flood {
namespace {

sockaddr_in freeLoopbackAddress() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return address;
}

std::filesystem::path makeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "score-flood-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::system_category()));
    return pattern;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& program, const std::string& salt)
    : folder_(makeFolder()), target_{.address = freeLoopbackAddress(), .process = -1, .salt = salt} {
    std::ofstream(folder_ / "config.json") << fmt::format(R"({{"scoreSalt": "{}"}})", salt);
    const std::string port = std::to_string(ntohs(target_.address.sin_port));
    const std::string database = folder_ / "scores.db", config = folder_ / "config.json";
    target_.process = fork();
    if (target_.process != 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Its greeting would break up the table.
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    execl(program.c_str(), program.c_str(), "--port", port.c_str(), "--db", database.c_str(), "--config",
          config.c_str(), nullptr);
    _exit(EXIT_FAILURE);
}

ServerProcess::~ServerProcess() {
    if (target_.process > 0) {
        kill(target_.process, SIGTERM);
        waitpid(target_.process, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool ServerProcess::takesConnections() const {
    for (int tries = 0; tries < 1000; ++tries) {
        const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool connected =
            connect(probe, reinterpret_cast<const sockaddr*>(&target_.address), sizeof target_.address) == 0;
        close(probe);
        if (connected) return true;
        if (waitpid(target_.process, nullptr, WNOHANG) == target_.process) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace score_flood
