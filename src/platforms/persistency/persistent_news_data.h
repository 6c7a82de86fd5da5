/*
 * Holds what is remembered about news, as plain data that can be compared and printed.
 */
#pragma once

#include <string>
#include <vector>

namespace Platforms {

/// A message that the player has dismissed.
struct NewsData {
    bool IsPromo = false;
    std::string Domain;
    int Id = 0;

    // Compares every member, so a field added here also becomes part of what makes two messages
    // the same.
    bool operator==(const NewsData&) const = default;
};

struct PersistentNewsData {
    bool IsFirstAppStart = false;
    std::vector<NewsData> AcknowledgedNews;

    void AcknowledgeNews(const std::string& domain, int id, bool isPromo);
    bool IsNewsAcknowledged(const std::string& domain, int id, bool isPromo) const;
    void ClearAcknowledgedNews();
    std::string ToString() const;
};

}  // namespace Platforms
