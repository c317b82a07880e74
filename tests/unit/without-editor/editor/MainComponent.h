#pragma once

// Found first by every file of the unit-test executable: a unit test, and the plain code it
// tests, compile without the editor. Tests that need MainComponent are surface tests.
#error "A unit test or the code it tests includes editor/MainComponent.h"
