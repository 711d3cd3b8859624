#include "platform/net/loopback_http_server.hpp"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace platform::net {
namespace {

bool SendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // The flag turns a client that has hung up into an error return; otherwise SIGPIPE could end
    // the test process.
    ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The path of the request line (without its query), once the whole request head has arrived.
std::string ReadRequestPath(int fd) {
  std::string head;
  char buffer[4096];
  // The head may arrive in pieces, so reading goes on until the blank line, or until the size cap
  // stops an endless one.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return {};
    head.append(buffer, static_cast<std::size_t>(n));
  }
  // The target lies between the first two spaces: "GET /info?x=1 HTTP/1.1" yields "/info".
  auto start = head.find(' ');
  auto end = head.find(' ', start + 1);
  if (start == std::string::npos || end == std::string::npos) return {};
  std::string target = head.substr(start + 1, end - start - 1);
  return target.substr(0, target.find('?'));
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname reads back for Url.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) ||
      ::listen(listener_, 16) ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length)) {
    if (listener_ >= 0) ::close(listener_);
    throw std::runtime_error("Cannot listen on the loopback interface");
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { Accept(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Wakes handlers blocked on their sockets. Accept tests the flag under the same lock, so no
    // connection joins the list after this.
    for (int fd : connections_) ::shutdown(fd, SHUT_RDWR);
  }
  stopped_.notify_all();
  ::shutdown(listener_, SHUT_RDWR);
  // Joined before the handlers because this thread is the one that adds to handlers_.
  acceptor_.join();
  ::close(listener_);
  for (auto& handler : handlers_) handler.join();
}

void LoopbackHttpServer::Serve(const std::string& path, Route route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

int LoopbackHttpServer::Requests(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = requests_.find(path);
  return it == requests_.end() ? 0 : it->second;
}

void LoopbackHttpServer::Accept() {
  while (true) {
    int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    std::lock_guard lock(mutex_);
    if (fd < 0 || stopping_) {
      if (fd >= 0) ::close(fd);
      return;
    }
    connections_.push_back(fd);
    handlers_.emplace_back([this, fd] { Answer(fd); });
  }
}

void LoopbackHttpServer::Answer(int fd) {
  std::string path = ReadRequestPath(fd);
  Route route{"not found", 404, Mode::Full};
  {
    std::lock_guard lock(mutex_);
    ++requests_[path];
    // Copied, so the body can be sent without the lock while Serve replaces the route.
    if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
  }
  // The length is that of the full body in every mode, which is what makes a halved body look cut
  // off to the client.
  std::string head =
      fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n{}Connection: close\r\n\r\n",
                  route.Status, route.Body.size(), route.ExtraHeaders);
  if (SendAll(fd, head)) {
    switch (route.Send) {
      case Mode::Full:
        SendAll(fd, route.Body);
        break;
      case Mode::CutMidway:
        SendAll(fd, std::string_view(route.Body).substr(0, route.Body.size() / 2));
        break;
      case Mode::Hang: {
        std::unique_lock lock(mutex_);
        stopped_.wait(lock, [this] { return stopping_; });
        break;
      }
    }
  }
  // Closing and removing under one lock keeps the destructor from shutting down a descriptor
  // number that has since been reused.
  std::lock_guard lock(mutex_);
  ::shutdown(fd, SHUT_RDWR);
  ::close(fd);
  std::erase(connections_, fd);
}

}  // namespace platform::net
