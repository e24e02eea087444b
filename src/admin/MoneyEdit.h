#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class Dialog;

// The money edits of the accounts pages and the arrears dialogs.

// The accounts pages show an amount after two blanks; the arrears dialogs show it bare.
QString AccountsMoneyText(std::int64_t hundredths);

// The amount typed in the edit. Text that is no amount is replaced in the edit by "???.??" and gives
// nothing, so that the caller stores nothing.
std::optional<std::int32_t> ReadMoneyEdit(Dialog& dialog, int id);
// As ReadMoneyEdit, for a button that acts on the amount: a refused amount also takes the focus with its
// "???.??" selected, so what is typed next replaces it.
std::optional<std::int32_t> TakeMoneyEdit(Dialog& dialog, int id);
