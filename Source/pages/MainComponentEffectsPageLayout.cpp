// Page 6, EFFECTS: which of the voice mix, analog distortion and digital-effects widgets are
// visible, and where they go on every layout pass.
#include "editor/MainComponent.h"

#include "effects/DigitalEffectLabels.h"
#include "effects/EffectGridBands.h"
#include "effects/EffectRouting.h"
#include "overlays/SidebarPageId.h"
#include "pages/PageWidgets.h"

namespace
{
/** Caption over a knob, a slider and a value box (a percent pair). */
void layoutCaptionedKnobCell (juce::Rectangle<int> cell, juce::Label& caption, juce::Slider& knob, juce::Slider& slider,
                              juce::Component& valueLabel)
{
    // The caption never takes more than the cell's height. In a 68 px cell it takes 17, and the
    // knob is centred in the remaining 51, 24 px below the cell's top.
    const auto c = juce::jmin (17, cell.getHeight());
    caption.setBounds (cell.getX(), cell.getY(), cell.getWidth(), c);
    const auto rest = cell.withTrimmedTop (c);
    // Widths are shared out as knob, then value box, then slider, which gets what is left: a 202
    // px cell gives 36, 54 and 112. Knob and value box keep their fixed size in a narrow cell and
    // are centred on their share.
    const auto knobSide = juce::jmin (cell.getWidth(), 36);
    knob.setBounds (cell.getX() + (knobSide - 36) / 2, rest.getY() + (rest.getHeight() - 36) / 2, 36, 36);
    const auto v = juce::jmin (54, cell.getWidth() - knobSide);
    valueLabel.setBounds (cell.getRight() - v + (v - 54) / 2, rest.getY() + (rest.getHeight() - 22) / 2, 54, 22);
    slider.setBounds (cell.getX() + knobSide, knob.getY(), cell.getWidth() - knobSide - v, knob.getHeight());
}

/** Caption over a 26 x 26 button with an LED beside it. */
void layoutToggleColumn (juce::Rectangle<int> cell, juce::Component& button, juce::Component& caption, juce::Component& led,
                         int ledOffset)
{
    const auto h = cell.getHeight();
    const auto c = juce::jmin (17, h);
    const auto g = juce::jmin (4, h - c);
    // With at least 30 px under the caption and gap, the button sits 2 px down; with less it is
    // centred, and k may turn negative. A 68 px cell leaves 47, so the button starts at 17 + 4 + 2
    // = 23, whereas a 45 px cell leaves 24 and k is -1.
    const auto k = h - c - g >= 30 ? 2 : (h - c - g - 26) / 2;
    caption.setBounds (cell.getX(), cell.getY(), cell.getWidth(), c);
    button.setBounds (cell.getX() + (cell.getWidth() - 26) / 2, cell.getY() + c + g + k, 26, 26);
    // Measured from the button, which must therefore be placed first. With an offset of 20 the LED
    // starts 24 px right of the button's left edge and 8 px below its top.
    led.setBounds (button.getX() + ledOffset + (button.getWidth() - 18) / 2, button.getY() + 4 + (button.getHeight() - 18) / 2, 18, 18);
}

/** Three LED rows (LED, caption) after a route button of width b. */
void layoutRouteRows (juce::Rectangle<int> cell, int b, int gap, std::array<juce::ImageComponent, 3>& leds,
                      std::array<juce::Label, 3>& labels)
{
    // f is the width left for LED and caption. A 134 px cell with a 34 px button strip and a gap
    // of 14 leaves 86: the LED starts at 48, the caption at 48 + 18 + 6 = 72, and the caption is
    // 62 wide.
    const auto f = cell.getWidth() - b - gap;
    auto rows = cell;
    const auto x = cell.getX() + b + gap;

    for (size_t i = 0; i < leds.size(); ++i)
    {
        // Each row takes a third of the full cell, not of what is left, so the rows are equally
        // high; a 68 px cell gives 22 each and leaves 2 px at the bottom.
        const auto row = rows.removeFromTop (juce::jmin (rows.getHeight(), cell.getHeight() / 3));
        leds[i].setBounds (x + (juce::jmin (f, 18) - 18) / 2, row.getY() + (row.getHeight() - 18) / 2, 18, 18);
        const auto captionX = x + juce::jmin (18, f) + juce::jmin (6, f - juce::jmin (18, f));
        labels[i].setBounds (captionX, row.getY(), juce::jmax (0, cell.getRight() - captionX), row.getHeight());
    }
}

// Shrinks the caller's rectangle and returns the strip; a call whose result is dropped makes a
// spacer. Once the room runs out the strips get shorter, then have no height.
juce::Rectangle<int> cutTop (juce::Rectangle<int>& area, int amount)
{
    return area.removeFromTop (juce::jmin (amount, area.getHeight()));
}

/** Cuts a cell of the given width and then the gap after it. */
juce::Rectangle<int> cutCell (juce::Rectangle<int>& band, int width, int gap)
{
    // The gap is limited only after the cell has been taken, so in a narrow band the cell has
    // priority over the gap.
    auto cell = band.removeFromLeft (juce::jmin (width, band.getWidth()));
    band.removeFromLeft (juce::jmin (gap, band.getWidth()));
    return cell;
}

// Caption first, then the gap, then a list of at most 28 px. With 18 and 6, a 52 px band is filled
// exactly, and a 68 px band leaves 16 px free below the list.
void layoutCaptionedCombo (juce::Rectangle<int> cell, juce::Component& caption, juce::Component& combo, int captionHeight, int gap)
{
    const auto t = juce::jmin (captionHeight, cell.getHeight());
    caption.setBounds (cell.getX(), cell.getY(), cell.getWidth(), t);
    const auto g = juce::jmin (gap, cell.getHeight() - t);
    combo.setBounds (cell.getX(), cell.getY() + t + g, cell.getWidth(), juce::jmin (28, cell.getHeight() - t - g));
}
} // namespace

// Compact is the default: every selected id except 2 gives it, and the digital FX layout mode
// forces it even with 2.
bool MainComponent::isCompactEffectGrid()
{
    return digitalEffectParameterVisibilityList.getSelectedId() != 2 || isDigitalFxLayoutMode();
}

// Fixed widgets simply follow show, whereas the config sliders and the effect grid also depend on
// the current effect, the grid mode and whether the layout edit is open. Only visibility and the
// enabled state of grid cells change here, no bounds.
void MainComponent::setEffectsPageWidgetsVisible (bool show)
{
    std::vector<juce::Component*> widgets { &voiceMixHeader, &voiceOutCaption, &voiceOutButton, &voiceOutLed, &voiceMixRouteButton,
                                            &voiceMixRouteCaption, &analogDistortionHeader, &distortionTypeCaption,
                                            &distortionTypeSelector, &distortionRouteButton, &distortionRouteCaption,
                                            &digitalEffectsHeader, &effectsUserPresetsButton, &wedgePresetLabel,
                                            &wedgePresetSelector, &effectCategoryLabel, &effectCategorySelector, &effectLabel,
                                            &effectSelector, &routingHeader, &analogEffectsDisplay, &digitalEffectsDisplay };

    for (auto& pair : percentPairs)
        widgets.insert (widgets.end(), { &pair.caption, &pair.knob, &pair.slider, &pair.valueBox });
    for (auto& row : effectsModButtons)
        widgets.insert (widgets.end(), { &row.button, &row.caption, &row.led });
    for (size_t i = 0; i < 3; ++i)
        widgets.insert (widgets.end(), { &voiceMixRouteLeds[i], &voiceMixRouteLabels[i], &distortionOutputLeds[i],
                                         &distortionOutputLabels[i] });

    for (auto* widget : widgets)
        widget->setVisible (show);

    // Both sliders give way to the layout edit and need a row of 0 or above from configSliderRow.
    // The output slider is also hidden for a dual mono effect.
    const auto editOpen = show && isEffectsLayoutEditOpen();
    digitalFxSendSlider.setVisible (show && ! editOpen && configSliderRow (false) >= 0);
    digitalFxOutputSlider.setVisible (show && ! editOpen && currentEffectIsNotDualMono() && configSliderRow (true) >= 0);

    const auto compact = show && isCompactEffectGrid();

    for (int c = 0; c < 6; ++c)
    {
        const auto cc = static_cast<size_t> (c);
        // The full grid shows every column title, while the compact one shows only used columns
        // unless the layout edit is open. An unused column in the full grid therefore has a title
        // but no visible cells.
        const auto captionShown = show && (! compact || editOpen || isDigitalEffectColumnUsed (c));
        digitalEffectColumnTitles[cc].setVisible (captionShown);

        for (int r = 0; r < 6; ++r)
        {
            const auto rr = static_cast<size_t> (r);
            const auto used = ! isEmptyEffectLabel (digitalEffectCellLabel (c, r));
            const auto cellShown = captionShown && (editOpen || used);

            for (auto* cell : std::initializer_list<juce::Component*> { &digitalEffectKnobs[cc][rr], &digitalEffectNameLabels[cc][rr],
                                                                       &digitalEffectValueBoxes[cc][rr] })
            {
                cell->setVisible (cellShown);
                // The layout edit also shows empty cells, but they stay disabled because this
                // follows the label, not the visibility.
                cell->setEnabled (used);
            }
        }
    }
}

// Refreshes content and visibility first, then cuts the page from the top. The voice mix,
// distortion and effect selector bands with their headers and spacers take 310 px; the effect grid
// gets whatever height remains.
void MainComponent::layoutEffectsPage (juce::Rectangle<int> page)
{
    // The selectors are written while the page is laid out; their handlers must not pick that up.
    const auto wasSyncing = effectSelectorSyncInProgress;
    effectSelectorSyncInProgress = true;

    refreshDigitalEffectGrid();
    setEffectsPageWidgetsVisible (true);
    refreshEffectsRouting();

    auto R = page;
    const auto w = R.getWidth();

    voiceMixHeader.setBounds (cutTop (R, 28));
    cutTop (R, 8);
    auto bandA = cutTop (R, 68);
    {
        // The cells and gaps of this band add up to 710 px. In a narrower page the cells on the
        // right shrink first, down to zero width.
        const auto voiceOut = cutCell (bandA, juce::jmin (74, w), juce::jmin (14, bandA.getWidth()));
        const auto c = juce::jmin (17, voiceOut.getHeight());
        const auto g = juce::jmin (4, voiceOut.getHeight() - c);
        const auto k = voiceOut.getHeight() - c - g >= 30 ? 2 : (voiceOut.getHeight() - c - g - 26) / 2;
        voiceOutCaption.setBounds (voiceOut.getX(), voiceOut.getY(), voiceOut.getWidth(), c);
        // Uses the same vertical rule as layoutToggleColumn, so this button lines up with the MOD
        // button in the band: both start 23 px down.
        voiceOutButton.setBounds (voiceOut.getX() + (voiceOut.getWidth() - 26) / 2, voiceOut.getY() + c + g + k, 26, 26);
        // 24 + 4 puts the LED 28 px from the button's left edge, 2 px clear of the 26 px button.
        voiceOutLed.setBounds (voiceOutButton.getX() + 24 + (26 - 18) / 2, voiceOutButton.getY() + 4 + (26 - 18) / 2, 18, 18);

        auto& level = percentPairs[voiceMixLevelPair];
        layoutCaptionedKnobCell (cutCell (bandA, 202, juce::jmin (14, bandA.getWidth())), level.caption, level.knob, level.slider, level.valueBox);
        auto& pan = percentPairs[voiceMixPanPair];
        layoutCaptionedKnobCell (cutCell (bandA, 202, juce::jmin (14, bandA.getWidth())), pan.caption, pan.knob, pan.slider, pan.valueBox);
        auto& mod = effectsModButtons[0];
        layoutToggleColumn (cutCell (bandA, 58, juce::jmin (14, bandA.getWidth())), mod.button, mod.caption, mod.led, 20);
        layoutProgramOutputCell (cutCell (bandA, 118, 0));
    }

    cutTop (R, 1);
    analogDistortionHeader.setBounds (cutTop (R, 28));
    cutTop (R, 8);
    auto bandB = cutTop (R, 68);
    {
        auto& send = percentPairs[distortionSendPair];
        // This band needs 780 px for its cells and gaps, and again the rightmost cells give way
        // first.
        layoutCaptionedKnobCell (cutCell (bandB, 202, juce::jmin (14, bandB.getWidth())), send.caption, send.knob, send.slider, send.valueBox);
        layoutCaptionedCombo (cutCell (bandB, 128, juce::jmin (14, bandB.getWidth())), distortionTypeCaption, distortionTypeSelector, 18, 6);
        auto& output = percentPairs[distortionOutputPair];
        layoutCaptionedKnobCell (cutCell (bandB, 202, juce::jmin (14, bandB.getWidth())), output.caption, output.knob, output.slider,
                                 output.valueBox);
        auto& mod = effectsModButtons[1];
        layoutToggleColumn (cutCell (bandB, 58, juce::jmin (14, bandB.getWidth())), mod.button, mod.caption, mod.led, 20);

        const auto cell = cutCell (bandB, 134, 0);
        const auto u = cell.getWidth();
        const auto j = juce::jmin (34, u);
        const auto band = cell.getHeight();
        // The button is centred in a strip of up to 34 px. The caption reaches 10 px past that
        // strip on both sides and so ends at 44, short of the LED rows, which start at 34 + 14 =
        // 48.
        distortionRouteButton.setBounds (cell.getX() + (j - 26) / 2, cell.getY() + (band - 26) / 2, 26, 26);
        // The caption sits in the band's last 18 pixels, under the button, not over the header below.
        distortionRouteCaption.setBounds (cell.getX() - 10, cell.getY() + band - 18, juce::jmax (0, j + 20), juce::jmin (18, band));
        layoutRouteRows (cell, j, juce::jmin (14, u - j), distortionOutputLeds, distortionOutputLabels);
    }

    cutTop (R, 1);
    auto header = cutTop (R, 28);
    // The header strip is split two to one. At w = 960 the effects header gets 640, the gap 12 and
    // the routing header 308.
    const auto lw = juce::jmin (w, 2 * w / 3);
    digitalEffectsHeader.setBounds (header.getX(), header.getY(), lw, header.getHeight());
    anchorPresetButton (effectsUserPresetsButton, digitalEffectsHeader);
    const auto g = juce::jmin (12, w - lw);
    routingHeader.setBounds (header.getX() + lw + g, header.getY(), w - lw - g, header.getHeight());

    cutTop (R, 8);
    refreshEffectsRouting();
    // The two displays stand in the right third, beside both the selector band and the grid, so
    // they are placed from R without being cut from it. At w = 960 they start at 664 and are 284
    // wide, leaving 12 px at the right. Their heights are fixed: 176 each with 12 between them.
    const auto displayX = R.getX() + 2 * w / 3 + 24;
    const auto displayWidth = juce::jmax (0, w - 2 * w / 3 - 36);
    analogEffectsDisplay.setBounds (displayX, R.getY(), displayWidth, 176);
    digitalEffectsDisplay.setBounds (displayX, R.getY() + 188, displayWidth, 176);

    auto bandD = cutTop (R, 52);
    const auto U = juce::jmax (0, 2 * w / 3);
    // Keeps the selectors in the left two thirds, clear of the displays. The cells and gaps need
    // 588 px, which a page of 882 px or more provides; below that the MOD column shrinks first.
    bandD.setWidth (juce::jmin (bandD.getWidth(), U));
    layoutCaptionedCombo (cutCell (bandD, 174, juce::jmin (12, bandD.getWidth())), wedgePresetLabel, wedgePresetSelector, 18, 6);
    layoutCaptionedCombo (cutCell (bandD, 130, juce::jmin (12, bandD.getWidth())), effectCategoryLabel, effectCategorySelector, 18, 6);
    layoutCaptionedCombo (cutCell (bandD, 190, juce::jmin (12, bandD.getWidth())), effectLabel, effectSelector, 18, 6);
    auto& mod = effectsModButtons[2];
    layoutToggleColumn (cutCell (bandD, 58, 0), mod.button, mod.caption, mod.led, 20);

    cutTop (R, 12);
    // The grid has the same two-thirds width: at w = 960 it ends at 640, 24 px before the
    // displays.
    storedEffectGridArea = { R.getX(), R.getY(), U, R.getHeight() };
    layoutEffectGridBands (storedEffectGridArea);

    // Puts back the earlier value instead of false, so a layout pass started during another
    // selector sync does not end that sync. A return added above would have to restore it too.
    effectSelectorSyncInProgress = wasSyncing;
}

// Button strip on the left, LED rows on the right. A 118 px cell gives a strip of 34 and a gap of
// 8, so the LEDs start at 42 and their captions at 66, with 52 px of width.
void MainComponent::layoutProgramOutputCell (juce::Rectangle<int> cell)
{
    const auto b = juce::jmin (34, cell.getWidth());
    voiceMixRouteButton.setBounds (cell.getX() + (b - 26) / 2, cell.getY() + (cell.getHeight() - 26) / 2, 26, 26);
    voiceMixRouteCaption.setBounds (cell.getX() - 10, cell.getY() + cell.getHeight() - 18, cell.getWidth() < -19 ? 0 : b + 20,
                                    juce::jlimit (0, 18, cell.getHeight()));
    layoutRouteRows (cell, b, juce::jmin (8, cell.getWidth() - b), voiceMixRouteLeds, voiceMixRouteLabels);
}

// Collects the labels and modes of the current effect, lets the free function of the same name
// compute the rectangles, and applies them to the widgets. It sets no visibility; that is the task
// of setEffectsPageWidgetsVisible, which reads the same conditions.
void MainComponent::layoutEffectGridBands (juce::Rectangle<int> grid)
{
    EffectGridBandInput input;

    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 6; ++r)
            input.labels[static_cast<size_t> (c)][static_cast<size_t> (r)] = digitalEffectCellLabel (c, r);

    input.sendRow = configSliderRow (false);
    input.outputRow = configSliderRow (true);
    input.dualMono = ! currentEffectIsNotDualMono();
    input.compact = isCompactEffectGrid();
    input.layoutEditOpen = isEffectsLayoutEditOpen();

    // The leading :: is needed: inside the class the plain name finds this member function, which
    // hides the free one.
    const auto placement = ::layoutEffectGridBands (grid, input);
    auto bands = 0;

    for (size_t c = 0; c < 6; ++c)
    {
        bands += placement.bands[c] ? 1 : 0;
        digitalEffectColumnTitles[c].setBounds (placement.captions[c]);
        // Titles and names are also remembered, because applyDigitalEffectsGridBounds restores
        // them from these copies. Knobs and value boxes have no such copy.
        storedEffectTitleBounds[c] = placement.captions[c];

        for (size_t r = 0; r < 6; ++r)
        {
            digitalEffectNameLabels[c][r].setBounds (placement.names[c][r]);
            digitalEffectKnobs[c][r].setBounds (placement.knobs[c][r]);
            digitalEffectValueBoxes[c][r].setBounds (placement.values[c][r]);
            storedEffectNameBounds[c][r] = placement.names[c][r];
        }
    }

    digitalFxSendSlider.setBounds (placement.sendSlider);
    digitalFxOutputSlider.setBounds (placement.outputSlider);
    effectsGridBandColumns = bands;
}

// Gives collapsed titles and names in the effect grid the bounds of the last grid layout again,
// without computing a new one. It does nothing on other pages.
void MainComponent::applyDigitalEffectsGridBounds()
{
    if (currentPageGroup != pageEffects)
        return;

    // Must come before the checks below, which read the label texts.
    refreshDigitalEffectGridLabels();

    const auto restore = [] (juce::Label& label, juce::Rectangle<int> stored)
    {
        const auto text = label.getText();

        // Hidden labels, labels without real text and those with an empty stored rectangle are
        // left alone, so nothing is restored where the layout gave no room.
        if (! label.isVisible() || stored.getWidth() <= 0 || stored.getHeight() <= 0 || text.isEmpty() || text == "-")
            return;

        // Only a label under 5 px in width or height counts as collapsed: 60 x 4 is restored, 60 x
        // 14 keeps its present bounds even if they differ from the stored ones.
        if (label.getWidth() < 5 || label.getHeight() < 5)
        {
            label.setBounds (stored);
            label.repaint();
        }
    };

    for (size_t c = 0; c < 6; ++c)
    {
        restore (digitalEffectColumnTitles[c], storedEffectTitleBounds[c]);

        // Names are also checked against the effect's own cell label, so an unused cell is skipped
        // whatever text its widget holds.
        for (size_t r = 0; r < 6; ++r)
            if (! isEmptyEffectLabel (digitalEffectCellLabel (static_cast<int> (c), static_cast<int> (r))))
                restore (digitalEffectNameLabels[c][r], storedEffectNameBounds[c][r]);
    }
}
