/*
 * Checks the texts and objects the generator hands to the rest of the program: the words for a
 * category index, the status line after a rating, and the objects that describe single edits. The
 * edit objects are built from an id or an NRPN, and how much they carry depends on whether the
 * parameter table knows it.
 */
#include "generator/GeneratorCategory.h"
#include "generator/LastGeneratedProgram.h"
#include "library/LibraryFolders.h"
#include "parameters/A6ParameterTable.h"
#include "parameters/ModulationRoutes.h"

#include <gtest/gtest.h>

TEST (GeneratorCategory, LabelsIdsAndFolderWords)
{
    struct Case
    {
        int index;
        const char* label;
        const char* id;
        const char* folder;
    };

    // The words are not derived from each other by a change of case alone: index 7 is "STRINGS /
    // CHOIR", "strings-choir" and "StringsChoir". Index -1 gives the same words as 12.
    const Case cases[] {
        { 0, "BASS", "bass", "Bass" },
        { 7, "STRINGS / CHOIR", "strings-choir", "StringsChoir" },
        { 10, "SEQ / ARP", "seq-arp", "SeqArp" },
        { 11, "ATMOSPHERE", "atmosphere", "Atmosphere" },
        { 12, "PROGRAM", "program", "Program" },
        { -1, "PROGRAM", "program", "Program" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (generatorCategoryLabel (c.index), c.label) << c.index;
        EXPECT_EQ (generatorCategoryId (c.index), c.id) << c.index;
        EXPECT_EQ (generatorCategoryFolderName (c.index), c.folder) << c.index;
    }
}

TEST (GeneratorFeedback, StatusTextOfEachRating)
{
    struct Case
    {
        const char* rating;
        const char* label;
        const char* status;
    };

    // A label is appended only where it adds to the rating: no label and "BAD" both end in "BAD.",
    // while "TOO EXPERIMENTAL" follows after a dash.
    const Case cases[] {
        { "safe", "", "BASS feedback saved: SAFE." },
        { "experimental", "", "BASS feedback saved: EXPERIMENTAL." },
        { "good", "", "BASS feedback saved: GOOD." },
        { "bad", "", "BASS feedback saved: BAD." },
        { "bad", "BAD", "BASS feedback saved: BAD." },
        { "bad", "TOO EXPERIMENTAL", "BASS feedback saved: BAD - TOO EXPERIMENTAL." },
    };

    for (const auto& c : cases)
        EXPECT_EQ (generatorFeedbackStatusText ("BASS", c.rating, c.label), c.status) << c.rating << " " << c.label;
}

TEST (GeneratorFeedback, EditObjectsCarryTheTableEntryWhenKnown)
{
    const auto known = makeGeneratedParameterEditObject ({ "osc1.saw", 0, 1 });
    EXPECT_EQ (known["valueKind"].toString(), "raw");
    EXPECT_TRUE (known.getDynamicObject()->hasProperty ("displayMax"));

    // Without a table entry the object keeps three properties and its value counts as a display
    // value.
    const auto unknown = makeGeneratedParameterEditObject ({ "no.such", 1, 2.5 });
    EXPECT_EQ (unknown.getDynamicObject()->getProperties().size(), 3);
    EXPECT_EQ (unknown["valueKind"].toString(), "display");

    const auto route = makeGeneratedInterfaceEditObject ({ "CLOCK MOD ENABLE OFF", modRouteNrpns ("CLOCK MOD")->enableNrpn, 0 });
    EXPECT_EQ (route.getDynamicObject()->getProperties().size(), 3);

    // The NRPN alone leads back to the parameter id; the label "ANY" plays no part in it.
    const auto parameter = makeGeneratedInterfaceEditObject ({ "ANY", findParameterInfo ("osc1.saw")->nrpn, 1 });
    EXPECT_EQ (parameter["parameterId"].toString(), "osc1.saw");
}
