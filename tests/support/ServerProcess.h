#pragma once

// slots-server as a child process on loopback, over the store at `database` (what --db takes),
// for the tests that need the real server outside their own process: killed without warning, or
// stopped and started again on the same port and store while a client keeps trying. The test
// target defines SLOTS_SERVER_EXE.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace test_support {

class ServerProcess {
public:
  // Port 0: a free port, read from the line the server prints once it listens.
  explicit ServerProcess(const std::filesystem::path& database, int port = 0) {
    int out[2];
    EXPECT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string db = database.string();
    const std::string listen = "127.0.0.1:" + std::to_string(port);
    std::vector<std::string> args = {SLOTS_SERVER_EXE, "--db", db, "--listen", listen, "--hash-concurrency", "2"};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, SLOTS_SERVER_EXE, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    // "slots-server: listening on http://127.0.0.1:PORT"
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    close(out[0]);
    const auto colon = line.rfind(':');
    port_ = colon == std::string::npos ? 0 : std::atoi(line.c_str() + colon + 1);
    EXPECT_GT(port_, 0) << line;
  }
  ~ServerProcess() {
    if (pid_ > 0) Signal(SIGKILL);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return port_; }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // Sends the signal, waits for the server to end and answers its exit status.
  int Signal(int signal) {
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return status;
  }

private:
  pid_t pid_ = 0;
  int port_ = 0;
};

}  // namespace test_support
