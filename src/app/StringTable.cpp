/*
 * Looks up the program's texts by id in one hash that is filled on the first call. Every lookup
 * goes through LoadResString; the prompt and document functions then split the text at its line
 * breaks and pick one part by its place. An unknown id or an absent part gives an empty string, so
 * callers get no error to handle.
 */
#include "app/StringTable.h"

#include <QHash>
#include <QStringList>

#include "app/CommandIds.h"

namespace {

const QHash<int, QString>& Table() {
    // Being local to the function, the table is built when first asked for, whatever order other
    // files' statics start in. An id entered twice would keep only one of its texts.
    static const QHash<int, QString> table = {
        {IDR_MAINFRAME,
         QStringLiteral("Quorvel\n\nQuorvel\nQuorvel Files (*.tpb)\n.tpb\nQuorvel.Document\nQuorvel.Document")},
        {IDS_APP_TITLE, QStringLiteral("Quorvel")},
        {IDS_OLE_INIT_FAILED,
         QStringLiteral("OLE initialization failed.  Make sure that the OLE libraries are the correct version.")},
        {IDS_IDLE_MESSAGE, QStringLiteral("Ready")},
        {ID_INDICATOR_CAPS, QStringLiteral("CAP")},
        {ID_INDICATOR_NUM, QStringLiteral("NUM")},
        {ID_INDICATOR_SCRL, QStringLiteral("SCRL")},
        // The program's own prompts.
        {ID_VIEW_NEXT_PAGE, QStringLiteral("Next Page\nNext Page")},
        {ID_VIEW_PREVIOUS_PAGE, QStringLiteral("Previous Page\nPrevious Page")},
        {ID_VIEW_TOP_OF_PAGE, QStringLiteral("Top of page\nTop of page")},
        {ID_VIEW_BOTTOM_OF_PAGE, QStringLiteral("Bottom of page\nBottom of page")},
        {ID_RESULTS_ENTER, QStringLiteral("Enter Results\nEnter Results")},
        // The standard prompts of the file, view and help commands.
        {ID_FILE_NEW, QStringLiteral("Create a new document\nNew")},
        {ID_FILE_OPEN, QStringLiteral("Open an existing document\nOpen")},
        {ID_FILE_SAVE, QStringLiteral("Save the active document\nSave")},
        {ID_FILE_SAVE_AS, QStringLiteral("Save the active document with a new name\nSave As")},
        {ID_FILE_PRINT, QStringLiteral("Print the active document\nPrint")},
        {ID_FILE_PRINT_PREVIEW, QStringLiteral("Display full pages\nPrint Preview")},
        {ID_FILE_PRINT_SETUP, QStringLiteral("Change the printer and printing options\nPrint Setup")},
        {ID_FILE_MRU_FILE1, QStringLiteral("Open this document")},
        {ID_FILE_MRU_FILE1 + 1, QStringLiteral("Open this document")},
        {ID_FILE_MRU_FILE1 + 2, QStringLiteral("Open this document")},
        {ID_FILE_MRU_FILE1 + 3, QStringLiteral("Open this document")},
        {ID_APP_EXIT, QStringLiteral("Quit the application; prompts to save documents\nExit")},
        {ID_VIEW_TOOLBAR, QStringLiteral("Show or hide the toolbar\nToggle ToolBar")},
        {ID_VIEW_STATUS_BAR, QStringLiteral("Show or hide the status bar\nToggle StatusBar")},
        {ID_HELP_FINDER, QStringLiteral("List Help topics\nHelp Topics")},
        {ID_APP_ABOUT, QStringLiteral("Display program information, version number and copyright\nAbout")},
    };
    return table;
}

QString PromptPart(int id, int part) {
    // "Create a new document\nNew" gives "Create a new document" as part 0 and "New" as part 1. A
    // prompt without a line break, such as the recent file entries, has no part 1, hence the size
    // check.
    const QStringList parts = LoadResString(id).split(QLatin1Char('\n'));
    return part < parts.size() ? parts[part] : QString();
}

}  // namespace

QString LoadResString(int id) {
    // value() gives an empty string for an id not in the table.
    return Table().value(id);
}

QString CommandStatusText(int id) {
    return PromptPart(id, 0);
}

QString CommandToolTip(int id) {
    return PromptPart(id, 1);
}

QString GetDocString(DocString part) {
    // The enum's numbers are the places in the split string. Empty parts count: the two line
    // breaks after the first "Quorvel" make DocName empty and keep FilterExt, 4, on ".tpb".
    return LoadResString(IDR_MAINFRAME).split(QLatin1Char('\n')).value(static_cast<int>(part));
}
