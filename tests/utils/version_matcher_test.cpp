/*
 * Checks which version texts VersionMatcher accepts against a reference of three parts, and how it
 * reports a bad one. A part that is not a usable number makes the constructor throw, whereas a
 * wrong number of parts is only printed and yields a matcher that accepts nothing.
 */
#include "utils/version_matcher.h"

#include <gmock/gmock.h>

namespace Utils {
namespace {

TEST(VersionMatcherTest, EachPartIsTheNumberInPlainDecimalOrAStar) {
    // The reference is read as numbers, which drops the zero, blank and plus sign. The version is
    // held against their plain digits, so "01.2.3" fails.
    const VersionMatcher matcher("01. +2.3");
    for (const char* version : {"1.2.3", "*.2.3", "1.*.*", "*.*.*"}) {
        EXPECT_TRUE(matcher.Matches(version)) << version;
    }
    for (const char* version : {"1.2.4", "1.2", "1.2.3.4", "01.2.3", "1.2.30", "1.2.*x", ""}) {
        EXPECT_FALSE(matcher.Matches(version)) << version;
    }
}

TEST(VersionMatcherTest, NamesWhatIsWrongWithAReference) {
    // 2147483648 is one more than a 32-bit int can hold.
    for (const auto& [reference, complaint] : {std::pair{"1.*", "wildcards"},
                                               {"x.y.3", "Major version"},
                                               {"1.2b.3", "Minor version"},
                                               {"1.2.2147483648", "Build number"}}) {
        EXPECT_THAT([&] { return VersionMatcher(reference); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(complaint)));
    }
}

TEST(VersionMatcherTest, AReferenceWithoutThreePartsIsOnlyComplainedAboutAndMatchesNothing) {
    for (const char* reference : {"1.2", "1.2.3.4", ""}) {
        // Capturing has to begin before the constructor runs, since that is what prints.
        testing::internal::CaptureStdout();
        const VersionMatcher matcher(reference);
        EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::StartsWith("Invalid version string."))
            << reference;
        for (const char* version : {"1.2", "1.2.3.4", "*.*.*", ""}) {
            EXPECT_FALSE(matcher.Matches(version)) << reference << " " << version;
        }
    }
}

}  // namespace
}  // namespace Utils
