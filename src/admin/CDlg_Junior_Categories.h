#pragma once

#include "platform/CTime.h"
#include "platform/Dialog.h"
#include "platform/Types.h"

class League;
class CJuniorCategory;

// "Junior Categories" (template 241): the league's junior age categories and the qualifying date their
// ages are taken at. "Add", "Edit" and "Delete" change the league at once and stay after "Close" (the
// cancel button, named for what it does). The league holds the qualifying date the dialog shows: a date
// never set becomes today at noon as the dialog opens, and a date picked is stored as the dialog closes,
// by OK, "Close" or Escape alike. m_Changed tells the caller whether the league changed.
class CDlg_Junior_Categories : public Dialog {
public:
    static constexpr int kTemplateId = 241;
    static constexpr int kIdIntro = 1001;
    static constexpr int kIdDateLabel = 1002;
    static constexpr int kIdDate = 1003;
    static constexpr int kIdLowerCaption = 1004;
    static constexpr int kIdUpperCaption = 1005;
    static constexpr int kIdNameCaption = 1006;
    static constexpr int kIdList = 1007;
    static constexpr int kIdAdd = 1008;
    static constexpr int kIdEdit = 1009;
    static constexpr int kIdDelete = 1010;
    static constexpr int kIdGroup = 1011;

    CDlg_Junior_Categories();

    League* m_League = nullptr;
    BOOL m_Changed = FALSE;  // out: a category or the qualifying date changed

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    static const DialogTemplate& CategoriesTemplate();

    void FillList();
    void CheckOverlaps();
    // Runs the editor on the category; whatever closes it, its name and ages are taken back.
    void EditCategory(CJuniorCategory& category);
    CJuniorCategory* Selected();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void MarkChanged();
    // Writes the date being edited, at noon, to the league when it differs from the league's.
    void StoreDate();

    WORD m_HighestId = 0;
    CTime m_Date;  // the qualifying date being edited
};
