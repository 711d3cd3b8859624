#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::net {

// A small HTTP/1.1 server on 127.0.0.1 with a port of its own, for tests: it answers GET requests
// from a table of fixed routes, one thread per connection. Stopped and joined on destruction.
class LoopbackHttpServer {
 public:
  enum class Mode {
    Full,       // the whole body
    CutMidway,  // announces the whole body, sends half of it and closes the connection
    Hang,       // announces the body and sends nothing until the server stops
  };
  struct Route {
    std::string Body;
    int Status = 200;
    Mode Send = Mode::Full;
    std::string ExtraHeaders = "";  // whole lines, each ending in "\r\n"
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  void Serve(const std::string& path, Route route);
  std::uint16_t Port() const { return port_; }
  // "http://127.0.0.1:<port><path>"
  std::string Url(const std::string& path) const;
  // Requests received so far, by path.
  int Requests(const std::string& path) const;

 private:
  void Accept();
  void Answer(int connection);

  int listener_ = -1;
  std::uint16_t port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<std::string, Route> routes_;
  std::map<std::string, int> requests_;
  std::vector<int> connections_;
  std::vector<std::thread> handlers_;
  std::thread acceptor_;
};

}  // namespace platform::net
