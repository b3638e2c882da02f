// What play in the line mode is made of, without a terminal: a message as
// plain lines, and a visit that is the whole program asking before it is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/play_session.h"
#include "play/message_log.h"
#include "play/play_input.h"
#include "tests/play_fixtures/play_world.h"
#include "text/wording.h"

namespace {

// Doubled marks stand for the mark itself, so "a**b" gives "a*b" and "##" gives "#". Spaces at the
// end of a line are dropped but those at its start stay, as in " after". The 300 letters stay in
// one piece because no width is applied, and an empty message still gives one empty line.
TEST(PlainLines, AMessageIsItsTextWithoutMarkupBrokenOnlyWhereTheLogBreaksForMoreThanWidth) {
    // The byte breaks a line only when it stands alone; as the second byte of a UTF-8 character,
    // C2 AA in the table, it is kept as text.
    const std::string breakByte(1, '\xaa');
    const struct {
        std::string message;
        Lines lines;
    } cases[] = {
        {"You see a #rred#w door.", {"You see a red door."}},
        {"*bold* and ~bon blue~e, 100%, a**b, ##", {"bold and on blue, 100%, a*b, #"}},
        {"`*The Old Farm*`" + breakByte + "A muddy farmyard.", {"The Old Farm", "", "A muddy farmyard."}},
        {"one" + breakByte + "two" + breakByte + breakByte + "four", {"one", "two", "", "four"}},
        {"before `centred` after", {"before", "centred", " after"}},
        {std::string(300, 'x'), {std::string(300, 'x')}},
        {"caf\xc3\xa9 \xc2\xaa trailing   ", {"caf\xc3\xa9 \xc2\xaa trailing"}},
        {"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(plainLines(c.message), c.lines) << c.message;
}

class LeavingPlay : public PlayTest {
public:
    void SetUp() override {
        PlayTest::SetUp();
        room->description = "Hall.";
        exitTo(room, "down", named<DungeonRoom>({"Cellar"}));
        session.begin(room, player);
    }

    // The session is declared before the input that refers to it, because members are built in
    // this order.
    PlaySession session{world};
    PlayInput input{session, true};
};

TEST_F(LeavingPlay, AGameWithATurnPlayedIsLeftOnlyWhenLeavingTwiceInARow) {
    using Then = PlayInput::Then;
    const Input escape{InputKind::Escape, {}};
    // Looking uses no turn, so the Escape after it has nothing to ask about.
    EXPECT_EQ(input.handle({InputKind::Line, "look"}), Then::Draw);
    EXPECT_EQ(input.handle(escape), Then::Leave) << "nothing played yet";

    PlaySession played{world};
    PlayInput asking{played, true};
    played.begin(room, player);
    asking.handle({InputKind::Line, "down"});
    // Measured after the move, so the growth by one shows that Escape adds the question and no
    // echo of itself.
    const size_t before = played.state().messageLog.size();
    EXPECT_EQ(asking.handle(escape), Then::Draw);
    EXPECT_EQ(played.state().messageLog.back(), unkeptProgressQuestion);
    EXPECT_EQ(played.state().messageLog.size(), before + 1);
    // Anything else in between asks again.
    EXPECT_EQ(asking.handle({InputKind::PageUp, {}}), Then::Draw);
    // The PageUp withdrew the first Escape, so this one counts as the first again and only the
    // next one leaves.
    EXPECT_EQ(asking.handle(escape), Then::Draw);
    EXPECT_EQ(asking.handle(escape), Then::Leave);

    PlaySession plainly{world};
    // Without the second argument the input does not ask, even though a turn has been played.
    PlayInput notAsking{plainly};
    plainly.begin(room, player);
    notAsking.handle({InputKind::Line, "down"});
    EXPECT_EQ(notAsking.handle(escape), Then::Leave) << "a visit from the menu leaves at once";
}

}  // namespace
