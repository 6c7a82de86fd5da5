#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// A web server on this machine, for the length of a test. It answers 404 to whatever it was not told about.
class LoopbackServer {
public:
    struct Request {
        std::string Method;
        std::string Target;  ///< The path and the query, as they were sent.
        std::map<std::string, std::string> Headers;
        std::string Body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40123".
    std::string Address() const;
    void Answer(const std::string& path, std::string body, int status = 200);
    /// Never answers, until `Answer` is called for the path.
    void Stall(const std::string& path);
    std::vector<Request> Requests() const;

    /// Runs frames, in step with the wall clock, until the condition holds. False after ten seconds.
    static bool Await(const std::function<bool()>& condition);

private:
    struct State;
    std::unique_ptr<State> _state;
};
