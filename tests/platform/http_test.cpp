/*
 * Checks how requests without a host fail and which links are opened.
 */
#include "platform/http.h"

#include "platform/system.h"
#include "support/fixtures.h"

using namespace platform;
using Links = PlatformTest;

TEST_F(Links, ARequestWithoutAHostFailsButNeverInsideTheCall) {
    for (const char* url : {"", "/scores.php", "http:///scores.php", "file:///etc/passwd"}) {
        const http::Request request = http::get(url);
        // The failure may only show after a frame, so a caller never finds its request already
        // done.
        EXPECT_FALSE(request.done());
        game.frame();
        EXPECT_TRUE(request.done() && !request.response().ok()) << url;
    }
}

TEST_F(Links, OnlyKnownSchemesAreOpened) {
    EXPECT_FALSE(openUrl("file:///etc/passwd"));
    EXPECT_TRUE(openUrl("mailto:?subject=" + http::formEncode("Größe & mehr")));
    // Refused links leave no entry here.
    EXPECT_EQ(openedUrls(), std::vector<std::string>{"mailto:?subject=Gr%C3%B6%C3%9Fe+%26+mehr"});
}
