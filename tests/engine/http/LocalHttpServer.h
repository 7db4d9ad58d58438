#pragma once
// A tiny HTTP server on 127.0.0.1 for the client tests. It serves one connection
// at a time on its own thread; the handler maps a request path to the raw
// response, or to nothing to leave the connection open and silent.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vellura::test {

class LocalHttpServer {
 public:
  using Handler = std::function<std::optional<std::string>(const std::string& path)>;

  explicit LocalHttpServer(Handler handler);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  int port() const { return port_; }
  std::string Url(const std::string& path) const;
  int connections() const { return connections_.load(); }

  // A complete answer with a status line, a length header and the body.
  static std::string Response(int status, const std::string& body, const std::string& extra_headers = "");
  // A port on 127.0.0.1 that nothing listens on (bound, then released).
  static int UnusedPort();

 private:
  void Serve();
  void Answer(int client);

  Handler handler_;
  int listener_ = -1;
  int wake_[2] = {-1, -1};
  int port_ = 0;
  std::atomic<int> connections_{0};
  std::vector<int> silent_;  // connections kept open without an answer
  std::thread thread_;
};

}  // namespace vellura::test
