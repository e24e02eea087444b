#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

#include "document/CQuorvelDoc.h"
#include "gui/QtFontChooser.h"
#include "gui/QtUiHost.h"
#include "league/CFontData.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"
#include "platform/FileName.h"
#include "platform/StandardColours.h"
#include "reports/choosers/ReportChoosers.h"
#include "support/ByteNamedFiles.h"
#include "support/HeadlessUiTest.h"
#include "support/LeagueBuilder.h"

namespace {

// Acts on the modal window that the call under test opens, once its event loop runs.
void WhenModalShows(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) modal = QApplication::activePopupWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

TEST(QtUiHostTest, MessageBoxCarriesTheCaptionAndAnswersWithTheButtonPressed) {
    QtUiHost host;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    WhenModalShows([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(host.MessageBox(QStringLiteral("Save Changes?"), MB_YESNOCANCEL | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(title, "Quorvel");
    EXPECT_EQ(text, "Save Changes?");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, 3);
}

class NameDialog : public Dialog {
public:
    static constexpr int kIdName = 1002;
    NameDialog()
        : Dialog(DialogTemplate(242, QStringLiteral("Junior Categories"), 157, 60)
                     .Edit(kIdName, 7, 7, 100, 12)
                     .DefButton(IDOK, QStringLiteral("OK"), 7, 40, 50, 14)) {}
    QString m_Name;

protected:
    void DoDataExchange(DataExchange& dx) override { dx.Text(kIdName, m_Name); }
};

TEST(QtUiHostTest, ModalDialogRunsUntilTheDialogEnds) {
    QtUiHost host;
    ScopedUiHost install(host);
    NameDialog dlg;
    WhenModalShows([](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Junior Categories");
        auto* edit = modal->findChild<QLineEdit*>(QString::number(NameDialog::kIdName));
        ASSERT_NE(edit, nullptr);
        QTest::keyClicks(edit, QStringLiteral("Cadets"));
        QTest::keyClick(edit, Qt::Key_Enter);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_Name, "Cadets");

    NameDialog cancelled;
    WhenModalShows([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
}

TEST(QtUiHostTest, ContextMenuReturnsTheChosenId) {
    QtUiHost host;
    WhenModalShows([](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 3);
        EXPECT_TRUE(menu->actions()[1]->isSeparator());
        EXPECT_FALSE(menu->actions()[2]->isEnabled());
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const std::vector<MenuItem> items = {
        {10, QStringLiteral("Edit Player")}, {0, {}}, {11, QStringLiteral("Arrears"), false}};
    EXPECT_EQ(host.ContextMenu(items, QPoint(10, 10)), 10);
}

TEST(QtUiHostTest, WaitCursorOverridesTheCursorWhileItLives) {
    QtUiHost host;
    ScopedUiHost install(host);
    {
        WaitCursor wait;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtUiHostTest, FilterTurnsIntoQtNameFilters) {
    EXPECT_EQ(QtNameFilters(QStringLiteral("Report Files (*.rep) | *.rep | All Files (*.*) | *.* ||")),
              QStringList({"Report Files (*.rep)", "All Files (*)"}));
    EXPECT_EQ(QtNameFilters(QStringLiteral("Pages|*.htm;*.html||")), QStringList({"Pages (*.htm *.html)"}));
    EXPECT_TRUE(QtNameFilters(QString()).isEmpty());
}

// The open and save choosers start in the folder the program hands them (the one a file of their kind was
// last chosen in); a folder the proposed name carries itself (a league's own file) wins. The host itself
// keeps no folder: each kind of file keeps its own (platform/FileChoosers.h).
TEST(QtUiHostTest, FileChoosersStartInTheFolderGiven) {
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    QFile existing(second.filePath(QStringLiteral("Old.tpb")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QtUiHost host;
    FileDialogOptions options;
    options.filter = QStringLiteral("Quorvel Files (*.tpb) | *.tpb ||");
    options.defaultName = QStringLiteral("League.tpb");
    options.startFolder = first.path();

    // A chooser's folder when it opens, and the file then chosen in it.
    auto choose = [](QString& folder, const QString& file) {
        WhenModalShows([&folder, file](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(chooser, nullptr);
            folder = chooser->directory().absolutePath();
            chooser->selectFile(file);
            QMetaObject::invokeMethod(chooser, "accept");
        });
    };

    QString shown;
    QString path;
    choose(shown, second.filePath(QStringLiteral("League.tpb")));
    ASSERT_TRUE(host.ChooseSaveFile(options, path));
    EXPECT_EQ(shown, first.path());
    EXPECT_EQ(path, second.filePath(QStringLiteral("League.tpb")));

    choose(shown, existing.fileName());
    ASSERT_TRUE(host.ChooseOpenFile(FileDialogOptions{options.filter, {}, {}, {}, second.path()}, path));
    EXPECT_EQ(shown, second.path());
    EXPECT_EQ(path, existing.fileName());

    options.defaultName = second.filePath(QStringLiteral("Named.tpb"));
    choose(shown, options.defaultName);
    ASSERT_TRUE(host.ChooseSaveFile(options, path));
    EXPECT_EQ(shown, second.path());
}

// A league named in Latin-1 ("caf\xE9.tpb"): the name chosen as the chooser reads it (U+FFFD for the byte),
// or typed as it reads in Latin-1, opens that very file.
TEST(QtUiHostTest, FileOpenOfANameInLatin1OpensThatFile) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    ByteNamedFiles made;
    const QString league = FileNameFromBytes(made.Add(folder + "/caf\xE9.tpb"));
    {
        CQuorvelDoc doc;
        LeagueBuilder(doc).Teams(2, 2).Round(1, {{1, 2}});
        doc.m_LeagueName = QStringLiteral("Latin League");
        ASSERT_TRUE(doc.OnSaveDocument(league)) << doc.GetLastError().toStdString();
    }
    QtUiHost host;
    // As the chooser shows the name, and as the user types it reading the byte as Latin-1.
    for (const QString& typed : {QStringLiteral("caf\uFFFD.tpb"), QStringLiteral("caf\u00E9.tpb")}) {
        SCOPED_TRACE(typed.toStdString());
        WhenModalShows([&dir, &typed](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(chooser, nullptr);
            chooser->selectFile(dir.path() + u'/' + typed);
            QMetaObject::invokeMethod(chooser, "accept");
            // A chooser that refused the name ("File not found") would stay open: it is closed, so that
            // the test fails on the path rather than hang.
            QTimer::singleShot(2000, chooser, &QDialog::reject);
        });
        QString path;
        ASSERT_TRUE(host.ChooseOpenFile(
            FileDialogOptions{QStringLiteral("Quorvel Files (*.tpb) | *.tpb ||"), {}, {}, {}, dir.path()}, path));
        EXPECT_EQ(FileNameBytes(path), folder + "/caf\xE9.tpb");
        CQuorvelDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(path)) << doc.GetLastError().toStdString();
        EXPECT_EQ(doc.m_LeagueName, QStringLiteral("Latin League"));
    }
}

// A name the program proposes with a byte no UTF-8 holds (the PDF of "caf\xE9.tpb"): the chooser shows it
// with U+FFFD for the byte, and the name taken as offered is the proposed one, bytes and all; a name the
// user typed over is the user's.
TEST(QtUiHostTest, ASaveNameProposedInLatin1IsChosenWithItsBytes) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    QtUiHost host;
    FileDialogOptions options;
    options.startFolder = dir.path();
    options.filter = QStringLiteral("PDF Files (*.pdf) | *.pdf ||");
    options.defaultExtension = QStringLiteral("pdf");
    const struct {
        const char* what;
        QString proposed;
        QString typed;  // empty: the name as offered
        QByteArray chosen;
    } cases[] = {
        {"a name as offered", FileNameFromBytes("caf\xE9.pdf"), {}, folder + "/caf\xE9.pdf"},
        {"a path as offered", FileNameFromBytes(folder + "/caf\xE8.pdf"), {}, folder + "/caf\xE8.pdf"},
        {"a name typed over", FileNameFromBytes("caf\xE9.pdf"), QStringLiteral("mine.pdf"), folder + "/mine.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        options.defaultName = c.proposed;
        QString offered;
        WhenModalShows([&offered, &c, &dir](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(chooser, nullptr);
            offered = chooser->selectedFiles().value(0);
            if (!c.typed.isEmpty()) chooser->selectFile(dir.path() + u'/' + c.typed);
            QMetaObject::invokeMethod(chooser, "accept");
        });
        QString path;
        ASSERT_TRUE(host.ChooseSaveFile(options, path));
        EXPECT_TRUE(offered.endsWith(QStringLiteral("caf\uFFFD.pdf"))) << offered.toStdString();
        EXPECT_EQ(FileNameBytes(path), c.chosen);
    }
}

TEST(QtFontChooserTest, ShowsThePresetAndReturnsTheChoice) {
    FontChoice preset;
    preset.face = QStringLiteral("Liberation Sans");
    preset.pointSizeTenths = 120;
    preset.weight = 700;
    preset.italic = true;
    preset.underline = true;
    preset.colour = RGB(0, 255, 255);
    QtFontChooser chooser(preset, nullptr);
    EXPECT_EQ(chooser.ColourList()->count(), 16);
    EXPECT_EQ(chooser.ColourList()->currentText(), "Aqua");

    FontChoice choice = chooser.Choice();
    EXPECT_EQ(choice.face, preset.face);
    EXPECT_EQ(choice.pointSizeTenths, 120);
    EXPECT_EQ(choice.weight, 700);
    EXPECT_TRUE(choice.italic);
    EXPECT_TRUE(choice.underline);
    EXPECT_FALSE(choice.strikeOut);
    EXPECT_EQ(choice.colour, preset.colour);
    EXPECT_LT(choice.screenHeight, 0);

    chooser.ColourList()->setCurrentIndex(9);
    EXPECT_EQ(chooser.Choice().colour, RGB(255, 0, 0));

    preset.colour = RGB(1, 2, 3);  // not one of the sixteen: kept unless a colour is chosen
    QtFontChooser odd(preset, nullptr);
    EXPECT_EQ(odd.ColourList()->currentIndex(), -1);
    EXPECT_EQ(odd.Choice().colour, RGB(1, 2, 3));
}

}  // namespace

namespace {

// The chooser's size field: the one line edit that shows the preset's size.
QLineEdit* SizeField(QtFontChooser* chooser, const QString& size) {
    for (QLineEdit* edit : chooser->FontDialog()->findChildren<QLineEdit*>())
        if (edit->text() == size && !edit->isReadOnly()) return edit;
    return nullptr;
}

CFontData ArialBold11() {
    CFontData font;
    font.m_FaceName = QStringLiteral("Arial");
    font.m_Bold = 1;
    font.m_PointSize = 11;
    font.m_Height = -220;
    return font;
}

}  // namespace

// "Arial" is a name the system substitutes: the chooser opens on the face that draws it, in its Bold, and
// a changed size alone gives back the stored name and style with the new size. Return in the size field
// accepts, as in any dialog.
TEST(QtFontChooserTest, OpensOnASubstitutedFaceAndKeepsItWhenOnlyTheSizeChanges) {
    QtUiHost host;
    ScopedUiHost installed(host);
    CFontData font = ArialBold11();
    QString shownFamily;
    QString shownStyle;
    WhenModalShows([&](QWidget* modal) {
        auto* chooser = dynamic_cast<QtFontChooser*>(modal);
        ASSERT_NE(chooser, nullptr);
        const QFont shown = chooser->FontDialog()->currentFont();
        shownFamily = shown.family();
        shownStyle = QFontDatabase::styleString(shown);
        QLineEdit* size = SizeField(chooser, QStringLiteral("11"));
        if (!size) {
            ADD_FAILURE() << "no size field showing 11";
            chooser->reject();
            return;
        }
        size->selectAll();
        QTest::keyClicks(size, QStringLiteral("16"));
        QTest::keyClick(size, Qt::Key_Return);
        // A chooser that ignored Return would stay open: closed here so that the test fails rather than hang.
        if (chooser->isVisible()) chooser->reject();
    });
    ASSERT_TRUE(ChooseReportFont(font));
    EXPECT_EQ(shownFamily, QFontInfo(QFont(QStringLiteral("Arial"))).family());
    EXPECT_NE(shownFamily, QStringLiteral("Arial"));  // else the system has the face and this proves nothing
    EXPECT_EQ(shownStyle, QStringLiteral("Bold"));
    QString description;
    font.GetDescription(description);
    EXPECT_EQ(font.m_FaceName, QStringLiteral("Arial"));
    EXPECT_EQ(font.m_Bold, 1);
    EXPECT_EQ(font.m_PointSize, 16);
    EXPECT_EQ(font.m_Height, -320);
    EXPECT_TRUE(description.contains(QStringLiteral("Arial Bold  16 Pt."))) << description.toStdString();
}

// A face the user picks is returned under its own name; Escape anywhere in the chooser cancels it whole.
TEST(QtFontChooserTest, ReturnsAChosenFaceAndCancelsOnEscape) {
    FontChoice preset;
    preset.face = QStringLiteral("Arial");
    preset.pointSizeTenths = 110;
    QtFontChooser chooser(preset, nullptr);
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPointSizeF(11);
    chooser.FontDialog()->setCurrentFont(serif);
    EXPECT_EQ(chooser.Choice().face, QStringLiteral("Liberation Serif"));

    QtUiHost host;
    ScopedUiHost installed(host);
    CFontData font = ArialBold11();
    WhenModalShows([](QWidget* modal) {
        auto* chooser = dynamic_cast<QtFontChooser*>(modal);
        ASSERT_NE(chooser, nullptr);
        QLineEdit* size = SizeField(chooser, QStringLiteral("11"));
        ASSERT_NE(size, nullptr);
        QTest::keyClicks(size, QStringLiteral("4"));
        QTest::keyClick(size, Qt::Key_Escape);
        if (chooser->isVisible()) chooser->accept();
    });
    EXPECT_FALSE(ChooseReportFont(font));
    EXPECT_EQ(font.m_PointSize, 11);
}

namespace {

// Picks a family in the chooser's family list, as a click on its row does; false when it is not listed.
bool PickFamily(QtFontChooser& chooser, const QString& family) {
    const QList<QListView*> lists = chooser.FontDialog()->findChildren<QListView*>();
    if (lists.isEmpty()) return false;
    QListView* families = lists.front();  // family, style, size: in the order the dialog makes them
    const QModelIndexList found =
        families->model()->match(families->model()->index(0, 0), Qt::DisplayRole, family, 1, Qt::MatchFixedString);
    if (found.isEmpty()) return false;
    families->setCurrentIndex(found.front());
    return true;
}

}  // namespace

// A face picked keeps the style chosen, or the face's nearest: a condensed face whose styles are named
// otherwise ("Condensed", "Condensed Bold Oblique") must not jump to whichever it lists first.
TEST(QtFontChooserTest, AFacePickedKeepsTheChosenStyleOrItsNearest) {
    struct Case {
        const char* family;
        int weight;
        bool italic;
    };
    const Case cases[] = {
        {"DejaVu Sans Condensed", 400, false}, {"DejaVu Sans Condensed", 700, false},
        {"DejaVu Sans Condensed", 700, true},  {"DejaVu Sans Condensed", 400, true},
        {"DejaVu Serif", 700, true},           {"Liberation Serif", 400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " " << c.weight << (c.italic ? " italic" : ""));
        FontChoice preset;
        preset.face = QStringLiteral("Liberation Sans");
        preset.pointSizeTenths = 100;
        preset.weight = c.weight;
        preset.italic = c.italic;
        QtFontChooser chooser(preset, nullptr);
        ASSERT_TRUE(PickFamily(chooser, QString::fromLatin1(c.family)));
        const FontChoice choice = chooser.Choice();
        EXPECT_EQ(choice.face, QString::fromLatin1(c.family));
        EXPECT_EQ(choice.weight, c.weight);
        EXPECT_EQ(choice.italic, c.italic);
        EXPECT_EQ(choice.pointSizeTenths, 100);
    }
}

namespace {

// Clicks the row of the chooser's list (0 family, 1 style, 2 size) that reads `text`, as the mouse does;
// false when no row reads so.
bool ClickRow(QtFontChooser& chooser, int list, const QString& text) {
    QListView* view = chooser.FontDialog()->findChildren<QListView*>().value(list);
    if (!view) return false;
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchFixedString);
    if (found.isEmpty()) return false;
    view->scrollTo(found.front());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found.front()).center());
    return view->currentIndex() == found.front();
}

}  // namespace

// Return in any list of the chooser is its OK, as in the size box: the choice is stored and the chooser
// closes whole. Escape in any list cancels it whole. Qt's own dialog took Return in the family and style
// lists as its own OK and hid itself, leaving an empty "Font" window of a colour and two buttons.
TEST(QtFontChooserTest, ReturnInAnyListIsOkForTheWholeChooser) {
    struct Case {
        const char* where;
        int list;
        const char* row;
        Qt::Key key;
        bool chosen;
        const char* face;
        bool bold;
        bool italic;
        int points;
    };
    const Case cases[] = {
        {"style", 1, "Italic", Qt::Key_Return, true, "Liberation Sans", false, true, 11},
        {"family", 0, "Liberation Serif", Qt::Key_Return, true, "Liberation Serif", false, false, 11},
        {"size", 2, "14", Qt::Key_Return, true, "Liberation Sans", false, false, 14},
        {"style", 1, "Bold", Qt::Key_Enter, true, "Liberation Sans", true, false, 11},
        {"style", 1, "Italic", Qt::Key_Escape, false, "Liberation Sans", false, false, 11},
        {"family", 0, "Liberation Serif", Qt::Key_Escape, false, "Liberation Sans", false, false, 11},
    };
    QtUiHost host;
    ScopedUiHost installed(host);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " in the " << c.where << " list, key " << c.key);
        CFontData font;
        font.m_FaceName = QStringLiteral("Liberation Sans");
        font.m_PointSize = 11;
        font.m_Height = -220;
        bool clicked = false;
        bool leftOpen = false;
        bool fontsShown = true;
        WhenModalShows([&](QWidget* modal) {
            auto* chooser = dynamic_cast<QtFontChooser*>(modal);
            ASSERT_NE(chooser, nullptr);
            clicked = ClickRow(*chooser, c.list, QString::fromLatin1(c.row));
            QListView* view = chooser->FontDialog()->findChildren<QListView*>().value(c.list);
            if (clicked) QTest::keyClick(view, c.key);
            // A chooser the key left open is closed here, so that the case fails rather than hang.
            leftOpen = chooser->isVisible();
            fontsShown = chooser->FontDialog()->isVisibleTo(chooser);
            if (leftOpen) chooser->reject();
        });
        const bool chosen = ChooseReportFont(font);
        ASSERT_TRUE(clicked);
        EXPECT_FALSE(leftOpen) << "the key did not close the chooser";
        EXPECT_TRUE(fontsShown) << "the chooser lost its lists";
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(font.m_FaceName, QString::fromLatin1(c.face));
        EXPECT_EQ(font.m_Italic != 0, c.italic);
        EXPECT_EQ(font.m_Bold != 0, c.bold);
        EXPECT_EQ(font.m_PointSize, c.points);
    }
}

namespace {

std::string Described(const FontChoice& font) {
    return QStringLiteral("%1 %2/10 pt (screen %3) weight %4%5%6%7 colour %8")
        .arg(font.face)
        .arg(font.pointSizeTenths)
        .arg(font.screenHeight)
        .arg(font.weight)
        .arg(font.italic ? QStringLiteral(" italic") : QString())
        .arg(font.underline ? QStringLiteral(" underline") : QString())
        .arg(font.strikeOut ? QStringLiteral(" strike-out") : QString())
        .arg(font.colour, 6, 16, QLatin1Char('0'))
        .toStdString();
}

// The style a font is drawn with: the face the font system picks for it.
QString DrawnStyle(const QFont& font) {
    return QFontInfo(font).styleName();
}

// Presses the chooser's OK, once it shows, and reports the font it showed.
void PressOkWhenTheChooserShows(QFont& shown) {
    WhenModalShows([&shown](QWidget* modal) {
        auto* chooser = dynamic_cast<QtFontChooser*>(modal);
        ASSERT_NE(chooser, nullptr);
        shown = chooser->FontDialog()->currentFont();
        auto* buttons = chooser->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (!buttons) {
            chooser->reject();
            FAIL() << "the chooser has no buttons";
        }
        buttons->button(QDialogButtonBox::Ok)->click();
    });
}

}  // namespace

// Opened on a font of any installed family in any of its styles, whatever the face calls them ("Book",
// "Roman", "Demi", "Oblique"), the chooser shows the style the font is drawn with, with its effects and
// colour; OK without a change gives back exactly the font it was given.
TEST(QtFontChooserTest, OkOnAFontOfEveryFamilyInEachStyleGivesItBack) {
    QtUiHost host;
    int tried = 0;
    for (const QString& family : QFontDatabase::families()) {
        for (const QString& style : QFontDatabase::styles(family)) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(family, style).toStdString());
            const QFont styled = QFontDatabase::font(family, style, 12);
            FontChoice given;
            given.face = family;
            given.pointSizeTenths = 120 + 5 * (tried % 2);  // half points too, which the dialog rounds
            given.screenHeight = -17 - tried % 3;
            given.weight = styled.weight();
            given.italic = styled.italic();
            given.underline = tried % 2 == 0;
            given.strikeOut = tried % 3 == 0;
            given.colour = kStandardColours[tried % kStandardColours.size()];
            ++tried;
            QFont drawn(family);
            drawn.setWeight(static_cast<QFont::Weight>(given.weight));
            drawn.setItalic(given.italic);

            QFont shown;
            PressOkWhenTheChooserShows(shown);
            FontChoice chosen = given;
            ASSERT_TRUE(host.ChooseFont(chosen));
            // The face drawn, not the slant: a face with no slanted style is slanted by the font system,
            // which no chooser lists ("Monospace" italic is "Noto Sans Mono" "Regular", slanted).
            EXPECT_EQ(DrawnStyle(shown), DrawnStyle(drawn)) << QFontDatabase::styleString(shown).toStdString();
            EXPECT_EQ(shown.underline(), given.underline);
            EXPECT_EQ(shown.strikeOut(), given.strikeOut);
            EXPECT_EQ(Described(chosen), Described(given));
        }
    }
    EXPECT_GT(tried, 20) << "too few fonts installed to tell anything";
}

// DejaVu Serif 12 calls its upright style "Book" and lists "Condensed Italic" first: the chooser opens on
// "Book" and OK leaves the record as it was, byte for byte, those bytes the chooser cannot show included.
TEST(QtFontChooserTest, OkOnAStoredFontLeavesItsRecordAsItWas) {
    QtUiHost host;
    ScopedUiHost installed(host);
    CFontData serif;
    serif.m_FaceName = QStringLiteral("DejaVu Serif");
    serif.m_PointSize = 12;
    serif.m_Height = -240;
    serif.m_ScreenHeight = -16;
    CFontData odd = serif;  // 12.5 pt, a bold byte of 2, a measured height
    odd.m_Height = -250;
    odd.m_Bold = 2;
    odd.m_Underline = 1;
    odd.m_Colour = RGB(0, 0, 128);
    odd.m_ScreenHeight = -99;
    odd.m_TextHeight = -321;
    for (const CFontData& given : {serif, odd}) {
        CFontData font = given;
        QFont shown;
        PressOkWhenTheChooserShows(shown);
        ASSERT_TRUE(ChooseReportFont(font));
        EXPECT_EQ(QFontDatabase::styleString(shown), given.m_Bold ? QStringLiteral("Bold") : QStringLiteral("Book"));
        EXPECT_FALSE(shown.italic());
        EXPECT_EQ(font.m_FaceName, given.m_FaceName);
        EXPECT_EQ(font.m_Height, given.m_Height);
        EXPECT_EQ(font.m_PointSize, given.m_PointSize);
        EXPECT_EQ(font.m_ScreenHeight, given.m_ScreenHeight);
        EXPECT_EQ(font.m_Bold, given.m_Bold);
        EXPECT_EQ(font.m_Italic, given.m_Italic);
        EXPECT_EQ(font.m_Underline, given.m_Underline);
        EXPECT_EQ(font.m_StrikeOut, given.m_StrikeOut);
        EXPECT_EQ(font.m_Colour, given.m_Colour);
        EXPECT_EQ(font.m_TextHeight, given.m_TextHeight);
    }
}

namespace {

class QtFontChooserSize : public HeadlessUiTest {};

// Types into the chooser's size box as a person does: the text selected and deleted, then key by key.
void TypeSize(QLineEdit* size, const QString& text) {
    size->setFocus();
    size->selectAll();
    QTest::keyClick(size, Qt::Key_Backspace);
    QTest::keyClicks(size, text);
}

}  // namespace

// A size is read as typed: "12.5" is 12.5 points, to the tenth the record keeps, in the sample and the
// choice; a stored 12.5 shows as 12.5, and a face picked afterwards keeps it.
TEST_F(QtFontChooserSize, ATypedDecimalSizeIsKeptToTheTenth) {
    FontChoice preset;
    preset.face = QStringLiteral("Liberation Sans");
    preset.pointSizeTenths = 100;
    QtFontChooser chooser(preset, nullptr);
    QLineEdit* size = SizeField(&chooser, QStringLiteral("10"));
    ASSERT_NE(size, nullptr);
    TypeSize(size, QStringLiteral("12.5"));
    EXPECT_EQ(size->text(), QStringLiteral("12.5")) << "no key dropped";
    EXPECT_EQ(chooser.FontDialog()->currentFont().pointSizeF(), 12.5) << "the sample";
    EXPECT_EQ(chooser.Choice().pointSizeTenths, 125);
    EXPECT_EQ(chooser.Choice().screenHeight, -static_cast<int>(std::lround(12.5 * chooser.logicalDpiY() / 72.0)));
    ASSERT_TRUE(PickFamily(chooser, QStringLiteral("Liberation Serif")));
    EXPECT_EQ(size->text(), QStringLiteral("12.5"));
    EXPECT_EQ(chooser.Choice().face, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(chooser.Choice().pointSizeTenths, 125);
    // Qt's dialog writes the size list's row into the box as it follows some faces: one after another, the
    // box keeps what was typed.
    const QStringList families = QFontDatabase::families();
    const auto labelled =
        std::find_if(families.begin(), families.end(), [](const QString& family) { return family.endsWith(u']'); });
    ASSERT_NE(labelled, families.end()) << "no face from two foundries installed (fonts-urw-base35)";
    for (const QString& family : {*labelled, QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Sans")}) {
        SCOPED_TRACE(family.toStdString());
        ASSERT_TRUE(PickFamily(chooser, family));
        EXPECT_EQ(size->text(), QStringLiteral("12.5"));
        EXPECT_EQ(chooser.Choice().pointSizeTenths, 125);
    }
    TypeSize(size, QStringLiteral("14"));
    EXPECT_EQ(chooser.Choice().pointSizeTenths, 140);

    preset.pointSizeTenths = 125;
    QtFontChooser stored(preset, nullptr);
    EXPECT_NE(SizeField(&stored, QStringLiteral("12.5")), nullptr) << "shown as stored, not as 13";
    EXPECT_EQ(stored.FontDialog()->currentFont().pointSizeF(), 12.5);
    EXPECT_EQ(stored.Choice(), preset);
}

// A size the record cannot keep as typed is refused at OK with the range the chooser takes; the chooser
// stays open on it, and OK takes the size once it is put right.
TEST_F(QtFontChooserSize, ASizeItCannotKeepIsRefusedWithItsRange) {
    const QString refused = QStringLiteral("Enter a number between 1 and 255.");
    FontChoice preset;
    preset.face = QStringLiteral("Liberation Sans");
    preset.pointSizeTenths = 100;
    for (const char* typed : {"12.55", "0.5", "256", "-12", "abc", "", "12.5.1"}) {
        SCOPED_TRACE(typed);
        QtFontChooser chooser(preset, nullptr);
        QLineEdit* size = SizeField(&chooser, QStringLiteral("10"));
        ASSERT_NE(size, nullptr);
        TypeSize(size, QString::fromLatin1(typed));
        EXPECT_EQ(chooser.Choice().pointSizeTenths, 100) << "never read as another number";
        host.ExpectMessage(refused);
        chooser.accept();
        EXPECT_NE(chooser.result(), QDialog::Accepted);
        ExpectHostScriptDone(host);
        TypeSize(size, QStringLiteral("255"));
        chooser.accept();
        EXPECT_EQ(chooser.result(), QDialog::Accepted);
        EXPECT_EQ(chooser.Choice().pointSizeTenths, 2550);
    }
}

// A face two foundries provide is listed once for each ("Z003 [urw]", "Z003 [UKWN]"): it is stored under
// the family's own name, which any machine knows, and with its foundry only where the name alone would
// draw the other; either way the name stored draws the face chosen.
TEST_F(QtFontChooserSize, AFaceFromTwoFoundriesIsStoredByItsFamily) {
    QMap<QString, QStringList> foundries;
    for (const QString& listed : QFontDatabase::families()) {
        const qsizetype open = listed.lastIndexOf(QStringLiteral(" ["));
        if (open > 0 && listed.endsWith(u']')) foundries[listed.left(open)] << listed;
    }
    const auto twice =
        std::find_if(foundries.begin(), foundries.end(), [](const QStringList& l) { return l.size() > 1; });
    ASSERT_NE(twice, foundries.end()) << "no face from two foundries installed (fonts-urw-base35)";
    const QString family = twice.key();
    SCOPED_TRACE(family.toStdString());
    const QString drawnByName = QFontInfo(QFont(family)).family();
    int storedByName = 0;
    for (const QString& listed : twice.value()) {
        SCOPED_TRACE(listed.toStdString());
        FontChoice preset;
        preset.face = QStringLiteral("Liberation Sans");
        QtFontChooser chooser(preset, nullptr);
        ASSERT_TRUE(PickFamily(chooser, listed));
        const QString stored = chooser.Choice().face;
        EXPECT_EQ(stored, listed == drawnByName ? family : listed);
        EXPECT_EQ(QFontInfo(QFont(stored)).family(), listed) << "read back, the face chosen";
        if (stored == family) ++storedByName;

        // Opened again on what was stored, the chooser shows that face, and OK keeps the name.
        preset.face = stored;
        QtFontChooser again(preset, nullptr);
        EXPECT_EQ(again.FontDialog()->currentFont().family(), listed);
        EXPECT_EQ(again.Choice().face, stored);
    }
    EXPECT_EQ(storedByName, 1);
    // Where that foundry is not installed, the name with it is still read as the family.
    EXPECT_EQ(QFontInfo(QFont(family + QStringLiteral(" [nosuchfoundry]"))).family(), drawnByName);
}
