#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** The page the top-bar settings panel shows; the top-bar button of page i is button i. */
enum SettingsPage
{
    settingsPageNone = -1,
    settingsPageA6 = 0,
    settingsPageProgram = 1,
    settingsPageMidi = 2,
    settingsPageLibrarian = 3,
    settingsPageGeneration = 4
};

constexpr int settingsPageCount = 5;

/** "A6 Settings", "Program Settings", "MIDI Settings", "Librarian", "Generation"; empty for
    anything else. */
const char* settingsPageTitle (int page) noexcept;

/** The page shown after top-bar button `pressed`: that page, or none (the panel closes) when
    it is the page already open in the visible panel. */
int settingsPageAfterButton (int currentPage, bool panelVisible, int pressed) noexcept;

/** 470 for the A6 and Program pages, 370 for MIDI and Librarian, 420 for Generation, 190
    for anything else. */
int settingsPanelHeight (int page) noexcept;

/** The panel hangs from the top bar: as wide as the bar, overlapping its bottom edge by
    max(round(8 s), 1). */
juce::Rectangle<int> settingsPanelBounds (juce::Rectangle<int> topBar, double scale, int page);

/** The frame every page shares inside the panel: the controls' column on the left and the
    help display on the right. */
struct SettingsPageFrame
{
    juce::Rectangle<int> content, help;
};

SettingsPageFrame computeSettingsPageFrame (juce::Rectangle<int> panel);

//==============================================================================================
// The pages, laid out in a frame's content column. Every size is also limited by the room
// left, so a panel that is too small gives smaller, then empty rectangles, never negative ones.

struct A6SettingsPageLayout
{
    juce::Rectangle<int> syncHeading;
    std::array<juce::Rectangle<int>, 3> syncButtons; ///< PROGRAM, BANK, SYSTEM SYNC
    juce::Rectangle<int> engineHeading, oscEngineCaption, oscEngineList, filterEngineCaption, filterEngineList;
    juce::Rectangle<int> globalHeading, panelTabDisplay, midiTabDisplay;
};

A6SettingsPageLayout layoutA6SettingsPage (juce::Rectangle<int> content);

/** One setting: its caption above its control. */
struct SettingsCell
{
    juce::Rectangle<int> caption, control;
};

/** The Program Settings controls, indexed like SettingsHelpTexts::ProgramControl. */
constexpr int programSettingsControlCount = 16;

struct ProgramSettingsPageLayout
{
    juce::Rectangle<int> defaultsHeading, resetWarnings, lookAndFeelHeading;
    std::array<SettingsCell, programSettingsControlCount> cells;
};

ProgramSettingsPageLayout layoutProgramSettingsPage (juce::Rectangle<int> content);

/** A port row: caption, port list, CTRL CH caption, channel list. */
struct MidiPortRow
{
    juce::Rectangle<int> caption, portList, channelCaption, channelList;
};

struct MidiSettingsPageLayout
{
    juce::Rectangle<int> connectionHeading;
    MidiPortRow a6Input, a6Output, controller;
    juce::Rectangle<int> openControllerInput;
    juce::Rectangle<int> modeCaption, modeList, scanDevices, openInput, openOutput;
    juce::Rectangle<int> behaviourHeading, followIncoming, sendImmediately, sendShownValues;
};

MidiSettingsPageLayout layoutMidiSettingsPage (juce::Rectangle<int> content);

struct LibrarianPageLayout
{
    juce::Rectangle<int> heading;
    /** SETUP, PROGRAMS, MIXES, BANKS, ENVIRONMENT. */
    std::array<juce::Rectangle<int>, 5> rowCaptions;
    /** The button of each storage action 0..10 (storageActionCaption order). */
    std::array<juce::Rectangle<int>, 11> actionButtons;
};

LibrarianPageLayout layoutLibrarianPage (juce::Rectangle<int> content);

struct GenerationPageLayout
{
    std::array<juce::Rectangle<int>, 12> categoryButtons;
    juce::Rectangle<int> safeCaption, rangeSlider, experimentalCaption;
    juce::Rectangle<int> randomizeCaption, analogDistortion, digitalEffects;
    juce::Rectangle<int> voiceModeCaption, mono, poly;
    juce::Rectangle<int> createTagHashFile;

    // Diagnostic mode only; empty otherwise.
    juce::Rectangle<int> feedbackCaption, badWhyCaption;
    /** SAFE, EXPERIMENTAL, BAD, NOT BASS, DOESNT PLAY, TOO EXPER. */
    std::array<juce::Rectangle<int>, 6> ratingButtons;
    juce::Rectangle<int> tagReference, captureFilterMap, captureFxMap, fxMapStatusTitle;
    juce::Rectangle<int> fxMapInstruction, fxMapTarget, fxMapProgress, generatorStatus;
};

GenerationPageLayout layoutGenerationPage (juce::Rectangle<int> content, bool diagnosticMode);
