#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/XConnection.h"

namespace pq {
namespace {

// The replies' bookkeeping needs no display: off X11 there is no connection.
TEST(XConnection, AReplyProvesItsRequestAndEveryEarlierOneAcrossTheWrap) {
    struct Case {
        std::vector<unsigned int> replies;
        unsigned int request;
        bool answered;
    };
    const std::vector<Case> cases = {
        {{}, 5, false},                           // nothing has answered yet
        {{10}, 9, true},                          // sent before the reply
        {{10}, 10, true},                         // the reply's own request
        {{10}, 11, false},                        // sent after it
        {{10, 12}, 11, true},                     // a later reply moves on
        {{12, 10}, 11, true},                     // an older one read late does not move back
        {{0xFFFFFFF0u, 3}, 0xFFFFFFF8u, true},    // the numbers wrapped between
        {{0xFFFFFFF0u}, 2, false},                // a request after the wrap
    };
    for (const Case& c : cases) {
        XConnection connection;
        EXPECT_EQ(connection.get(), nullptr);
        for (unsigned int reply : c.replies) connection.replied(reply);
        EXPECT_EQ(connection.answered(c.request), c.answered) << "request " << c.request;
    }
}

}  // namespace
}  // namespace pq
