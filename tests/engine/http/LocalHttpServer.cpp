/*
 * Implements the test server's socket work and its thread. The constructor binds, listens and
 * learns the port before it starts Serve, which waits on the listener and a wake pipe and passes
 * accepted sockets to Answer. The destructor writes to the pipe, joins the thread and only then
 * closes the descriptors, since the thread uses them and appends to silent_ until it ends.
 */
#include "tests/engine/http/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace vellura::test {

namespace {

int BindLoopback() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("test server: no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, so test runs side by side do not collide; PortOf
  // reads back the choice.
  address.sin_port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    throw std::runtime_error("test server: cannot bind 127.0.0.1");
  }
  return fd;
}

int PortOf(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

// Reads up to the end of the request head; the tests only send GETs.
std::string ReadHead(int client) {
  std::string head;
  char buffer[1024];
  // The head may arrive in pieces, so the whole text is searched after each read. The size cap and
  // the 2 second wait keep one client from holding the only thread forever.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    pollfd p{client, POLLIN, 0};
    if (poll(&p, 1, 2000) <= 0) break;
    ssize_t n = read(client, buffer, sizeof buffer);
    if (n <= 0) break;
    head.append(buffer, static_cast<size_t>(n));
  }
  return head;
}

std::string PathOf(const std::string& head) {
  const size_t start = head.find(' ');
  if (start == std::string::npos) return {};
  const size_t end = head.find(' ', start + 1);
  // For "GET /hello HTTP/1.1" the spaces are at 3 and 10, so this takes 6 characters from index 4:
  // "/hello".
  return head.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

void WriteAll(int client, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // A client may hang up early, for example at its body limit. Without MSG_NOSIGNAL the
    // resulting SIGPIPE would by default kill the test process.
    ssize_t n = send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

LocalHttpServer::LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
  listener_ = BindLoopback();
  listen(listener_, 16);
  port_ = PortOf(listener_);
  if (pipe(wake_) != 0) throw std::runtime_error("test server: no pipe");
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  const char stop = 's';
  [[maybe_unused]] ssize_t n = write(wake_[1], &stop, 1);
  thread_.join();
  for (int fd : silent_) close(fd);
  close(listener_);
  close(wake_[0]);
  close(wake_[1]);
}

std::string LocalHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LocalHttpServer::Response(int status, const std::string& body, const std::string& extra_headers) {
  // Each extra header must bring its own line end, because the "\r\n" after them closes the head.
  return "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n" + extra_headers + "\r\n" + body;
}

int LocalHttpServer::UnusedPort() {
  int fd = BindLoopback();
  int port = PortOf(fd);
  close(fd);
  return port;
}

void LocalHttpServer::Serve() {
  for (;;) {
    pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) return;
    // Checked before accept, so a stop request wins over waiting connections.
    if (fds[1].revents != 0) return;
    int client = accept(listener_, nullptr, nullptr);
    if (client < 0) continue;
    ++connections_;
    Answer(client);
  }
}

void LocalHttpServer::Answer(int client) {
  std::optional<std::string> response = handler_(PathOf(ReadHead(client)));
  if (!response) {
    // Keeping the socket open makes the client wait; closing it would end the request at once.
    silent_.push_back(client);
    return;
  }
  WriteAll(client, *response);
  shutdown(client, SHUT_WR);
  close(client);
}

}  // namespace vellura::test
