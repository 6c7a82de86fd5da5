#pragma once

#include <memory>
#include <stop_token>
#include <string>

namespace Kest {

/// Cancels work that is under way. Its tokens stay readable after it is gone.
class CancellationSource {
public:
    CancellationSource(const std::stop_token& parent, std::string message);

    std::stop_token Token() const { return _source.get_token(); }
    void Cancel();

private:
    struct Canceller {
        CancellationSource* Child;
        void operator()() const { Child->Cancel(); }
    };

    std::stop_source _source;
    std::string _message;
    std::stop_callback<Canceller> _link;
};

struct TaskHelper {
    using Source = std::unique_ptr<CancellationSource>;

    static void Kill(Source& source);
    /// Cancels what was under way and begins anew. A `message` is logged if the new token is cancelled.
    static std::stop_token RefreshToken(Source& source, std::string message = {});
    /// The same; the new token is also cancelled with `parent`.
    static std::stop_token RefreshTokenAndLink(Source& source, const std::stop_token& parent, std::string message = {});
};

}  // namespace Kest
