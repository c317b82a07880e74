#include "widgets/UserInputScope.h"

#include <juce_core/juce_core.h>

namespace
{
// Every surface of the process handles its input on the one message thread, one event at a
// time, so one count serves them all.
int stepsBeingHandled = 0;
double lastStepAt = 0.0;
} // namespace

UserInputScope::UserInputScope() noexcept
{
    ++stepsBeingHandled;
    lastStepAt = juce::Time::getMillisecondCounterHiRes();
}

UserInputScope::~UserInputScope()
{
    --stepsBeingHandled;
}

bool UserInputScope::isStepBeingHandled() noexcept
{
    return stepsBeingHandled > 0;
}

double UserInputScope::lastStepStartedAt() noexcept
{
    return lastStepAt;
}
