#pragma once

/** Number of rows of the A6 parameter table: one ParameterControl and one pending
    hand-over slot per row. */
constexpr int a6ParameterCount = 233;
