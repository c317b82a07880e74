#pragma once

/** Marks, while it lives, that a step of the user's wheel or keys is being handled on a control:
    what the control reports meanwhile is the user's own action, whose steps the surface groups
    into one touch for a plug-in host. Message thread only; scopes nest. */
class UserInputScope
{
public:
    UserInputScope() noexcept;
    ~UserInputScope();

    /** True while any scope lives. */
    static bool isStepBeingHandled() noexcept;

    /** When the last step began (the millisecond counter), also one that moved nothing: a
        wheel turned on at a control's end of travel is still the user's action. */
    static double lastStepStartedAt() noexcept;

    UserInputScope (const UserInputScope&) = delete;
    UserInputScope& operator= (const UserInputScope&) = delete;
};
