/*
 * Offers one source dropdown and five amount knobs, and turns what the user does into callbacks.
 * The amounts are handled by row number, so the names table, the amounts array, callbackOfRow and
 * the value list in setValues must keep the same row order. A moved knob refreshes its own value
 * box at once and then reports; setValues goes the other way, writing all controls while the
 * updating flag blocks reports.
 */
#include "panels/OscModulationPanel.h"

#include "panels/PanelControls.h"
#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"

namespace
{
struct AmountRowNames
{
    const char* name;
    const char* caption;
};

// Needs one entry for each element of amounts, since the constructor indexes it with the same k.
constexpr AmountRowNames amountRowNames[] {
    { "OSC 1 Linear FM", "OSC 1 LIN FM" },
    { "OSC 1 Exponential FM", "OSC 1 EXP FM" },
    { "OSC 1 PWM", "OSC 1 PWM" },
    { "OSC 2 Exponential FM", "OSC 2 EXP FM" },
    { "OSC 2 PWM", "OSC 2 PWM" },
};
} // namespace

OscModulationPanel::OscModulationPanel()
{
    sourceDropdown.setName ("Source Dropdown");
    sourceDropdown.addItemList ({ "White Noise", "PWM Noise", "Red Noise", "OSC 1" }, 1);
    sourceDropdown.setSelectedId (1, juce::dontSendNotification);
    applyDropdownPalette (sourceDropdown, true);
    addAndMakeVisible (sourceDropdown);

    for (size_t k = 0; k < amounts.size(); ++k)
    {
        auto& row = amounts[k];
        const juce::String name (amountRowNames[k].name);
        const juce::String caption (amountRowNames[k].caption);

        row.knob.setName (name + " Knob");
        row.valueBox.setName (name + " Value Box");
        row.caption.setName (name + " Label");

        setUpPanelKnob (row.knob, 0.0, 100.0, 1.0);
        row.knob.setRangeTitleProvider ([caption] { return caption; });
        // Captures the row number and looks the callback up at each move, so a callback assigned
        // after construction is found. The value box is refreshed before the updating test, so the
        // text follows the knob even when nothing is reported.
        row.knob.onValueChange = [this, k]
        {
            auto& moved = amounts[k];
            refreshAmountValueBox (moved);

            if (auto& callback = callbackOfRow (k); ! updating && callback != nullptr)
                callback (moved.knob.getValue());
        };

        stylePanelValueBox (row.valueBox, 16.0f);
        stylePanelCaption (row.caption, caption, 11.5f);
    }

    // Separate loops set the stacking order: later children are drawn above earlier ones, so the
    // captions lie over all knobs and value boxes.
    for (auto& row : amounts)
        addAndMakeVisible (row.knob);

    for (auto& row : amounts)
        addAndMakeVisible (row.valueBox);

    for (auto& row : amounts)
        addAndMakeVisible (row.caption);

    sourceLabel.setName ("Source Label");
    stylePanelCaption (sourceLabel, "SOURCE", 11.5f);
    // Must follow stylePanelCaption so that this font is the one that remains.
    sourceLabel.setFont (LookDrawing::makeFont (11.0f, true));
    addAndMakeVisible (sourceLabel);

    for (auto& row : amounts)
        refreshAmountValueBox (row);

    sourceDropdown.onChange = [this]
    {
        if (updating || onSourceChanged == nullptr)
            return;

        // Item ids start at 1 and array indices at 0, so id 3 gives index 2 and reports 2052. The
        // clamp keeps the index in range when nothing is selected: id 0 would give -1 and becomes
        // 0.
        const auto index = juce::jlimit (0, static_cast<int> (nzextSourceRawValues.size()) - 1, sourceDropdown.getSelectedId() - 1);
        onSourceChanged (nzextSourceRawValues[static_cast<size_t> (index)]);
    };
}

OscModulationPanel::~OscModulationPanel()
{
    for (auto& row : amounts)
    {
        row.knob.setLookAndFeel (nullptr);
        row.valueBox.setLookAndFeel (nullptr);
    }
}

std::function<void (double)>& OscModulationPanel::callbackOfRow (size_t row)
{
    std::function<void (double)>* callbacks[] { &onOsc1LinFmChanged, &onOsc1ExpFmChanged, &onOsc1PwmChanged, &onOsc2ExpFmChanged,
                                                &onOsc2PwmChanged };
    // A row past the end yields the last callback instead of reading outside the array. The result
    // is a reference to the member itself, not a copy.
    return *callbacks[juce::jmin (row, std::size (callbacks) - 1)];
}

int OscModulationPanel::nearestSourceItem (int raw)
{
    auto best = 0;

    for (size_t k = 1; k < nzextSourceRawValues.size(); ++k)
        if (std::abs (raw - nzextSourceRawValues[k]) < std::abs (raw - nzextSourceRawValues[static_cast<size_t> (best)]))
            best = static_cast<int> (k);

    return best + 1;
}

void OscModulationPanel::setValues (int sourceRaw, double osc1LinFm, double osc1ExpFm, double osc1Pwm, double osc2ExpFm,
                                    double osc2Pwm)
{
    const juce::ScopedValueSetter<bool> scope (updating, true);

    // Silence is requested explicitly because a ComboBox delivers its default change notice
    // asynchronously, when the updating flag would already be restored.
    sourceDropdown.setSelectedId (nearestSourceItem (sourceRaw), juce::dontSendNotification);

    // Same order as amounts; swapping two entries would show an amount on the wrong knob.
    const double values[] { osc1LinFm, osc1ExpFm, osc1Pwm, osc2ExpFm, osc2Pwm };

    for (size_t k = 0; k < amounts.size(); ++k)
    {
        amounts[k].knob.setValue (juce::jlimit (0.0, 100.0, values[k]), juce::dontSendNotification);
        refreshAmountValueBox (amounts[k]);
    }
}

void OscModulationPanel::refreshAmountValueBox (AmountRow& row)
{
    row.valueBox.setText (juce::String (juce::roundToInt (row.knob.getValue())), juce::dontSendNotification);
}

void OscModulationPanel::setKnobLookAndFeel (juce::LookAndFeel& look)
{
    for (auto& row : amounts)
        setLookAndFeelIfChanged (row.knob, look);
}

void OscModulationPanel::setValueBoxLookAndFeel (juce::LookAndFeel& look)
{
    for (auto& row : amounts)
        setLookAndFeelIfChanged (row.valueBox, look);
}

void OscModulationPanel::resized()
{
    auto area = getLocalBounds();
    const auto sourceWidth = juce::jmin (area.getWidth(), 150);
    sourceDropdown.setBounds (0, 14, sourceWidth, 28);
    sourceLabel.setBounds (0, 44, sourceWidth, 18);
    area.removeFromLeft (sourceWidth);
    area.removeFromLeft (juce::jmin (area.getWidth(), 18));

    // Five columns share the width left after four gaps of 10. A panel 800 wide has 632 left
    // beside the source area, so each column gets (632 - 40) / 5 = 118.
    const auto columnWidth = (area.getWidth() - 40) / 5;
    const auto m = juce::jmin (getHeight(), 42);
    const auto top = (m - 42) / 2 + 5;

    for (size_t k = 0; k < amounts.size(); ++k)
    {
        if (k > 0)
            area.removeFromLeft (juce::jmin (area.getWidth(), 10));

        // On a narrow panel the computed width can be negative; it is raised to 0 here.
        const auto column = area.removeFromLeft (juce::jmin (area.getWidth(), juce::jmax (columnWidth, 0)));
        const auto x0 = column.getX();
        const auto cw = column.getWidth();
        // Knob (42), gap (4) and value box (46) form a group of 92, centred in the column. In a
        // column of 60 it starts 16 pixels left of the column and overlaps its neighbours' space.
        const auto gx = x0 + (cw - 92) / 2;
        auto& row = amounts[k];

        row.knob.setBounds (gx, top - 3, 42, 42);
        row.valueBox.setBounds (gx + 46, top + 9, 46, 24);
        row.caption.setBounds (x0 + cw / 2 - 46, m + 5, 92, 18);
        // Keeps the caption above overlapping controls; false means it does not take keyboard
        // focus.
        row.caption.toFront (false);
    }
}
