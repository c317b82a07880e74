/*
 * Plays short scripts of user actions into HostEditGestures and writes down the begin and end
 * marks a host would hear. A gesture opens with the first value of a target and ends either with
 * the release of the press that holds it or, for unheld values such as wheel steps, after a pause
 * noticed when the clock is looked at. Time comes only from the scripts, so no test waits.
 */
#include <gtest/gtest.h>

#include "editor/HostEditGestures.h"

namespace
{
/** One step of a user's action, at a time in milliseconds: a value of a target (held by a press
    or not), the press going down or up, or the clock looked at. */
struct Step
{
    // The time of pressDown and pressUp is there for the reader alone: run does not pass it on.
    enum Kind { value, step, pressDown, pressUp, clock } kind;
    double at;
    const char* target = "";
    bool held = false;
};

/** What the host hears: "+t" where a gesture of t begins, "-t" where one ends. */
juce::String run (const std::vector<Step>& steps)
{
    HostEditGestures gestures;
    juce::StringArray heard;

    const auto ended = [&heard] (const juce::StringArray& targets)
    {
        for (const auto& target : targets)
            heard.add ("-" + target);
    };

    for (const auto& step : steps)
    {
        switch (step.kind)
        {
            case Step::value:
                // noteValue answers true only for the value that opens a gesture, so further
                // values of an open one leave no mark.
                if (gestures.noteValue (step.target, step.at, step.held))
                    heard.add (juce::String ("+") + step.target);
                break;
            case Step::step:      gestures.noteStep (step.at); break;
            case Step::pressDown: gestures.pressStarted(); break;
            case Step::pressUp:   ended (gestures.pressEnded()); break;
            case Step::clock:     ended (gestures.takeEndedByPause (step.at)); break;
        }
    }

    // Closes whatever the script left open, so that each begin mark gets its end. The second "-a"
    // of the case with steps further apart comes from here.
    ended (gestures.takeAll());
    return heard.joinIntoString (" ");
}
} // namespace

TEST (HostEditGestures, OneActionIsOneGesturePerTargetFromItsFirstValueToItsEnd)
{
    const struct
    {
        const char* name;
        std::vector<Step> steps;
        const char* heard;
    } cases[] {
        { "a drag held past the pause ends with its release",
          { { Step::pressDown, 0 }, { Step::value, 10, "a", true }, { Step::value, 20, "a", true },
            { Step::clock, 2000 }, { Step::value, 2010, "a", true }, { Step::clock, 2100 }, { Step::pressUp, 2200 },
            { Step::clock, 2300 } },
          "+a -a" },
        { "a press moving two targets gives each its gesture, ended together",
          { { Step::pressDown, 0 }, { Step::value, 10, "a", true }, { Step::value, 10, "b", true },
            { Step::value, 30, "a", true }, { Step::pressUp, 40 } },
          "+a +b -a -b" },
        { "wheel steps closer than the pause are one gesture, ended by the pause",
          { { Step::value, 0, "a" }, { Step::value, 300, "a" }, { Step::clock, 700 }, { Step::value, 750, "a" },
            { Step::clock, 1200 }, { Step::clock, 1250 } },
          "+a -a" },
        { "wheel steps that move nothing (at the end of travel) keep the gesture open",
          { { Step::value, 0, "a" }, { Step::step, 300 }, { Step::step, 600 }, { Step::clock, 900 }, { Step::value, 950, "a" },
            { Step::clock, 1400 }, { Step::clock, 1450 } },
          "+a -a" },
        { "steps further apart than the pause are two gestures",
          { { Step::value, 0, "a" }, { Step::clock, 500 }, { Step::value, 600, "a" } },
          "+a -a +a -a" },
        { "a value the widget set as the button went down joins the press that follows",
          { { Step::value, 0, "a" }, { Step::pressDown, 0 }, { Step::value, 20, "a", true }, { Step::clock, 900 },
            { Step::pressUp, 1000 } },
          "+a -a" },
        { "a wheel gesture of another target ends by its pause while a press holds its own",
          { { Step::value, 0, "w" }, { Step::value, 100, "a", true }, { Step::clock, 600 }, { Step::pressUp, 900 } },
          "+w +a -w -a" },
        { "a release ends nothing that a press does not hold",
          { { Step::value, 0, "w" }, { Step::pressUp, 100 }, { Step::clock, 400 }, { Step::clock, 600 } },
          "+w -w" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (run (c.steps), juce::String (c.heard)) << c.name;
}
