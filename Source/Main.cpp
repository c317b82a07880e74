/*
 * Generates the program's entry point, which has JUCE create and run A6PocApplication.
 */
#include "A6PocApplication.h"

START_JUCE_APPLICATION (A6PocApplication)
