#pragma once

/** Places on the editor surface, in design pixels of its 1280 by 1024 rectangle, at which a
    test that cannot reach the surface's components (the plug-in test, which drives the
    plug-in's own window through the window system) finds the controls it works. The surface
    tests check every point against the component tree, so a layout change that moves one of
    them fails there, by name. */
namespace orvane::test::surfacePoints
{
struct Point
{
    int x, y;
};

// The page tabs.
constexpr Point performanceTab { 408, 164 };
constexpr Point effectsTab { 1178, 164 };

// PERFORMANCE: the TEMPO row's knob.
constexpr Point tempoKnob { 359, 249 };

// EFFECTS: the VOICE MIX LEVEL slider, the VOICE OUTPUT switch, the ANALOG DISTORTION TYPE
// selector.
constexpr Point voiceMixLevelSlider { 514, 270 };
constexpr Point voiceOutputSwitch { 371, 264 };
constexpr Point distortionTypeSelector { 614, 371 };

// The lower sidebar pane's page list, and the MORPH KNOB once that pane shows it.
constexpr Point lowerSidebarPageList { 162, 523 };
constexpr Point morphKnob { 162, 611 };
} // namespace orvane::test::surfacePoints
