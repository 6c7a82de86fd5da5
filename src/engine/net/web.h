#pragma once

#include <map>
#include <memory>
#include <string>

namespace Engine {

struct WebRequest {
    std::string Url;
    std::string Method = "GET";
    std::map<std::string, std::string> Headers;
    std::string Body;
    float TimeoutSeconds = 15.0f;                   ///< For the whole exchange, on the wall clock.
    size_t MaxResponseBytes = size_t{1024} * 1024;  ///< A longer answer fails the request.
};

enum class EWebResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

struct WebResponse {
    EWebResult Result = EWebResult::InProgress;
    int Status = 0;  ///< The HTTP status, or 0 without an answer. Any but 2xx is a `ProtocolError`.
    std::string Body;
    std::string Error;

    bool IsDone() const { return Result != EWebResult::InProgress; }
    bool Succeeded() const { return Result == EWebResult::Success; }
    const char* ResultName() const;
};

/// Web requests over http and https that never block the frame.
class Web {
public:
    /// The response is filled in at the start of a later frame. The request goes on even if nobody keeps it.
    static std::shared_ptr<const WebResponse> Send(const WebRequest& request);
    static bool IsIdle();

    /// Moves all requests along. The frame loop calls this.
    static void Update();
    /// Abandons all requests.
    static void Reset();
};

}  // namespace Engine
