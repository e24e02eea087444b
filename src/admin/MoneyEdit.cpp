/*
 * Formats and reads the accounts' money edits. Reading builds in two layers: ReadMoneyEdit parses
 * and marks bad text, and TakeMoneyEdit adds the move of focus, after the marking text is in
 * place.
 */
#include "admin/MoneyEdit.h"

#include "league/Money.h"
#include "platform/Dialog.h"

QString AccountsMoneyText(std::int64_t hundredths) {
    return QStringLiteral("  ") + FormatMoney(hundredths);
}

std::optional<std::int32_t> ReadMoneyEdit(Dialog& dialog, int id) {
    const std::optional<std::int32_t> amount = ParseMoney(dialog.ItemText(id));
    if (!amount) dialog.SetItemText(id, kUnreadableMoney);
    return amount;
}

std::optional<std::int32_t> TakeMoneyEdit(Dialog& dialog, int id) {
    const std::optional<std::int32_t> amount = ReadMoneyEdit(dialog, id);
    if (!amount) dialog.GoToField(id);
    return amount;
}
