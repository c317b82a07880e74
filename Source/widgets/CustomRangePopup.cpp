/*
 * Turns two typed range limits and a chosen response curve into one call of the apply callback,
 * and closes the surrounding call-out box when that call reports no error. The constructor fills
 * and wires the controls. APPLY, the return key and both USE CURRENT buttons all end in
 * applyClicked(), which parses the editors, minimum first, and stays open with a status text on
 * failure. The curve lives in one field that the preview and the default button mirror, and it
 * reaches the owner only through the apply callback. CLEAR skips the parsing and always closes.
 */
#include "widgets/CustomRangePopup.h"

#include "widgets/LookDrawingHelpers.h"

#include <cmath>

ParsedRangeValue parseRangeValueText (const juce::String& text)
{
    auto trimmed = text.trim();

    if (trimmed.isEmpty())
        return { true, std::nullopt };

    // One trailing percent sign is dropped, so "50 %" reads as 50. A lone "%" leaves an empty text
    // that the digit check below refuses; it does not count as an empty field.
    if (trimmed.endsWithChar ('%'))
        trimmed = trimmed.dropLastCharacters (1).trim();

    // At least one digit is required because "-" or "." alone would pass the allowed characters. A
    // second "%" or a space between digits is refused here too.
    if (! trimmed.containsAnyOf ("0123456789") || ! trimmed.containsOnly ("0123456789+-."))
        return { false, std::nullopt };

    // The whole text must be one number: "1-2" or "1.2.3" are refused, not read as 1.
    auto pointer = trimmed.getCharPointer();
    // The read moves the pointer past what it consumed, so any text left over shows that the field
    // held more than one number. For "1-2" it stops at the minus sign.
    const auto value = juce::CharacterFunctions::readDoubleValue (pointer);

    if (! pointer.isEmpty() || ! std::isfinite (value))
        return { false, std::nullopt };

    return { true, value };
}

//==================================================================================================
CustomRangePopup::CustomRangePopup (const Texts& texts, A6KnobResponseCurve initialCurve,
                                    ApplyCallback applyCallback, std::function<void()> clearCallback)
    : currentValueText (texts.currentValue),
      curve (initialCurve),
      onApply (std::move (applyCallback)),
      onClear (std::move (clearCallback))
{
    setSize (440, 360);

    titleLabel.setText (texts.title, juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    titleLabel.setFont (LookDrawing::makeFont (18.0f, true));
    titleLabel.setJustificationType (juce::Justification::centredLeft);

    auto normalText = "NORMAL RANGE  " + texts.normalStart + "  TO  " + texts.normalEnd;

    if (texts.suffix.isNotEmpty())
        normalText << "  " << texts.suffix.toUpperCase();

    normalRangeLabel.setText (normalText, juce::dontSendNotification);
    normalRangeLabel.setFont (LookDrawing::makeFont (12.0f, true));
    normalRangeLabel.setJustificationType (juce::Justification::centredLeft);

    for (auto* caption : { &minimumCaption, &maximumCaption, &curveCaption })
    {
        caption->setFont (LookDrawing::makeFont (12.0f, true));
        caption->setJustificationType (juce::Justification::centredLeft);
    }

    // The section knobs' popup keeps these texts dimmer than the title.
    setLabelColours (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0xa8)),
                     juce::Colours::white.withAlpha (static_cast<juce::uint8> (0xd1)));

    styleEditor (minimumEditor);
    styleEditor (maximumEditor);
    // Without a custom limit the field shows the normal one, so an unchanged APPLY hands over that
    // number, not an empty value. The user has to empty the field to send no value.
    minimumEditor.setText (texts.customMinimum.value_or (texts.normalStart), false);
    maximumEditor.setText (texts.customMaximum.value_or (texts.normalEnd), false);
    minimumEditor.onReturnKey = [this] { applyClicked(); };
    maximumEditor.onReturnKey = [this] { applyClicked(); };

    for (auto* button : { &useCurrentMinimumButton, &useCurrentMaximumButton, &useDefaultButton, &applyButton, &clearButton })
    {
        button->setLookAndFeel (&buttonLook);
        button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button->setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    }

    useCurrentMinimumButton.onClick = [this] { useCurrentClicked (false); };
    useCurrentMaximumButton.onClick = [this] { useCurrentClicked (true); };
    useDefaultButton.onClick = [this] { useDefaultClicked(); };
    applyButton.onClick = [this] { applyClicked(); };
    clearButton.onClick = [this] { clearClicked(); };

    statusLabel.setColour (juce::Label::textColourId, juce::Colour (0xffff6b64));
    statusLabel.setFont (LookDrawing::makeFont (12.0f, true));
    statusLabel.setJustificationType (juce::Justification::centredLeft);

    curvePreview.setClickable (true);
    curvePreview.setRising (true);
    curvePreview.setNormalisedSCurve2();
    // The cast carries the number over unchanged, so both enums must list their curves in the same
    // order. curveChanged() relies on this as well.
    curvePreview.setCurve (static_cast<EnvelopeCurveDisplay::Curve> (curve));
    curvePreview.onClick = [this] { curvePreviewClicked(); };
    // USE DEFAULT selects the linear curve, so it is disabled while that curve is already chosen.
    useDefaultButton.setEnabled (curve != A6KnobResponseCurve::linear);

    // The list type is spelled out because the children have different classes, and a plain braced
    // list of their pointers would not deduce a common type.
    for (auto* child : std::initializer_list<juce::Component*> { &titleLabel, &normalRangeLabel, &minimumCaption, &maximumCaption,
                                                                 &curveCaption, &minimumEditor, &maximumEditor,
                                                                 &useCurrentMinimumButton, &useCurrentMaximumButton, &curvePreview,
                                                                 &useDefaultButton, &applyButton, &clearButton, &statusLabel })
        addAndMakeVisible (child);

    resized();
}

CustomRangePopup::~CustomRangePopup()
{
    // Members are destroyed in reverse order of declaration, so buttonLook goes before the buttons
    // that use it. They must let go of it here first.
    for (auto* button : { &useCurrentMinimumButton, &useCurrentMaximumButton, &useDefaultButton, &applyButton, &clearButton })
        button->setLookAndFeel (nullptr);
}

void CustomRangePopup::styleEditor (juce::TextEditor& editor)
{
    // The filter limits length and characters but not their order: "1-2" can still be typed, which
    // is why applyClicked() parses the text again.
    editor.setInputRestrictions (16, "0123456789+-.% ");
    editor.setMultiLine (false);
    editor.setJustification (juce::Justification::centred);
    editor.setFont (LookDrawing::makeFont (14.0f, true));
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff16191b));
    editor.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    editor.setColour (juce::CaretComponent::caretColourId, juce::Colours::white);
    editor.setColour (juce::TextEditor::outlineColourId, juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x6b)));
    editor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (accentColour).brighter (0.45f));
}

void CustomRangePopup::focusEditor (juce::TextEditor& editor)
{
    // JUCE expects a component to be on screen when it grabs the focus, and applyClicked() can
    // also be called while the popup is not showing.
    if (editor.isShowing())
        editor.grabKeyboardFocus();
}

void CustomRangePopup::curveChanged()
{
    curvePreview.setCurve (static_cast<EnvelopeCurveDisplay::Curve> (curve));
    useDefaultButton.setEnabled (curve != A6KnobResponseCurve::linear);
}

void CustomRangePopup::curvePreviewClicked()
{
    curve = nextKnobCurve (curve);
    curveChanged();
}

void CustomRangePopup::useDefaultClicked()
{
    curve = A6KnobResponseCurve::linear;
    curveChanged();
}

// Replaces one limit with the current value's text and applies at once. The other editor is parsed
// too, so an invalid text there keeps the popup open with the new limit already filled in.
void CustomRangePopup::useCurrentClicked (bool forMaximum)
{
    (forMaximum ? maximumEditor : minimumEditor).setText (currentValueText, false);
    applyClicked();
}

void CustomRangePopup::applyClicked()
{
    const auto minimum = parseRangeValueText (minimumEditor.getText());

    if (! minimum.valid)
    {
        statusLabel.setText ("ENTER A VALID MINIMUM VALUE.", juce::dontSendNotification);
        focusEditor (minimumEditor);
        return;
    }

    const auto maximum = parseRangeValueText (maximumEditor.getText());

    if (! maximum.valid)
    {
        statusLabel.setText ("ENTER A VALID MAXIMUM VALUE.", juce::dontSendNotification);
        focusEditor (maximumEditor);
        return;
    }

    // Empty fields arrive as nullopt. The two limits are not compared here, so refusing a pair
    // such as 10 and 5 is up to the callback, through its error text. Without a callback the popup
    // simply closes.
    const auto error = onApply != nullptr ? onApply (minimum.value, maximum.value, curve) : juce::String();

    if (error.isNotEmpty())
    {
        statusLabel.setText (error.toUpperCase(), juce::dontSendNotification);
        return;
    }

    dismiss();
}

void CustomRangePopup::clearClicked()
{
    if (onClear != nullptr)
        onClear();

    dismiss();
}

void CustomRangePopup::dismiss()
{
    // The flag is set even when no call-out box surrounds the popup, so wasDismissed() also
    // answers for a popup hosted elsewhere.
    dismissed = true;

    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void CustomRangePopup::setLabelColours (juce::Colour normalRange, juce::Colour captions)
{
    normalRangeLabel.setColour (juce::Label::textColourId, normalRange);

    for (auto* caption : { &minimumCaption, &maximumCaption, &curveCaption })
        caption->setColour (juce::Label::textColourId, captions);
}

// Stacks the rows from the top and takes the button row from the bottom. At 440 by 360 the inner
// area is 384 wide, the status line ends at y 290 and the buttons start at 302.
void CustomRangePopup::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();

    // Keeps the title 3 pixels inside the top and bottom of the header bar that paint() draws from
    // y 10, so the two heights must change together.
    titleLabel.setBounds (24, 13, width - 48, juce::jmin (height - 20, 36) - 6);

    juce::Rectangle<int> inner (28, 22, width - 56, height - 44);
    const auto c = inner.getWidth();

    inner.removeFromTop (48);
    normalRangeLabel.setBounds (inner.removeFromTop (22));
    inner.removeFromTop (10);

    const auto captionWidth = juce::jmin (c, 124);
    const auto fieldWidth = juce::jmin (c - 124, 126);

    auto layoutRow = [&] (int rowHeight, juce::Component& caption, juce::Component& field, juce::Component& button, int buttonHeight)
    {
        auto row = inner.removeFromTop (rowHeight);
        caption.setBounds (row.getX(), row.getY(), captionWidth, row.getHeight());
        field.setBounds (row.getX() + captionWidth, row.getY(), fieldWidth, row.getHeight());
        // With an inner width of 384, caption 124, field 126 and gap 10, the button starts at x
        // 288 and gets the remaining 124 pixels.
        const auto buttonX = row.getX() + captionWidth + fieldWidth + 10;
        const auto buttonWidth = juce::jmax (0, c - captionWidth - fieldWidth - 10);
        // Centres the button in its row: the 38 pixel button sits 13 pixels down in the 64 pixel
        // curve row.
        button.setBounds (buttonX, row.getY() + (row.getHeight() - buttonHeight) / 2, buttonWidth, buttonHeight);
    };

    layoutRow (38, minimumCaption, minimumEditor, useCurrentMinimumButton, 38);
    inner.removeFromTop (10);
    layoutRow (38, maximumCaption, maximumEditor, useCurrentMaximumButton, 38);
    inner.removeFromTop (10);
    layoutRow (64, curveCaption, curvePreview, useDefaultButton, 38);
    inner.removeFromTop (6);
    statusLabel.setBounds (inner.removeFromTop (22));

    const auto bottom = inner.removeFromBottom (36);
    // 214 is two buttons of 102 plus a gap of 10. At full size CLEAR starts at 28 + 85 = 113 and
    // APPLY at 225, which centres the pair.
    const auto clearX = 28 + (c - 214) / 2;
    clearButton.setBounds (clearX, bottom.getY(), 102, 36);
    applyButton.setBounds (clearX + 112, bottom.getY(), 102, 36);
}

void CustomRangePopup::paint (juce::Graphics& g)
{
    const auto width = static_cast<float> (getWidth());
    const auto height = static_cast<float> (getHeight());

    // Fills the corners outside the rounded frame as well, so the whole component is covered.
    g.fillAll (juce::Colour (0xff050607));

    const juce::Rectangle<float> frame (0.5f, 0.5f, width - 1.0f, height - 1.0f);
    g.setColour (juce::Colour (0xff050607));
    g.fillRoundedRectangle (frame, 7.0f);
    g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x80)));
    g.drawRoundedRectangle (frame, 7.0f, 1.5f);

    const juce::Rectangle<float> header (10.0f, 10.0f, width - 20.0f, juce::jmin (height - 20.0f, 36.0f));
    g.setColour (juce::Colour (accentColour));
    g.fillRoundedRectangle (header, 5.0f);
    g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x3d)));
    g.drawRoundedRectangle (header, 5.0f, 1.0f);
}
