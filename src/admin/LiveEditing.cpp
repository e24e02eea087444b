/*
 * Moves numbers between edits and int members through a local of the type the exchange should
 * parse, so the choice of local decides how the text is checked. The member is assigned only when
 * saving succeeded.
 */
#include "admin/LiveEditing.h"

#include "league/League.h"

void ExchangeSigned(DataExchange& dx, int id, int& value, int min, int max) {
    int read = value;
    dx.Text(id, read, min, max);
    if (dx.Saving() && !dx.Failed()) value = read;
}

void ExchangeUnsigned(DataExchange& dx, int id, int& value, int min, int max) {
    unsigned read = static_cast<unsigned>(value);
    dx.Text(id, read, static_cast<unsigned>(min), static_cast<unsigned>(max));
    if (dx.Saving() && !dx.Failed()) value = static_cast<int>(read);
}

void ExchangeByte(DataExchange& dx, int id, int& value, int max) {
    BYTE read = static_cast<BYTE>(value);
    dx.Text(id, read, 0, max);
    if (dx.Saving() && !dx.Failed()) value = read;
}

void MarkLeagueModified(League& league) {
    league.MarkModified();
}
