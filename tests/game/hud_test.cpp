/*
 * DrawHud is drawn into a recording device, and the font reads back each drawn string with its
 * place, glyph size and colour. Every string comes as a pair: first a shadow one pixel right and
 * down in a dark colour, then the line. Draw checks each pair and keeps only the lines. The top
 * row of lives, health, fuel, score and clock comes first, then the running bonus times, then the
 * titles. Places are in a 1000-unit-wide virtual screen scaled to the back buffer; titles are
 * centred with glyph sizes that are never scaled.
 */
#include "game/hud.h"

#include <gtest/gtest.h>

#include "recorded_text.h"

using namespace kollo2;

namespace {
// The first argument fills the top byte, as the shadow check in Draw shows by passing color >> 24
// first. kYellow leaves the last byte at zero.
const PackedColor kYellow = MakeColor(255, 255, 255, 0);
const PackedColor kWhite = MakeColor(255, 255, 255, 255);

// These are the values of a level in progress. The fractions in the score and time check that both
// are cut down to whole numbers.
HudValues Playing()
{
    HudValues v;
    v.lives = 3;
    v.heroHealth = 75;
    v.fuelLeft = 12;
    v.shownScore = 1234.6f;
    v.timeLeft = 90.9f;
    v.levelNumber = 7;
    return v;
}

// The countdowns that put titles on the overlay, as far as they have run.
struct TitleCountdowns {
    // These are the seconds left on each countdown. All zero shows no title.
    float timeOver, levelTitle, levelEnd;
    bool lastLevel;
};

HudValues WithTitles(const TitleCountdowns& t)
{
    HudValues v = Playing();
    v.timeOverLeft = t.timeOver;
    v.levelTitleLeft = t.levelTitle;
    // The periods set each countdown's full length. The level-end title is 30 * period / left
    // units high, and the level title fades with left / period.
    v.levelTitlePeriod = 2.0f;
    v.levelEndLeft = t.levelEnd;
    v.levelEndPeriod = 4.0f;
    v.lastLevel = t.lastLevel;
    return v;
}

class HudTest : public testing::Test {
protected:
    // The overlay's lines as drawn, each checked to follow its shadow.
    std::vector<RecordedLine> Draw(const HudValues& values, int width = 800, int height = 600)
    {
        // A fresh device per call, so the recording holds only this draw.
        device = RecordingDevice(width, height);
        DrawHud(values, font, device, ScaleForWidth(width));
        std::vector<RecordedLine> all = RecordedLines(device, font), lines;
        // Every string must have come as a shadow and line pair.
        EXPECT_EQ(all.size() % 2, 0u);
        for (size_t i = 0; i + 1 < all.size(); i += 2) {
            const RecordedLine& shadow = all[i];
            const RecordedLine& line = all[i + 1];
            EXPECT_EQ(shadow.text, line.text);
            EXPECT_FLOAT_EQ(shadow.left, line.left + 1) << line.text;
            EXPECT_FLOAT_EQ(shadow.top, line.top + 1) << line.text;
            // The shadow keeps the line's top byte and fixes the other three at 100, 0, 100.
            EXPECT_EQ(shadow.color, MakeColor(line.color >> 24, 100, 0, 100)) << line.text;
            lines.push_back(line);
        }
        return lines;
    }
    static std::vector<std::string> Texts(const std::vector<RecordedLine>& lines)
    {
        std::vector<std::string> texts;
        for (const RecordedLine& l : lines)
            texts.push_back(l.text);
        return texts;
    }

    RecordingDevice device;
    // The tests expect each glyph's first quad to be half as wide as its height.
    BitmapFont font = HalfWidthFont(device);
};
} // namespace

TEST_F(HudTest, At800By600TheLivesStandAtPixel80By36InGlyphsOf24)
{
    std::vector<RecordedLine> lines = Draw(Playing());
    ASSERT_FALSE(lines.empty());
    const RecordedLine& lives = lines[0];
    // At 800 wide the scale is 0.8: the virtual (100, 45) with glyphs of 30 becomes (80, 36) with
    // glyphs of 24.
    EXPECT_EQ(lives.text, "3");
    EXPECT_FLOAT_EQ(lives.left, 80.0f);
    EXPECT_FLOAT_EQ(lives.top, 36.0f);
    EXPECT_FLOAT_EQ(lives.glyphHeight, 24.0f);
    EXPECT_FLOAT_EQ(lives.firstQuadWidth, 24.0f * 0.5f);
    EXPECT_EQ(lives.color, kYellow);
    // Every draw blends by source alpha.
    for (const RecordedDraw& draw : device.draws) {
        EXPECT_EQ(draw.state.Get(RenderState::SrcBlend), static_cast<uint32_t>(Blend::SrcAlpha));
        EXPECT_EQ(draw.state.Get(RenderState::DestBlend), static_cast<uint32_t>(Blend::InvSrcAlpha));
    }
}

TEST_F(HudTest, TheTopRowInVirtualUnitsScaledToTheBackBuffer)
{
    struct Line {
        std::string text;
        float x, y, glyphWidth, glyphHeight;
    };
    // 90.9 seconds left read as 90: one minute and 30 seconds; the score is
    // cut to whole points.
    const Line expected[] = {{"3", 100, 45, 30, 30},
                             {"75", 300, 45, 30, 30},
                             {"12", 465, 45, 30, 30},
                             {"00001234", 600, 45, 25, 30},
                             {"01 : 30", 850, 45, 25, 30}};
    for (int width : {640, 800, 1024}) {
        SCOPED_TRACE(width);
        // The scale is width / 1000. At 640 the score's virtual x of 600 lands at pixel 384.
        const float s = width / 1000.0f;
        // The heights are 480, 600 and 768, keeping 4:3.
        std::vector<RecordedLine> lines = Draw(Playing(), width, width * 3 / 4);
        ASSERT_EQ(lines.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(lines[i].text, expected[i].text);
            EXPECT_FLOAT_EQ(lines[i].left, expected[i].x * s) << expected[i].text;
            EXPECT_FLOAT_EQ(lines[i].top, expected[i].y * s) << expected[i].text;
            EXPECT_NEAR(lines[i].firstQuadWidth, expected[i].glyphWidth * s * 0.5f, 1e-3f) << expected[i].text;
            EXPECT_FLOAT_EQ(lines[i].glyphHeight, expected[i].glyphHeight * s) << expected[i].text;
            EXPECT_EQ(lines[i].color, kYellow) << expected[i].text;
        }
    }
}

TEST_F(HudTest, ClockAndScoreFormats)
{
    struct Case {
        float timeLeft, shownScore;
        std::string clock, score;
    };
    // The clock shows whole minutes and seconds without wrapping the minutes (600 → 10 : 00, 59.99
    // → 00 : 59). The score is cut to whole points and padded to eight digits.
    for (const Case& c : {Case{90.9f, 1234.6f, "01 : 30", "00001234"}, Case{180.0f, 0.0f, "03 : 00", "00000000"},
                          Case{59.99f, 99999.9f, "00 : 59", "00099999"}, Case{0.0f, 12345678.0f, "00 : 00", "12345678"},
                          Case{600.0f, 10.0f, "10 : 00", "00000010"}}) {
        HudValues v = Playing();
        v.timeLeft = c.timeLeft;
        v.shownScore = c.shownScore;
        std::vector<std::string> texts = Texts(Draw(v));
        ASSERT_EQ(texts.size(), 5u);
        EXPECT_EQ(texts[3], c.score) << c.shownScore;
        EXPECT_EQ(texts[4], c.clock) << c.timeLeft;
    }
}

TEST_F(HudTest, EachRunningBonusShowsItsTenthsOfSecondsDownTheRight)
{
    HudValues v = Playing();
    // The times are shown as whole tenths, cut down: 18.25 → 182, 5.0 → 50, 0.04 → 0. The lines go
    // down from virtual y 180 in steps of 70, at x 850.
    v.activeBonusTimes = {18.25f, 5.0f, 0.04f};
    std::vector<RecordedLine> lines = Draw(v);
    ASSERT_EQ(lines.size(), 8u);
    const std::string texts[] = {"182", "50", "0"};
    const float ys[] = {180, 250, 320};
    for (int i = 0; i < 3; ++i) {
        // The bonus lines follow the five lines of the top row.
        const RecordedLine& line = lines[5 + i];
        EXPECT_EQ(line.text, texts[i]);
        EXPECT_FLOAT_EQ(line.left, 850 * 0.8f);
        EXPECT_FLOAT_EQ(line.top, ys[i] * 0.8f);
        EXPECT_FLOAT_EQ(line.glyphHeight, 25 * 0.8f);
        EXPECT_NEAR(line.firstQuadWidth, 25 * 0.8f * 0.5f, 1e-3f);
        EXPECT_EQ(line.color, kYellow);
    }
}

TEST_F(HudTest, TitlesShowWhileTheirCountdownsRunCentredAndUnscaled)
{
    struct Case {
        std::string what;
        TitleCountdowns countdowns;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"none", {0, 0, 0, false}, {}},
        {"time over", {2.5f, 0, 0, false}, {"T I M E   O V E R"}},
        {"level title", {0, 1.0f, 0, false}, {"L e v e l   7"}},
        {"level complete", {0, 0, 2.0f, false}, {"Level Complete !!!"}},
        {"level end at 0.3 is over", {0, 0, 0.3f, false}, {}},
        {"last level", {0, 0, 2.0f, true}, {"Congratulations !!!!", "All levels are completed"}},
        {"in table order", {1, 1, 1, false}, {"T I M E   O V E R", "7", "L e v e l   7", "Level Complete !!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HudValues v = WithTitles(c.countdowns);
        // A 0.7 s bonus draws as "7". The expected order puts it after the time-over title and
        // before the level title.
        if (c.what == "in table order")
            v.activeBonusTimes = {0.7f};
        std::vector<std::string> texts = Texts(Draw(v));
        ASSERT_GE(texts.size(), 5u);
        // Only lines after the top row are compared.
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 5, texts.end()), c.titles);
    }
}

TEST_F(HudTest, TitleSizesPlacesAndColours)
{
    struct Case {
        std::string text;
        TitleCountdowns countdowns;
        float y, size; // virtual y; glyph size in pixels, never scaled
        PackedColor color;
    };
    // The level-end countdown at 2 of 4 s makes the title 30 * 4 / 2 = 60
    // units high, centred on the screen's 750; the level title at 1 of 2 s is
    // half faded.
    const Case cases[] = {
        {"T I M E   O V E R", {3, 0, 0, false}, 250, 75, kWhite},
        {"L e v e l   7", {0, 1.0f, 0, false}, 250, 70, MakeColor(127, 255, 255, 255)},
        {"Level Complete !!!", {0, 0, 2.0f, false}, (750 - 60) / 2.0f, 60, kWhite},
        {"Level Complete !!!", {0, 0, 4.0f, false}, (750 - 30) / 2.0f, 30, kWhite},
        {"Congratulations !!!!", {0, 0, 2.0f, true}, 250, 50, kWhite},
        {"All levels are completed", {0, 0, 2.0f, true}, 350, 50, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // At 1024 × 768 the scale is 1.024, so the virtual centre 500 lies at pixel 512 and the
        // virtual height 750 matches 768.
        std::vector<RecordedLine> lines = Draw(WithTitles(c.countdowns), 1024, 768);
        auto line = std::find_if(lines.begin(), lines.end(), [&](const RecordedLine& l) { return l.text == c.text; });
        ASSERT_NE(line, lines.end());
        // Each glyph advances half its height. An 18-character title at size 60 is 540 pixels wide
        // and starts at 512 - 270.
        const float width = c.size * 0.5f * static_cast<float>(c.text.size());
        EXPECT_FLOAT_EQ(line->left, 500 * 1.024f - width / 2);
        EXPECT_FLOAT_EQ(line->top, c.y * 1.024f);
        EXPECT_FLOAT_EQ(line->glyphHeight, c.size);
        EXPECT_EQ(line->color, c.color);
    }
}
