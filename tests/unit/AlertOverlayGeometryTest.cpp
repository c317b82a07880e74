/*
 * Checks the layout of the alert overlay in exact pixels: button widths, panel bounds, the
 * wrapping of button rows and the height taken by long messages. The numbers hold for one font
 * only, so the fixture installs that font as the global default before each test and removes it
 * afterwards; without the font file the tests are skipped. Most tests build an alert, give it a
 * size and compare the bounds it reports. The last one paints the alert into an image and looks
 * for bright pixels where text may and may not be.
 */
#include <gtest/gtest.h>

#include "overlays/A6AlertOverlay.h"

namespace
{
/** Every font of the test is DejaVu Sans Bold, read from its file, so text widths do not
    depend on which fonts the machine has or prefers. */
class PinnedTypeface
{
public:
    PinnedTypeface()
    {
        const juce::File file ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        juce::MemoryBlock data;

        // If the file cannot be read, the pointer stays null, the global default is left alone and
        // isAvailable reports false.
        if (file.loadFileAsData (data))
            typeface = juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());

        if (typeface != nullptr)
        {
            juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (typeface);
            // Typefaces looked up earlier are cached, so without this a font resolved before the
            // change could still be used for measuring.
            juce::Typeface::clearTypefaceCache();
        }
    }

    // The default look and feel is shared by the whole process. Resetting it keeps the pinned font
    // from leaking into tests that run later in the same program.
    ~PinnedTypeface()
    {
        juce::LookAndFeel::getDefaultLookAndFeel().setDefaultSansSerifTypeface (nullptr);
        juce::Typeface::clearTypefaceCache();
    }

    bool isAvailable() const { return typeface != nullptr; }

private:
    juce::Typeface::Ptr typeface;
};

const juce::String wideText ("REPLACE EVERY PROGRAM IN THE BANK"); // far beyond 175 pixels

// The button callback does nothing, because these tests look at geometry and do not press buttons.
std::unique_ptr<A6AlertOverlay> makeAlert (std::vector<AlertButton> buttons, bool compact = false,
                                           const juce::String& message = "Short message.")
{
    return std::make_unique<A6AlertOverlay> ("TITLE", message, juce::Colour (0xff17457d), std::move (buttons),
                                             [] (int) {}, compact);
}
} // namespace

class AlertOverlayGeometry : public ::testing::Test
{
protected:
    // A skip in SetUp also keeps the test body from running, so no pixel value is compared under
    // another font.
    void SetUp() override
    {
        if (! typeface.isAvailable())
            GTEST_SKIP() << "DejaVu Sans Bold is not installed";
    }

    // As a fixture member it is built before SetUp and destroyed after the test body, so the
    // alerts local to a test live entirely under the pinned font.
    PinnedTypeface typeface;
};

TEST_F (AlertOverlayGeometry, ButtonWidthIsTextWidthPlus30WithinLimits)
{
    // The text width is held between 56 and 175 before 30 is added, which limits a button to 86 to
    // 205. CONFIRM measures 58 and gives 88; an empty text still gets 86.
    EXPECT_EQ (A6AlertOverlay::buttonWidthForText ("OK"), 86);
    EXPECT_EQ (A6AlertOverlay::buttonWidthForText (""), 86);
    EXPECT_EQ (A6AlertOverlay::buttonWidthForText (wideText), 205);
    EXPECT_EQ (A6AlertOverlay::buttonWidthForText ("START BANK SYNC"), 145);
    EXPECT_EQ (A6AlertOverlay::buttonWidthForText ("CONFIRM"), 88);
    EXPECT_EQ (A6AlertOverlay::buttonWidthForText ("CANCEL"), 86) << "narrower than 56: the minimum";
}

TEST_F (AlertOverlayGeometry, PanelBoundsFollowTheOverlaySize)
{
    auto alert = makeAlert ({ { "OK", 0 } });
    alert->setSize (1280, 1024);
    // The panel is centred: (1280 - 680) / 2 = 300 and (1024 - 196) / 2 = 414. The compact panel
    // is 440 wide and at least 166 high.
    EXPECT_EQ (alert->panelBounds(), juce::Rectangle<int> (300, 414, 680, 196)) << "the minimum height";

    auto compact = makeAlert ({ { "CONFIRM", 1 }, { "CANCEL", 0 } }, true);
    compact->setSize (1280, 1024);
    EXPECT_EQ (compact->panelBounds(), juce::Rectangle<int> (420, 429, 440, 166));

    alert->setSize (400, 300);
    // Centring a panel wider than its overlay gives a negative x: (400 - 420) / 2 = -10. The
    // height cap, 300 - 120 = 180, also overrides the minimum of 196.
    EXPECT_EQ (alert->panelBounds(), juce::Rectangle<int> (-10, 60, 420, 180)) << "minimum width wins; height capped at H - 120";
}

TEST_F (AlertOverlayGeometry, ButtonsWrapIntoRowsAndSitAboveThePanelBottom)
{
    // Four lines of message keep both panels above the minimum height.
    const juce::String message ("One.\nTwo.\nThree.\nFour.");
    auto three = makeAlert ({ { wideText, 1 }, { wideText, 2 }, { wideText, 0 } }, false, message);
    three->setSize (1280, 1024);
    // Below the minimum height an added row could vanish into the spare room, and the difference
    // of 46 checked below would not hold.
    ASSERT_GT (three->preferredPanelHeight (680), 196);
    EXPECT_EQ (three->countButtonRows (680), 1) << "205 + 10 + 205 + 10 + 205 = 635 fits 636";

    auto four = makeAlert ({ { wideText, 1 }, { wideText, 2 }, { wideText, 3 }, { wideText, 0 } }, false, message);
    four->setSize (1280, 1024);
    EXPECT_EQ (four->countButtonRows (680), 2);
    // A further row costs its height of 36 plus a gap of 10.
    EXPECT_EQ (four->preferredPanelHeight (680), three->preferredPanelHeight (680) + 46);
    EXPECT_EQ (four->countButtonRows (420), 4) << "two never fit in 376";

    // Rows centred on the panel, the last ending 20 above its bottom.
    const auto panel = four->panelBounds();
    const auto& buttons = four->getButtonComponents();
    const auto firstRowTop = panel.getBottom() - 36 * 2 - 10 - 20;
    // Rows are centred one by one with integer halves: the three buttons start 317 left of the
    // panel's centre, while the fourth, alone in its row, starts 102 left of it.
    EXPECT_EQ (buttons[0]->getBounds(), juce::Rectangle<int> (panel.getX() + 340 - 635 / 2, firstRowTop, 205, 36));
    EXPECT_EQ (buttons[1]->getX(), buttons[0]->getRight() + 10);
    EXPECT_EQ (buttons[3]->getBounds(), juce::Rectangle<int> (panel.getX() + 340 - 205 / 2, firstRowTop + 46, 205, 36));
    EXPECT_EQ (buttons[3]->getBottom(), panel.getBottom() - 20);

    auto empty = makeAlert ({});
    EXPECT_EQ (empty->countButtonRows (680), 1) << "room for one row without buttons";
}

TEST_F (AlertOverlayGeometry, TwoButtonRowOnTheDesignSurface)
{
    auto alert = makeAlert ({ { "CONFIRM", 1 }, { "CANCEL", 0 } });
    alert->setSize (1280, 1024);

    const auto panel = alert->panelBounds();
    const auto& buttons = alert->getButtonComponents();
    const auto rowWidth = 88 + 10 + 86;
    // The row is 184 wide, so it starts 92 left of the panel's centre. Its top is 56 above the
    // panel's bottom: 36 for the button and 20 for the margin.
    EXPECT_EQ (buttons[0]->getBounds(), juce::Rectangle<int> (panel.getX() + 340 - rowWidth / 2, panel.getBottom() - 56, 88, 36));
    EXPECT_EQ (buttons[1]->getBounds(), juce::Rectangle<int> (buttons[0]->getRight() + 10, panel.getBottom() - 56, 86, 36));
}

TEST_F (AlertOverlayGeometry, LongMessagesGrowThePanelUpToTheCap)
{
    juce::String longMessage;
    for (int i = 0; i < 12; ++i)
        longMessage << "Line " << i << " of a long message that explains what went wrong.\n";

    auto alert = makeAlert ({ { "OK", 0 } }, false, longMessage);
    alert->setSize (1280, 1024);
    const auto tall = alert->panelBounds().getHeight();
    EXPECT_GT (tall, 196);
    EXPECT_LE (tall, 1024 - 120);

    // The same alert is made smaller, which shows that the bounds follow the current size and are
    // not kept from the first layout.
    alert->setSize (1280, 400);
    EXPECT_EQ (alert->panelBounds().getHeight(), 280) << "capped at the overlay height minus 120";
}

TEST_F (AlertOverlayGeometry, AWordWiderThanTheMessageAreaWrapsInsideThePanel)
{
    // A backup path as the layout save reports it: one word far wider than the panel.
    const juce::String path ("/home/someone/.config/Orvane/Library/Layouts/Backups/A6-Layout-Default-Backup-20240511-101530-"
                             "with-a-name-long-enough-to-pass-the-edge.json");
    const auto message = "Layout saved. Verified 214 visible layout items in /home/someone/Layouts/Default.layout.json. Backup: "
                         + path + ". Mirrored 1 sidebar items to the other sidebar pane.";

    // The word is tried within a sentence, alone, and with its slashes replaced, so that wrapping
    // cannot depend on a slash as a place to break.
    for (const auto& text : { message, path, path.replaceCharacter ('/', '-') })
    {
        auto alert = makeAlert ({ { "OK", 0 } }, false, text);
        alert->setSize (1280, 1024);
        const auto panel = alert->panelBounds();

        juce::Image image (juce::Image::ARGB, alert->getWidth(), alert->getHeight(), true);
        {
            juce::Graphics g (image);
            // Paints the overlay with its child components straight into the image, so no window
            // is needed.
            alert->paintEntireComponent (g, false);
        }

        // The dimmed surface around the panel stays dark: no letter lands right of the panel.
        auto lettersOutside = 0;

        for (int y = panel.getY(); y < panel.getBottom(); ++y)
            for (int x = panel.getRight() + 1; x < image.getWidth(); ++x)
                lettersOutside += image.getPixelAt (x, y).getBrightness() > 0.5f ? 1 : 0;

        EXPECT_EQ (lettersOutside, 0) << text;

        // Nothing is lost: the word goes on over the next lines of the message area.
        const auto messageTop = panel.getY() + 18 + 50;
        // The scan ends at the top of the button, so that its label is not taken for message text.
        const auto buttonsTop = alert->getButtonComponents().front()->getY();
        auto firstRow = -1, lastRow = -1;

        // Notes the first and last pixel row that contain something bright; one bright pixel
        // settles a row, hence the break. If nothing was drawn both stay at -1, their difference
        // is 0 and the check below fails.
        for (int y = messageTop; y < buttonsTop; ++y)
            for (int x = panel.getX() + 26; x < panel.getRight() - 26; ++x)
                if (image.getPixelAt (x, y).getBrightness() > 0.5f)
                {
                    firstRow = firstRow < 0 ? y : firstRow;
                    lastRow = y;
                    break;
                }

        EXPECT_GT (lastRow - firstRow, 16) << text;
    }
}
