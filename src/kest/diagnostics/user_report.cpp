#include "kest/diagnostics/user_report.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace Kest {
namespace {

using Json = nlohmann::ordered_json;

std::string ToBase64(const std::vector<uint8_t>& bytes) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t start = 0; start < bytes.size(); start += 3) {
        uint32_t group = 0;
        for (size_t i = start; i < start + 3; ++i) {
            group = group << 8 | (i < bytes.size() ? bytes[i] : 0);
        }
        for (size_t digit = 0; digit < 4; ++digit) {
            text += start + digit <= bytes.size() ? kDigits[group >> (18 - 6 * digit) & 0x3F] : '=';
        }
    }
    return text;
}

Json ToArray(const UserReport::NamedValues& values) {
    Json array = Json::array();
    for (const auto& [name, value] : values) {
        array.push_back({{"Name", name}, {"Value", value}});
    }
    return array;
}

std::string ToText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string UserReport::ToJson() const {
    Json json{{"ProjectIdentifier", ProjectIdentifier},
              {"Summary", Summary},
              {"IsSilent", IsSilent},
              {"DeviceMetadata", ToArray(DeviceMetadata)},
              {"Dimensions", ToArray(Dimensions)},
              {"Fields", ToArray(Fields)},
              {"Events", Events},
              {"Measures", Measures},
              {"Screenshots", Json::array()},
              {"Attachments", Json::array()}};
    for (const UserReportScreenshot& screenshot : Screenshots) {
        json["Screenshots"].push_back(
            {{"Width", screenshot.Width}, {"Height", screenshot.Height}, {"DataBase64", ToBase64(screenshot.Png)}});
    }
    for (const UserReportAttachment& attachment : Attachments) {
        json["Attachments"].push_back({{"Name", attachment.Name},
                                       {"FileName", attachment.FileName},
                                       {"ContentType", attachment.ContentType},
                                       {"DataBase64", ToBase64(attachment.Data)}});
    }
    return ToText(json);
}

UserReportAttachment UserReportData::ToUserReportAttachment() const {
    const Json json{{"UserId", UserId}, {"Email", Email}, {"Message", Message}, {"Properties", Properties}};
    return {"UserReportData", "UserReportData.json", "application/json", Engine::ToBytes(ToText(json))};
}

}  // namespace Kest
