// The draw list keeps its lines' and texts' storage between frames; what it
// hands out again must carry nothing over from the frame before.
#include <gtest/gtest.h>

#include "platform/render/draw_list.h"

namespace rb {
namespace {

// Fills a draw list, clears it and fills it again, checking both what it hands out and what it
// records. addLine and addText return references into the list's own storage, to be filled in
// place, while add takes a finished item. Either way one command is appended, and its kind and
// index lead back to the item through line or text.
TEST(DrawListTest, ReusedLinesAndTextsStartEmptyWithTheDefaultLook) {
    DrawList list;
    DrawLine& line = list.addLine();
    line.points = {{1, 2}, {3, 4}, {5, 6}};
    line.width = 9;
    line.color = {1, 0, 0, 1};
    DrawText& text = list.addText();
    text.text = "a label longer than any short-string room";
    text.pixelSize = 80;
    text.align = TextAlign::Left;
    text.outline = 3;

    // The references line and text must not be used past this point, as their slots may be handed
    // out again.
    list.clear();
    const DrawLine& again = list.addLine();
    EXPECT_TRUE(again.points.empty());
    EXPECT_EQ(again.width, DrawLine{}.width);
    EXPECT_EQ(again.color, DrawLine{}.color);
    EXPECT_GE(again.points.capacity(), 3u);  // the room is kept
    const DrawText& textAgain = list.addText();
    EXPECT_TRUE(textAgain.text.empty());
    EXPECT_EQ(textAgain.pixelSize, DrawText{}.pixelSize);
    EXPECT_EQ(textAgain.align, DrawText{}.align);
    EXPECT_EQ(textAgain.outline, 0);
    // The label has 41 characters, more than a fresh string holds without allocating, so this
    // capacity can only come from reuse.
    EXPECT_GE(textAgain.text.capacity(), 40u);
}

TEST(DrawListTest, CommandsKeepTheOrderOfDrawingAcrossKinds) {
    DrawList list;
    // The second pass runs on reused storage. The pass number goes into a point's x, so a point
    // left over from pass 0 would show as 0 instead of 1.
    for (int frame = 0; frame < 2; ++frame) {
        list.clear();
        DrawQuad q;
        q.picture = 7;
        list.add(q);
        DrawLine l;
        l.points = {{0, 0}, {float(frame), 1}};
        list.add(l);
        list.addText().text = "x";
        list.addLine().width = 5;
        ASSERT_EQ(list.commands().size(), 4u);
        EXPECT_EQ(list.commands()[0].kind, DrawCommand::Kind::Quad);
        EXPECT_EQ(list.commands()[1].kind, DrawCommand::Kind::Line);
        EXPECT_EQ(list.commands()[2].kind, DrawCommand::Kind::Text);
        EXPECT_EQ(list.commands()[3].kind, DrawCommand::Kind::Line);
        EXPECT_EQ(list.line(list.commands()[1].index).points.size(), 2u);
        EXPECT_EQ(list.line(list.commands()[1].index).points[1].x, float(frame));
        EXPECT_TRUE(list.line(list.commands()[3].index).points.empty());
        EXPECT_EQ(list.line(list.commands()[3].index).width, 5);
        EXPECT_EQ(list.text(list.commands()[2].index).text, "x");
    }
}

}  // namespace
}  // namespace rb
