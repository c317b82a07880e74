#pragma once

#include <juce_core/juce_core.h>

/** One button of an alert: its text (upper case by convention) and the result it reports.
    Action buttons are numbered from 1; the cancelling button comes last with result 0,
    which is also what Escape reports. */
struct AlertButton
{
    juce::String text;
    int result = 0;
};
