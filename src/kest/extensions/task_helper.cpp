/*
 * Runs cancellable work in turns: a `Source` holds the current one, and refreshing it cancels that
 * before a new token is handed out.
 */
#include "kest/extensions/task_helper.h"

#include "engine/core/log.h"

namespace Kest {

// `_link` must be initialised last: if `parent` is already stopped, its callback runs at once and
// uses the other members.
CancellationSource::CancellationSource(const std::stop_token& parent, std::string message)
    : _message(std::move(message)), _link(parent, Canceller{this}) {}

void CancellationSource::Cancel() {
    // `request_stop` is true only for the first request, so the message is logged once.
    if (_source.request_stop() && !_message.empty()) {
        Engine::Log::Info("{}", _message);
    }
}

void TaskHelper::Kill(Source& source) {
    if (const Source killed = std::move(source)) {
        killed->Cancel();
    }
}

std::stop_token TaskHelper::RefreshToken(Source& source, std::string message) {
    return RefreshTokenAndLink(source, {}, std::move(message));
}

std::stop_token TaskHelper::RefreshTokenAndLink(Source& source, const std::stop_token& parent, std::string message) {
    Kill(source);
    source = std::make_unique<CancellationSource>(parent, std::move(message));
    return source->Token();
}

}  // namespace Kest
