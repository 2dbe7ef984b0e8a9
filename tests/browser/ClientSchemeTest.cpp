/*
 * Checks that an address counts as a hand-off address only when its scheme is "client", in any
 * letter case.
 */
#include "app/ClientScheme.h"

#include <gtest/gtest.h>

TEST(ClientScheme, RecognisesTheSchemeInAnyCaseAndNothingElse)
{
    // "CLIENT:" shows that the scheme alone is enough. The false cases put it later in the
    // address, lengthen it or put a letter before it.
    const struct {
        const char16_t* address;
        bool client;
    } cases[] = {
        { u"client://loadgame|http://host/game.html?a=1&windowsize=max", true },
        { u"Client://loadgame|x", true },
        { u"CLIENT:", true },
        { u"CLIENT:x", true },
        { u"xclient://loadgame|y", false },
        { u"clients://loadgame|y", false },
        { u"http://host/client://loadgame|y", false },
        { u"about:blank", false },
        { u"", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsClientSchemeAddress(QString::fromUtf16(c.address)), c.client) << QString::fromUtf16(c.address).toStdString();
}
