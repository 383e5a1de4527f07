// SPDX-License-Identifier: MIT
#include "GlyphArt.h"
#include "GlyphHistory.h"

#include <gtest/gtest.h>

#include <random>

using tessorin::GlyphHistory;
using tessorin::GlyphModel;

namespace {

// Drives GlyphHistory as an editor would: Begin with the glyph before a change, Commit with the
// glyph after it, then Undo and Redo with the glyph as it stands. Undo and Redo return the glyph
// to go to and do not touch the caller's, so a test must assign the result before going on. Step
// does one whole change, and Steps counts the way back on copies so that the history under test
// stays where it is.
GlyphModel Painted(GlyphModel glyph, int x, int y)
{
    glyph.SetBit(x, y, true);
    return glyph;
}

void Step(GlyphHistory& history, GlyphModel& glyph, const GlyphModel& after)
{
    // A failed assertion returns from this function only; the calling test goes on.
    ASSERT_TRUE(history.Begin(glyph));
    glyph = after;
    history.Commit(glyph);
}

// How many steps back there are from `glyph`, undone on a copy.
std::size_t Steps(GlyphHistory history, GlyphModel glyph)
{
    std::size_t steps = 0;
    // Undo returns an empty optional at the start, which ends the loop. Each turn hands in the
    // glyph the last one gave.
    for (; const auto back = history.Undo(glyph); ++steps)
        glyph = *back;
    return steps;
}

} // namespace

TEST(GlyphHistoryTest, UndoAndRedoWalkTheSteps)
{
    const GlyphModel start = Sample();
    GlyphModel a = start;
    a.Invert();
    GlyphModel b = a;
    b.SetColourIndex(37);  // a colour alone is a step

    GlyphModel glyph = start;
    GlyphHistory history(glyph);
    EXPECT_FALSE(history.Undo(glyph));
    Step(history, glyph, a);
    Step(history, glyph, b);
    EXPECT_EQ(Steps(history, glyph), 2u);

    // The glyph passed in is the current one, here written out by name instead of being assigned
    // back.
    EXPECT_EQ(history.Undo(b), a);
    EXPECT_EQ(history.Undo(a), start);
    EXPECT_FALSE(history.Undo(start));
    EXPECT_EQ(history.Redo(start), a);
    EXPECT_EQ(history.Redo(a), b);
    EXPECT_FALSE(history.Redo(b));
}

TEST(GlyphHistoryTest, AStepThatChangesNothingIsNoStep)
{
    GlyphModel glyph;
    GlyphHistory history(glyph);
    // Begin succeeds, but the glyph at Commit equals the one at Begin, so nothing is recorded.
    Step(history, glyph, GlyphModel{});
    EXPECT_EQ(Steps(history, glyph), 0u);
    EXPECT_FALSE(history.CanUndo());
}

// A stroke opens once and commits once, whatever happens in between; a
// nested Begin (a paste that moves the sliders) neither opens nor closes.
TEST(GlyphHistoryTest, AStrokeIsOneStep)
{
    GlyphModel glyph;
    GlyphHistory history(glyph);
    ASSERT_TRUE(history.Begin(glyph));
    for (int x = 0; x < 18; ++x) {
        // False means a stroke is already open. The glyph kept for undo stays the one from the
        // first Begin, which is why a single undo below gives the empty glyph.
        EXPECT_FALSE(history.Begin(glyph));
        glyph.SetBit(x, 3, true);
        glyph.SetColourIndex(x);
    }
    history.Commit(glyph);
    history.Commit(glyph);  // a second close has nothing open
    EXPECT_EQ(Steps(history, glyph), 1u);
    EXPECT_EQ(history.Undo(glyph), GlyphModel{});
}

TEST(GlyphHistoryTest, UndoClosesAStrokeStillOpen)
{
    GlyphModel glyph;
    GlyphHistory history(glyph);
    ASSERT_TRUE(history.Begin(glyph));
    glyph.Fill();
    // The open stroke is first recorded as a step and then undone, so the fill can be redone.
    EXPECT_EQ(history.Undo(glyph), GlyphModel{});
    EXPECT_TRUE(history.Begin(glyph)) << "the stroke was closed";
    // A new stroke has been opened by now, and the redo step is still there: Begin alone does not
    // drop it.
    EXPECT_TRUE(history.CanRedo());
}

TEST(GlyphHistoryTest, ANewStepAfterUndoDropsTheRedoSteps)
{
    GlyphModel glyph;
    GlyphHistory history(glyph);
    Step(history, glyph, Painted(glyph, 1, 1));
    Step(history, glyph, Painted(glyph, 2, 2));
    // This leaves the glyph with pixel 1, 1 set and one step to redo. The next Step branches off
    // here, so the step that set 2, 2 is lost and undo leads back to 1, 1.
    glyph = *history.Undo(glyph);
    Step(history, glyph, Painted(glyph, 5, 5));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(Steps(history, glyph), 2u);
    EXPECT_EQ(history.Undo(glyph), Painted(GlyphModel{}, 1, 1));
}

TEST(GlyphHistoryTest, TheOldestStepsGoPastTheBound)
{
    GlyphModel glyph;
    GlyphHistory history(glyph);
    for (std::size_t i = 0; i < GlyphHistory::Limit + 5; ++i) {
        GlyphModel next = glyph;
        // Each turn toggles one pixel, moving along the rows, so every step is a real change
        // whatever the colour does.
        next.SetBit(static_cast<int>(i % 18), static_cast<int>(i / 18 % 18), !glyph.Pixel(i % 18, i / 18 % 18));
        next.SetColourIndex(static_cast<int>(i));
        Step(history, glyph, next);
    }
    EXPECT_EQ(Steps(history, glyph), GlyphHistory::Limit);
    std::size_t undone = 0;
    // This repeats the count on the history itself, since Steps worked on a copy. It ends at the
    // glyph as it was after the fifth step.
    while (const auto back = history.Undo(glyph)) {
        glyph = *back;
        ++undone;
    }
    EXPECT_EQ(undone, GlyphHistory::Limit);
    EXPECT_NE(glyph, GlyphModel{});  // the first five steps are gone
}

// Every pixel and every colour comes back as it went in.
TEST(GlyphHistoryTest, GlyphsComeBackExactly)
{
    std::mt19937 random(7);
    GlyphModel glyph;
    GlyphHistory history(glyph);
    // The starting glyph is included, so 64 steps give 65 glyphs. The history must hold at least
    // 64 steps, or an Undo below would return nothing.
    std::vector<GlyphModel> seen{glyph};
    for (int colour = 0; colour < 64; ++colour) {
        GlyphModel next;
        for (int y = 0; y < 18; ++y)
            next.SetRow(y, random());
        next.SetColourIndex(colour);
        Step(history, glyph, next);
        seen.push_back(next);
    }
    // The last glyph seen is the current one, so the walk back starts one before it.
    for (auto it = seen.rbegin() + 1; it != seen.rend(); ++it) {
        glyph = *history.Undo(glyph);
        EXPECT_EQ(ArtOf(glyph), ArtOf(*it));
        EXPECT_EQ(glyph, *it);
    }
}
