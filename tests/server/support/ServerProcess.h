#pragma once

#include <sys/types.h>

#include <string>

// slots-server as a child process on a free loopback port, over the store at `database` (what
// --db takes); killed when this goes out of scope.
class ServerProcess {
public:
  explicit ServerProcess(const std::string& database);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess();

  int Port() const { return port_; }
  // Sends the signal and answers the exit status.
  int Signal(int signal);

private:
  pid_t pid_ = 0;
  int port_ = 0;
};
