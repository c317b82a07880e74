#pragma once

#include <array>

/** The A6's memory as the editor keeps it: five banks of 128 slots. */
constexpr int libraryBankCount = 5;
constexpr int librarySlotsPerBank = 128;

/** One value per library slot, indexed [bank][program]. */
template <typename Element>
using SlotTable = std::array<std::array<Element, librarySlotsPerBank>, libraryBankCount>;

/** One value per bank. */
template <typename Element>
using BankTable = std::array<Element, libraryBankCount>;
