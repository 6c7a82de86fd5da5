/*
 * Runs HTTP requests through libcurl's multi interface, without blocking the game. `Send` creates
 * a `Transfer`, files it under its curl handle and returns a response that the transfer goes on
 * filling. Nothing moves until `Update` is called, which has to happen again and again: it drives
 * the transfers, writes the outcome of finished ones and discards them. The response is shared, so
 * it outlives its transfer for as long as the caller holds it. The client is shared without a
 * lock, so calls belong on one thread.
 */
#include "engine/net/web.h"

#include <array>

#include <curl/curl.h>

namespace Engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kMillisecondsPerSecond = 1'000;
constexpr const char* kProtocols = "http,https";

/// One request in flight.
class Transfer {
public:
    Transfer(CURLM* multi, const WebRequest& request) : _multi(multi), _maxBytes(request.MaxResponseBytes) {
        for (const auto& [name, value] : request.Headers) {
            // Curl copies each line, so the temporary string may go. The list itself is not copied
            // and has to live as long as the handle.
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(_easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        // Redirects need their own limit, or a server could send the request on to another
        // protocol.
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Covers the whole transfer, connecting included: 10 seconds become 10000. Curl takes 0 as
        // no limit.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.TimeoutSeconds * kMillisecondsPerSecond));
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        if (request.Method != "GET") {
            curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
            // The size must be set before the body is copied. Without it, curl would measure the
            // body as a C string and stop at the first zero byte.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
        }
        curl_multi_add_handle(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up, and the headers go last
        // because the handle refers to them.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    CURL* Handle() const { return _easy; }
    std::shared_ptr<const WebResponse> Response() const { return _response; }

    // Transport errors are checked before the status, because an answer that was cut off may well
    // have arrived with status 200. Any status from 200 to 299 is a success, as 204 / 100 is 2.
    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response->Status = static_cast<int>(status);
        if (code == CURLE_WRITE_ERROR) {
            Fail(EWebResult::DataProcessingError, "The answer is longer than " + std::to_string(_maxBytes) + " bytes");
        } else if (code != CURLE_OK) {
            Fail(EWebResult::ConnectionError, curl_easy_strerror(code));
        } else if (status / 100 != 2) {
            Fail(EWebResult::ProtocolError, "HTTP " + std::to_string(status));
        } else {
            _response->Result = EWebResult::Success;
        }
    }

private:
    static size_t Receive(const char* data, size_t /*one*/, size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl abort with `CURLE_WRITE_ERROR`, which
        // `Finish` reports as too long. With a limit of 100, 80 bytes held and 30 arriving, the 30
        // are refused and the 80 stay in the body.
        if (transfer._response->Body.size() + size > transfer._maxBytes) {
            return 0;
        }
        transfer._response->Body.append(data, size);
        return size;
    }

    void Fail(EWebResult result, std::string error) {
        _response->Result = result;
        _response->Error = std::move(error);
    }

    // Borrowed from the `Client`, which must keep it alive longer than the transfer.
    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    size_t _maxBytes;
    std::shared_ptr<WebResponse> _response = std::make_shared<WebResponse>();
};

struct Client {
    /// Made by the first request: most runs of the game never send one.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> Multi{nullptr, curl_multi_cleanup};
    // Declared after `Multi` so that it is destroyed first: the destructor of a `Transfer` still
    // uses the multi handle.
    std::map<CURL*, std::unique_ptr<Transfer>> Transfers;
};

Client& TheClient() {
    static Client client;
    return client;
}

}  // namespace

const char* WebResponse::ResultName() const {
    // Indexed by the enum's value, so the names must follow the order of `EWebResult`.
    constexpr std::array kNames{"InProgress", "Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
    return kNames[static_cast<size_t>(Result)];
}

std::shared_ptr<const WebResponse> Web::Send(const WebRequest& request) {
    Client& client = TheClient();
    // Also true after `Reset`, so the next request starts a new multi handle.
    if (!client.Multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        client.Multi.reset(curl_multi_init());
    }
    auto transfer = std::make_unique<Transfer>(client.Multi.get(), request);
    // Curl names a finished transfer by this handle, which makes it the key that `Update` looks
    // up.
    CURL* handle = transfer->Handle();
    return client.Transfers.emplace(handle, std::move(transfer)).first->second->Response();
}

bool Web::IsIdle() {
    return TheClient().Transfers.empty();
}

void Web::Update() {
    // Also covers the time before the first request, when there is no multi handle to drive.
    if (IsIdle()) {
        return;
    }
    Client& client = TheClient();
    int remaining = 0;
    curl_multi_perform(client.Multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(client.Multi.get(), &remaining)) {
        const auto finished = client.Transfers.find(message->easy_handle);
        finished->second->Finish(message->data.result);
        // Must come after `Finish`, which still reads the curl handle. Erasing destroys the
        // transfer and frees that handle, and `message` may not be used afterwards.
        client.Transfers.erase(finished);
    }
}

void Web::Reset() {
    // The transfers must go before the multi handle they are attached to. Responses that had not
    // finished keep the result they had, as only `Finish` changes it.
    TheClient().Transfers.clear();
    TheClient().Multi.reset();
}

}  // namespace Engine
