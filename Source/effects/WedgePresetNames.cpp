// The WEDGE PRESET selector's own name lists: the same texts as the preset records except for
// two spellings (107 and 116), which each side keeps as it stands.
#include "effects/DigitalEffectNames.h"

namespace
{
// Position alone ties a name to its number, six names to a source row: "Goldfoil", sixth in the
// eighteenth row, is 17 * 6 + 5 = 107. Inserting, removing or sorting entries therefore shifts the
// numbers of the names that follow.
constexpr const char* firstListNames[] {
    "Concert Hall", "Medium Hall", "Small Hall", "Darkness", "Bright Hall", "Classical",
    "String Hall", "Slow Bloom", "Warm Hall", "Stereo Hall", "Aggro Room", "Cedar Room",
    "Marble Room", "TightDrumTrk", "Bkg Vox Room", "Warm Studio", "BackWallSlap", "Paladium",
    "1st Reflect", "Smooth Drums", "Deep Plate", "Bright Plate", "Long Plate", "Slight Plate",
    "VintagePlate", "MemphisPlate", "MoTown Vocal", "Thin Plate", "EeeEmmTee 1", "Dark Plate",
    "Cathedral", "TitanicDepth", "ReflectDrums", "Vacuum", "Screech Gate", "Flashback",
    "LoudNeighbor", "SometimesEko", "Bell Swim", "Reverse Slap", "Kitchen", "Tiled Room",
    "Bedroom", "Stadium PA", "Hall Closet", "MediumChurch", "HollndTunnel", "Shower Stall",
    "RingyStairwl", "Gymnasium", "Groovy Echo", "Slap Back", "AmbientDelay", "Lead Vocal",
    "ChorusedDly", "Drum Remix", "70's Eko", "Wall'O Wedge", "3 Against 2", "Stereo120bpm",
    "SyrupyChorus", "WideStChorus", "StompboxChrs", "VocalThicken", "Fat Fretless", "Slow Sweeper",
    "YerBasicFlng", "TrashyFlange", "BassFlange", "Blues Flange", "Rockin' Lez", "Largo",
    "Dallas Jam", "NuAge Guitar", "Anthem", "Circles", "TremoWedge", "AutoWah",
    "Pinkish", "Wide Vibe", "Inst/Voice", "Drum/Voice", "Meat/Potatos", "Hrdwd/MedHll",
    "Small/Warm", "Small/Gold", "Vocal/Warmth", "Drum/Guitar", "Tiled/VoxBld", "Large/Small",
    "Splash/Slap", "Skysong", "Parallel", "In Orbital", "Dark/Deep", "Tight/Shimmr",
    "Tight Funk", "Warm/Sweeper", "WarmHl/StDly", "Brite/DualFl", "Large Hall", "Medium Hall",
    "TS Room Verb", "Room Reverb", "Chamber", "Drum Room", "Large Plate", "Goldfoil",
    "Room+Hall", "Room+Plate", "Plate+Hall", "Reversi", "Mono Delay", "PingPongDly",
    "MultiTapDly", "TS Delay", "Stereo Chorus", "Quad Chorus", "TS Flange", "Quad Pitch",
    "Lezlie", "Delay>Room", "Chorus>Room", "Room>Flange", "Flng>Dly>Rm", "Room+Delay",
    "Room+Chorus", "Room+Flange",
};

// Continues the numbering at 128, so entry 0, "Basilica", is preset 128 and the last entry,
// "Relaxed Room", is 99 + 128 = 227. Names repeat across and within the lists ("Medium Hall" is 1,
// 101 and 129), so a name can't be turned back into a number.
constexpr const char* secondListNames[] {
    "Basilica", "Medium Hall", "Rimshot Hall", "Japan Hall", "Acoustic Gtr", "Late Hall",
    "StevieVox", "Airy Hall", "Vocal Ballad", "Small Vocal", "Tight Room", "Harlem 1949",
    "Gated Toms", "Hardwood", "Percussion", "Bright Room", "GothamStudio", "Large Room",
    "CapitalChmbr", "StereoAmbnce", "Damped Plate", "Nashville", "Brass Plate", "Thin Plate",
    "Snare Plate", "Extra Small", "Home Plate", "90sDrumSpace", "Vocal PreDly", "Gtr Presence",
    "Wide Library", "Flanged Room", "Big Cave", "ReMiX", "Springss", "Sfortzando!",
    "Glimmer", "SubwayTunnel", "ArcticEchoes", "TapeEko+Room", "Big Bathroom", "9x9 Woodshed",
    "Scary Space", "The Mall", "Empty Hall", "Phone Booth", "Alley Slap", "FlyingSaucer",
    "AutoInterior", "Pentathol", "Ballad Delay", "Tape EkoEko", "KingSighting", "WallOfGuitar",
    "Doubler", "5.5 SecDelay", "Warm Ponger", "Dancin'Delay", "Ping Shing", "Dense Delay",
    "LagoonChorus", "Wide Chorus", "RezzoChorus", "12 String+3", "Real Chorus", "TruStrFlange",
    "Spicy Flange", "Wide Trigger", "Mild Flange", "TremoFlange", "Tearjerker", "Spinnies",
    "Dreamy", "Guitar god", "Tight Keys", "Slow Funk", "Quick Delay", "Half Red",
    "QuadraVerbFX", "Tremolo Soon", "Small/Late", "Dark/Light", "Chamber/Tomb", "Tight/Warm",
    "Cellar/Vntge", "Little/Late", "Cold/Warm", "Small/Medium", "Damped/Wet", "Tight/Loose",
    "Film Noir", "Dancetrance", "Ministri", "Lovesick", "Small/GtrChs", "Big&Wrm/Slap",
    "Funk, Baby", "60's/Tremolo", "Late/Wavy", "Relaxed Room",
};

// The array takes its size from its initialisers, so a lost entry would otherwise compile. A
// missing comma also shows up here, because two adjacent literals join into one and the count
// drops to 127. Two swapped names still pass.
static_assert (std::size (firstListNames) == 128);
// This count and the 128 above back the literal bounds in wedgePresetName, where 128 + 100 = 228.
// Change them together.
static_assert (std::size (secondListNames) == 100);
} // namespace

// Maps one continuous range, 0 to 227, onto the two lists and builds a new string from the stored
// text.
juce::String wedgePresetName (int number)
{
    // True for 0 to 127. The test comes before the cast, since a negative number cast to size_t
    // would become a huge index.
    if (juce::isPositiveAndBelow (number, 128))
        return firstListNames[static_cast<size_t> (number)];

    // Subtracting 128 gives the index in the second list: 128 reads entry 0 and 227 reads entry
    // 99.
    if (number >= 128 && number < 228)
        return secondListNames[static_cast<size_t> (number - 128)];

    // Negative numbers and those from 228 up give an empty string, not an error.
    return {};
}
