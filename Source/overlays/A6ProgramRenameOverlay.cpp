/*
 * Asks for a new Program name in a centred panel and reports either the accepted name or a cancel.
 * Each edit of the name field runs updateValidation(), which enables or disables the rename
 * button, and submit() relies on that button state as its gate. Buttons, keys in the name field
 * and keys on the overlay itself all lead to submit() or cancel(). These two share the closed
 * flag, so at most one callback runs, and only once. paint() and resized() both start from
 * panelBoundsFor(), which keeps the drawn panel and the child components aligned.
 */
#include "overlays/A6ProgramRenameOverlay.h"

#include "widgets/LcdPaletteStyling.h"
#include "widgets/LookDrawingHelpers.h"
#include "widgets/WidgetFocus.h"

A6ProgramRenameOverlay::A6ProgramRenameOverlay (const juce::String& currentNameToShow, const juce::String& subtitleText,
                                                juce::Colour accentColour, int maximumNameLength,
                                                const juce::String& allowedNameCharacters,
                                                std::function<void (const juce::String&)> submitCallback,
                                                std::function<void()> cancelCallback)
    : currentName (currentNameToShow),
      subtitle (subtitleText),
      accent (accentColour),
      maximumLength (maximumNameLength),
      allowedCharacters (allowedNameCharacters),
      onSubmit (std::move (submitCallback)),
      onCancel (std::move (cancelCallback))
{
    setInterceptsMouseClicks (true, true);
    setWantsKeyboardFocus (true);

    for (auto* caption : { &currentNameCaption, &newNameCaption })
    {
        caption->setColour (juce::Label::textColourId, juce::Colours::white);
        caption->setFont (LookDrawing::makeFont (12.0f, true));
        caption->setJustificationType (juce::Justification::centredLeft);
    }

    for (auto* field : { &currentNameField, &newNameField })
    {
        field->setMultiLine (false);
        field->setJustification (juce::Justification::centredLeft);
        field->setFont (LookDrawing::makeFont (18.0f, true));
        applyLcdPaletteToTextEditor (*field, true);
    }

    currentNameField.setText (currentName, false);
    currentNameField.applyFontToAllText (LookDrawing::makeFont (18.0f, true));
    currentNameField.setReadOnly (true);
    // Clicks on the read-only field pass through it, so it cannot be selected or take focus by
    // mouse.
    currentNameField.setInterceptsMouseClicks (false, false);

    // Limits what can be typed; validatedName() still checks the whole text before it is accepted.
    newNameField.setInputRestrictions (maximumLength, allowedCharacters);
    newNameField.setTooltip ("Enter a new A6 Program name using 1 to 16 printable characters.");
    newNameField.onTextChange = [this] { updateValidation(); };
    // The editor handles Return and Escape itself while it has the focus, so these two handlers
    // are needed besides keyPressed().
    newNameField.onReturnKey = [this] { submit(); };
    newNameField.onEscapeKey = [this] { cancel(); };

    validationLabel.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha (static_cast<juce::uint8> (0xc7)));
    validationLabel.setFont (LookDrawing::makeFont (13.0f, false));
    validationLabel.setJustificationType (juce::Justification::centredLeft);

    for (auto* button : { &renameButton, &cancelButton })
    {
        button->setLookAndFeel (&buttonLook);
        button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button->setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    }

    renameButton.onClick = [this] { submit(); };
    cancelButton.onClick = [this] { cancel(); };

    for (auto* child : std::initializer_list<juce::Component*> { &currentNameCaption, &currentNameField, &newNameCaption, &newNameField,
                                                                 &validationLabel, &renameButton, &cancelButton })
        addAndMakeVisible (*child);

    keepKeyboardFocusOffWidgets (*this); // keys stay with the overlay and its name field
    // The name field starts empty, so this first call disables the rename button and shows the
    // prompt before anything is typed.
    updateValidation();
}

// Both buttons borrow buttonLook, and JUCE expects no component to be using a LookAndFeel when it
// is destroyed.
A6ProgramRenameOverlay::~A6ProgramRenameOverlay()
{
    renameButton.setLookAndFeel (nullptr);
    cancelButton.setLookAndFeel (nullptr);
}

// Returns the trimmed name, or an empty string when it is not acceptable. Empty can stand for
// failure because an empty name is itself refused. "  Pad 1 " becomes "Pad 1" and counts as 5
// characters.
juce::String A6ProgramRenameOverlay::validatedName() const
{
    const auto text = newNameField.getText().trim();

    if (text.isEmpty() || text.length() > maximumLength)
        return {};

    // A character has to pass both tests: the range 32..126 holds even if the allowed set contains
    // more.
    for (const auto character : text)
        if (character < 32 || character > 126 || ! allowedCharacters.containsChar (character))
            return {};

    return text;
}

void A6ProgramRenameOverlay::updateValidation()
{
    const auto name = validatedName();
    // Both sides are trimmed, so adding blanks around the current name is no change, while a
    // different letter case is one.
    const auto changed = name.isNotEmpty() && name != currentName.trim();

    renameButton.setEnabled (changed);

    juce::String text;

    // Empty input is tested first because validatedName() returns the same empty string for it as
    // for an invalid name.
    if (newNameField.getText().trim().isEmpty())
        text = "Enter 1 to 16 printable characters.";
    else if (name.isEmpty())
        text = "That name is not valid for an A6 Program.";
    else if (! changed)
        text = "Enter a name different from the current name.";
    else
        text = "Name is valid.";

    validationLabel.setText (text, juce::dontSendNotification);
}

void A6ProgramRenameOverlay::submit()
{
    // Return in the name field arrives here without passing through the button, so the button's
    // state has to be checked again.
    if (closed || ! renameButton.isEnabled())
        return;

    const auto name = validatedName();

    if (name.isEmpty())
        return;

    // Set before the callback, so a cancel or second submit triggered while it runs does nothing.
    closed = true;

    if (onSubmit != nullptr)
        onSubmit (name);
}

void A6ProgramRenameOverlay::cancel()
{
    if (closed)
        return;

    closed = true;

    if (onCancel != nullptr)
        onCancel();
}

// JUCE can give the focus only to a component that is on screen, so a call before the overlay is
// showing has no effect.
void A6ProgramRenameOverlay::focusNewName()
{
    if (newNameField.isShowing())
        newNameField.grabKeyboardFocus();
}

// Centres a panel of 420..560 by 280..318. An area of 800 x 600 gives 560 x 318 at (120, 141); the
// lower limits hold even when the area is smaller than the panel plus its margins.
juce::Rectangle<int> A6ProgramRenameOverlay::panelBoundsFor (int width, int height)
{
    const auto panelWidth = juce::jlimit (420, 560, width - 140);
    const auto panelHeight = juce::jlimit (280, 318, height - 120);
    return { width / 2 - panelWidth / 2, height / 2 - panelHeight / 2, panelWidth, panelHeight };
}

void A6ProgramRenameOverlay::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha (static_cast<juce::uint8> (0x94)));

    const auto panel = panelBoundsFor (getWidth(), getHeight());
    const auto box = panel.toFloat().reduced (0.5f);
    g.setColour (juce::Colour (0xff050607));
    g.fillRoundedRectangle (box, 6.0f);
    g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x80)));
    g.drawRoundedRectangle (box, 6.0f, 1.6f);

    const juce::Rectangle<int> band (panel.getX() + 22, panel.getY() + 18, panel.getWidth() - 44, 34);
    g.setColour (accent);
    g.fillRoundedRectangle (band.toFloat(), 5.0f);
    g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0x3d)));
    g.drawRoundedRectangle (band.toFloat(), 5.0f, 1.0f);

    // The band inset by 14 at the sides and 4 above and below. Title and subtitle share it, one
    // aligned left and the other right, each on a single line.
    const juce::Rectangle<int> titleArea (panel.getX() + 36, panel.getY() + 22, panel.getWidth() - 72, 26);
    g.setColour (juce::Colours::white);
    g.setFont (LookDrawing::makeFont (18.0f, true));
    g.drawFittedText ("RENAME PROGRAM", titleArea, juce::Justification::centredLeft, 1);

    g.setColour (juce::Colours::white.withAlpha (static_cast<juce::uint8> (0xb8)));
    g.setFont (LookDrawing::makeFont (13.0f, true));
    g.drawFittedText (subtitle, titleArea, juce::Justification::centredRight, 1);
}

// Serves the keys that reach the overlay rather than the name field. Escape counts as handled even
// after closing.
bool A6ProgramRenameOverlay::keyPressed (const juce::KeyPress& key)
{
    const auto plain = ! key.getModifiers().isShiftDown() && ! key.getModifiers().isCtrlDown() && ! key.getModifiers().isAltDown();

    if (key.getKeyCode() == juce::KeyPress::escapeKey && plain)
    {
        cancel();
        return true;
    }

    if (key.getKeyCode() == juce::KeyPress::returnKey && plain)
    {
        // With nothing valid to submit, Return is reported as unused and goes on to the parent.
        if (! renameButton.isEnabled())
            return false;

        submit();
        return true;
    }

    return false;
}

void A6ProgramRenameOverlay::resized()
{
    const auto panel = panelBoundsFor (getWidth(), getHeight());
    // The column is cut from the top down, so the order of these calls is the order on screen.
    // With the margin of 20, the pieces end 233 below the panel's top; the buttons are placed from
    // the bottom edge instead.
    auto content = panel.reduced (28, 20);
    const auto buttonRowY = panel.getBottom() - 56;

    content.removeFromTop (52);
    currentNameCaption.setBounds (content.removeFromTop (18));
    content.removeFromTop (4);
    currentNameField.setBounds (content.removeFromTop (34));
    content.removeFromTop (16);
    newNameCaption.setBounds (content.removeFromTop (18));
    content.removeFromTop (4);
    newNameField.setBounds (content.removeFromTop (34));
    content.removeFromTop (5);
    validationLabel.setBounds (content.removeFromTop (28));

    const auto contentX = panel.getX() + 28;
    const auto contentWidth = panel.getWidth() - 56;
    // 236 is two buttons of 112 with a gap of 12, and 124 is one button plus that gap. In a panel
    // 560 wide the pair starts at 28 + (504 - 236) / 2 = 162 and ends 162 before the right edge.
    const auto cancelX = contentX + (contentWidth - 236) / 2;
    cancelButton.setBounds (cancelX, buttonRowY, 112, 36);
    renameButton.setBounds (cancelX + 124, buttonRowY, 112, 36);
}
