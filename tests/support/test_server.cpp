/*
 * Runs an httplib server beside the test and answers each request from a table of handlers keyed
 * by path. The test fills that table and reads the recorded requests while the server's threads
 * look up handlers and add to the record, so both sides go through one mutex. The constructor
 * returns only when the server is running, and the destructor wakes delayed replies before it
 * stops the server and joins its thread.
 */
#include "support/test_server.h"

#include "platform/platform.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tobbin {

using namespace std::chrono_literals;

struct TestServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;

    Reply Answer(const Request& request) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        const auto found = handlers.find(request.path);
        // The handler runs with the mutex held, so it must not call On, Handle or Requests, which
        // lock the same mutex.
        Reply reply = found == handlers.end() ? Reply{.status = 404} : found->second(request);
        // The wait releases the mutex, so a slow reply holds up neither other requests nor the
        // test, and the destructor can end it early.
        stopping.wait_for(lock, std::chrono::duration<float>(reply.delaySeconds), [this] { return isStopping; });
        return reply;
    }

    void Serve(const httplib::Request& in, httplib::Response& out) {
        const Reply reply = Answer({in.method,
                                    in.path,
                                    in.target,
                                    in.body,
                                    {in.params.begin(), in.params.end()},
                                    {in.headers.begin(), in.headers.end()}});
        out.status = reply.status;
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
        if (!reply.cutShort) return out.set_content(reply.body, "application/octet-stream");
        out.set_content_provider(reply.body.size(), "application/octet-stream",
                                 [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                     // The full size is announced but half is sent: of 10 bytes, 5
                                     // go out, and returning false makes httplib drop the
                                     // connection.
                                     sink.write(body.data(), body.size() / 2);
                                     return false;
                                 });
    }
};

TestServer::TestServer() : m_state(std::make_unique<State>()) {
    setenv("no_proxy", "127.0.0.1", 1);
    State& state = *m_state;
    const auto serve = [&state](const httplib::Request& in, httplib::Response& out) { state.Serve(in, out); };
    state.server.Get(".*", serve).Post(".*", serve).Put(".*", serve).set_keep_alive_max_count(1);
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("The test server found no port");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::sleep_for(1ms);
}

TestServer::~TestServer() {
    {
        // Set under the mutex, so that no waiting reply can check the flag and then miss the
        // wake-up.
        const std::scoped_lock lock(m_state->mutex);
        m_state->isStopping = true;
    }
    m_state->stopping.notify_all();
    m_state->server.stop();
    m_state->thread.join();
}

std::string TestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_state->port) + path;
}

void TestServer::On(const std::string& path, Reply reply) {
    Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void TestServer::Handle(const std::string& path, std::function<Reply(const Request&)> handler) {
    const std::scoped_lock lock(m_state->mutex);
    m_state->handlers[path] = std::move(handler);
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}

bool TestServer::Await(const std::function<bool()>& condition, const std::function<void()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The condition is tested first, so one that already holds returns true without a step.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step ? step() : Platform::BeginFrame(0);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace tobbin
