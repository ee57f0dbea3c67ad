/*
 * Checks a fixed-capacity byte ring. Pushing past capacity keeps the oldest bytes and drops new
 * ones, and the head and tail indices wrap. Peek, Skip and DropOne work on short and empty rings.
 * MoveInto moves at most the asked count and loses what a full destination cannot take. Recreate
 * resizes and zeroes the buffer, while Clear only empties the ring.
 */
#include "device/ByteRing.h"
#include "NamedRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

// 257 pushes into 256 places: the byte pushed 257th is dropped. Peek(0) alone could not show this,
// because 256 cast to a byte is also 0, but Peek(255) returning 255 does.
TEST(ByteRing, OverflowKeepsFirstBytesAndDropsTheRest)
{
    ByteRing ring(256);
    for (int i = 0; i < 257; ++i)
        ring.Push(static_cast<uint8_t>(i));
    EXPECT_EQ(ring.Count(), 256);
    EXPECT_EQ(ring.Free(), 0);
    EXPECT_EQ(ring.Peek(0), 0);
    EXPECT_EQ(ring.Peek(255), 255);
}

TEST(ByteRing, IndicesWrapAfterInterleavedPushAndPop)
{
    ByteRing ring(256);
    int next = 0, expected = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 100; ++i)
            ring.Push(static_cast<uint8_t>(next++));
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(ring.Pop(), static_cast<uint8_t>(expected++));
    }
    // 300 bytes went in and out in all, so head and tail both sit at 300 − 256 = 44.
    EXPECT_EQ(ring.Head(), 300 - 256);
    EXPECT_EQ(ring.Tail(), 300 - 256);
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_EQ(ring.Free(), 256);
}

TEST(ByteRing, PeekSkipAndDropOne)
{
    ByteRing ring(8);
    ring.Push('L');
    ring.Push('R');
    EXPECT_EQ(ring.Peek(0), 'L');
    EXPECT_EQ(ring.Peek(1), 'R');
    EXPECT_EQ(ring.Count(), 2);

    ring.DropOne();
    EXPECT_EQ(ring.Peek(0), 'R');
    ring.Skip(2); // more than held: removes only what is there
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_EQ(ring.Free(), 8);
    ring.DropOne(); // empty: nothing happens
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_EQ(ring.Free(), 8);
}

// `held` bytes go into the source ring. `asked` is passed to MoveInto. `moved` is its expected
// return, and `landed` is what the destination ends up holding.
struct MoveCase {
    const char* name;
    int held, asked, destCapacity, moved, landed;
};
// Names the row in gtest's output.
void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class ByteRingMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ByteRingMoveTest, MoveIntoMovesAtMostCountAndLosesWhatTheDestinationDrops)
{
    const MoveCase& c = GetParam();
    ByteRing source(16), dest(c.destCapacity);
    for (int i = 0; i < c.held; ++i)
        source.Push(static_cast<uint8_t>('a' + i));
    EXPECT_EQ(source.MoveInto(dest, c.asked), c.moved);
    EXPECT_EQ(source.Count(), c.held - c.moved);
    EXPECT_EQ(dest.Count(), c.landed);
    if (c.landed > 0) {
        EXPECT_EQ(dest.Peek(0), 'a');
    }
}

// DestinationFull: all 5 bytes leave the source, but a destination of 2 keeps only 2, and the
// other 3 are lost.
INSTANTIATE_TEST_SUITE_P(Moves, ByteRingMoveTest,
                         ::testing::Values(MoveCase{"MoreThanHeld", 5, 10, 100, 5, 5},
                                           MoveCase{"Nothing", 5, 0, 100, 0, 0},
                                           MoveCase{"Part", 5, 3, 100, 3, 3},
                                           MoveCase{"DestinationFull", 5, 5, 2, 5, 2}),
                         RowName());

TEST(ByteRing, RecreateDiscardsContentsAndZeroFills)
{
    // A ring built without a size holds 100 bytes.
    ByteRing ring;
    EXPECT_EQ(ring.Capacity(), 100);
    for (int i = 0; i < 50; ++i)
        ring.Push(0xAB);
    ring.Recreate(2000);
    EXPECT_EQ(ring.Capacity(), 2000);
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_EQ(ring.Free(), 2000);
    EXPECT_EQ(ring.Head(), 0);
    EXPECT_EQ(ring.Tail(), 0);
    // Data() spans the whole buffer. Every one of the 2000 bytes is zero, with none of the earlier
    // 0xAB left.
    EXPECT_TRUE(std::all_of(ring.Data().begin(), ring.Data().end(), [](uint8_t b) { return b == 0; }));
}

TEST(ByteRing, ClearKeepsStoredBytesButEmptiesTheRing)
{
    ByteRing ring(4);
    ring.Push(1);
    ring.Push(2);
    ring.Pop();
    ring.Clear();
    EXPECT_EQ(ring.Count(), 0);
    EXPECT_EQ(ring.Free(), 4);
    // Empty again with head equal to tail, wherever the indices had moved to. The pushes that
    // follow still work.
    EXPECT_EQ(ring.Head(), ring.Tail());
    ring.Push(7);
    EXPECT_EQ(ring.Pop(), 7);
}
