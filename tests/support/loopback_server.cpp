/*
 * Runs an HTTP server on its own thread, so that client code can be tested against real
 * connections. Each request is recorded, held back while its path is stalled, and then answered
 * from a table that the test fills. One mutex guards the requests, answers and stalls, which the
 * test and the server's threads share.
 */
#include "support/loopback_server.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include <httplib.h>

#include "engine/app/frame_loop.h"

using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""s;

// Held by pointer, so its address stays fixed for the handlers and the thread that use it.
struct LoopbackServer::State {
    httplib::Server Server;
    int Port = 0;
    std::thread Listener;

    std::mutex Mutex;
    std::condition_variable StallsChanged;
    std::map<std::string, std::pair<int, std::string>> Answers;
    std::set<std::string> Stalled;
    std::vector<Request> Requests;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        // Recorded before the wait, so a test can already see a request that is still stalled.
        Requests.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        // Waiting releases the mutex, so Answer and other requests can go on meanwhile.
        StallsChanged.wait(lock, [&] { return !Stalled.contains(request.path); });
        // Looked up by path without the query: an answer for "/a" also serves "/a?x=1".
        const auto answer = Answers.find(request.path);
        response.status = answer != Answers.end() ? answer->second.first : 404;
        response.body = answer != Answers.end() ? answer->second.second : "";
    }
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    const auto serve = std::bind_front(&State::Serve, _state.get());
    // One request per connection, so no idle connection keeps a server thread busy.
    _state->Server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve)).set_keep_alive_max_count(1);
    _state->Port = _state->Server.bind_to_any_port("127.0.0.1");
    _state->Listener = std::thread([this] { _state->Server.listen_after_bind(); });
    // Ensures that the destructor's stop() meets a running server, even if the test ends at once.
    while (!_state->Server.is_running()) {
        std::this_thread::sleep_for(1ms);
    }
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(_state->Mutex);
        // Stalled handlers must be let go first, or the join below would wait for them forever.
        _state->Stalled.clear();
    }
    _state->StallsChanged.notify_all();
    _state->Server.stop();
    _state->Listener.join();
}

std::string LoopbackServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(_state->Port);
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
    const std::scoped_lock lock(_state->Mutex);
    _state->Answers[path] = {status, std::move(body)};
    // The answer is stored before the stall is lifted, both under one lock, so a woken request
    // finds the new answer.
    _state->Stalled.erase(path);
    _state->StallsChanged.notify_all();
}

void LoopbackServer::Stall(const std::string& path) {
    const std::scoped_lock lock(_state->Mutex);
    _state->Stalled.insert(path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->Mutex);
    return _state->Requests;
}

bool LoopbackServer::Await(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        // A millisecond of game time for each millisecond slept keeps both clocks roughly in step
        // while real network traffic arrives.
        Engine::RunFrame(0.001);
    }
    return condition();
}
