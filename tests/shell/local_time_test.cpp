/*
 * Checks that local time text survives a round trip with its milliseconds dropped, and that the
 * reader turns down text of another shape or with impossible values.
 */
#include "shell/util/local_time.h"

#include <gtest/gtest.h>

namespace funfair {
namespace {

TEST(LocalTimeText, ReadsBackWhatItWritesToTheSecond) {
    // The last value lies 59.999 seconds into its minute and reads back as 1'772'452'859'000.
    for (const std::int64_t millis : {0LL, 1'772'452'800'000LL, 1'772'452'859'999LL}) {
        const std::optional<std::int64_t> read = parseLocalTime(localTimeText(millis));
        ASSERT_TRUE(read) << localTimeText(millis);
        EXPECT_EQ(*read, millis / 1000 * 1000);
    }
}

TEST(LocalTimeText, RefusesWhatItWouldNeverWrite) {
    for (const char* text : {"", "soon", "13/01/2026 10:00:00", "02/30/2026 10:00:00", "03/02/2026 10:61:00",
                             "3/2/2026 10:00:00", "03/02/2026 10:00"}) {
        EXPECT_FALSE(parseLocalTime(text)) << text;
    }
}

}  // namespace
}  // namespace funfair
