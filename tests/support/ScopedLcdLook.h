#pragma once

#include "widgets/LcdColourPalette.h"
#include "widgets/LcdDrawing.h"

namespace orvane::test
{
/** Sets the LCD colour scheme and screen type for one test, and puts back the look the
    program starts with (YELLOW, realistic screen) afterwards. */
struct ScopedLcdLook
{
    ScopedLcdLook (int scheme, bool realistic)
    {
        setLcdColourScheme (scheme);
        setRealisticLcdScreen (realistic ? 2 : 1);
    }

    ~ScopedLcdLook()
    {
        setLcdColourScheme (lcdSchemeYellow);
        setRealisticLcdScreen (2);
    }

    JUCE_DECLARE_NON_COPYABLE (ScopedLcdLook)
};
} // namespace orvane::test
