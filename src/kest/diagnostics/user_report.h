#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Kest {

struct UserReportAttachment {
    std::string Name;
    std::string FileName;
    std::string ContentType;
    std::vector<uint8_t> Data;
};

struct UserReportScreenshot {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Png;
};

/// A problem report as it is uploaded.
struct UserReport {
    using NamedValues = std::vector<std::pair<std::string, std::string>>;

    std::string ProjectIdentifier;
    std::string Summary;
    bool IsSilent = true;  ///< Made without the player.
    NamedValues DeviceMetadata;
    NamedValues Dimensions;  ///< What the service groups reports by.
    NamedValues Fields;
    std::vector<std::string> Events;
    std::vector<double> Measures;  ///< Mean milliseconds a frame, the oldest first.
    std::vector<UserReportScreenshot> Screenshots;
    std::vector<UserReportAttachment> Attachments;

    /// Pictures and attachments are written in base 64.
    std::string ToJson() const;
};

/// What the player wrote, as an attachment of its own.
struct UserReportData {
    std::string UserId;
    std::string Email;
    std::string Message;
    std::map<std::string, std::string> Properties;

    UserReportAttachment ToUserReportAttachment() const;
};

}  // namespace Kest
