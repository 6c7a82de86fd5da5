/*
 * Fills in request objects for JSON calls without sending them. Post builds on Get, so a change to
 * the headers there reaches both kinds; it then sets its own method, content type and body.
 */
#include "utils/web_request_helper.h"

namespace Utils {
namespace {

constexpr const char* kJsonType = "application/json";

}  // namespace

Engine::WebRequest WebRequestHelper::Get(std::string address) {
    Engine::WebRequest request;
    request.Url = std::move(address);
    request.Headers["Accept"] = kJsonType;
    return request;
}

Engine::WebRequest WebRequestHelper::Post(std::string address, std::string json) {
    Engine::WebRequest request = Get(std::move(address));
    request.Method = "POST";
    request.Headers["Content-Type"] = kJsonType;
    request.Body = std::move(json);
    return request;
}

}  // namespace Utils
