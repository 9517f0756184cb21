#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tobbin {

/// A web server on the loopback interface, for as long as it exists. It answers 404 until told otherwise.
class TestServer {
public:
    using Fields = std::map<std::string, std::string>;

    struct Request {
        std::string method;
        std::string path;
        std::string target; ///< The path with its query, as sent.
        std::string body;
        Fields parameters; ///< Of the query and of a posted form, decoded.
        Fields headers;
    };

    struct Reply {
        std::string body;
        int status = 200;
        Fields headers;
        float delaySeconds = 0;
        bool cutShort = false; ///< Hangs up halfway through the body.
    };

    TestServer();
    ~TestServer();

    /// "http://127.0.0.1:port" followed by the path.
    std::string Url(const std::string& path = {}) const;

    /// Answers every method at that path. A handler runs on the server's own thread.
    void On(const std::string& path, Reply reply);
    void Handle(const std::string& path, std::function<Reply(const Request&)> handler);

    /// Those received so far, in order.
    std::vector<Request> Requests() const;

    /// Runs platform frames, or whatever `step` does, in real time until the condition holds; false after 20 s.
    /// Stepping game time alone would outrun the network.
    static bool Await(const std::function<bool()>& condition, const std::function<void()>& step = {});

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace tobbin
