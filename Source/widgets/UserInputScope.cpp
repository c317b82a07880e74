#include "widgets/UserInputScope.h"

namespace
{
// Every surface of the process handles its input on the one message thread, one event at a
// time, so one count serves them all.
int stepsBeingHandled = 0;
} // namespace

UserInputScope::UserInputScope() noexcept
{
    ++stepsBeingHandled;
}

UserInputScope::~UserInputScope()
{
    --stepsBeingHandled;
}

bool UserInputScope::isStepBeingHandled() noexcept
{
    return stepsBeingHandled > 0;
}
