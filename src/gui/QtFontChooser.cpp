#include "gui/QtFontChooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/DataExchange.h"
#include "platform/DecimalText.h"
#include "platform/StandardColours.h"

namespace {

constexpr int kSwatchSize = 12;
constexpr double kPointsPerInch = 72.0;
constexpr int kTenths = 10;
// A style of the other slant is further from the one chosen than any weight of the same slant.
constexpr int kSlantDistance = 1000;
// A size for asking the database about a style, which does not depend on it.
constexpr int kAnySize = 12;
// The sizes the chooser takes: what the font record's point size byte holds, in tenths as the record's
// height keeps them.
constexpr int kMinPoints = 1;
constexpr int kMaxPoints = 255;
// How far from a whole tenth a typed size may lie and still be that tenth (binary fractions).
constexpr double kTenthTolerance = 1e-6;

QString TenthsText(int tenths) {
    return tenths % kTenths == 0 ? QString::number(tenths / kTenths)
                                 : QString::number(tenths / static_cast<double>(kTenths), 'f', 1);
}

QColor ToQColor(COLORREF colour) {
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Whether a style of the family slants. The database's own italic() says no for an "Oblique", which draws
// slanted all the same and is what an italic font of such a family gets.
bool Slants(const QString& family, const QString& style) {
    return QFontDatabase::font(family, style, kAnySize).italic();
}

// The family's style that draws a font of this weight and slant: of the listed styles nearest it (the
// same slant first, then the closest weight), the one the font itself is drawn with, else the first.
// Several styles may be as near ("Book" and "Condensed" of a family that lists both, "Bold Italic" and
// "Condensed Bold Italic"), and a face may name its upright style anything ("Book", "Roman", "Regular"),
// so the name alone says nothing: what the report draws decides.
QString StyleFor(const QString& family, int weight, bool italic) {
    QFont font(family);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    const QString drawn = QFontInfo(font).styleName();
    QString nearest;
    int best = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        const int distance = (Slants(family, style) == italic ? 0 : kSlantDistance) +
                             std::abs(QFontDatabase::weight(family, style) - weight);
        if (distance < best || (distance == best && style == drawn)) {
            best = distance;
            nearest = style;
        }
    }
    return nearest;
}

// Qt's font dialog, embedded in the chooser as a plain widget. It ends itself on Return in its family or
// style list, and on Escape, as a dialog of its own would: hidden, it left the chooser an empty window of
// a colour and two buttons. Whatever would end it ends the chooser instead, as the chooser's own OK or
// Cancel, so the chooser stays whole whatever key is pressed in it.
class EmbeddedFontDialog : public QFontDialog {
public:
    explicit EmbeddedFontDialog(QDialog* chooser) : QFontDialog(chooser), m_Chooser(chooser) {}

protected:
    void done(int result) override {
        if (result == QDialog::Accepted) {
            m_Chooser->accept();
        } else {
            m_Chooser->reject();
        }
    }

private:
    QDialog* m_Chooser;
};

}  // namespace

QString StandardColourName(int index) {
    static const std::array<const char*, kStandardColours.size()> kNames = {
        "Black",  "Maroon", "Green", "Olive",  "Navy", "Purple", "Teal", "Grey",
        "Silver", "Red",    "Lime",  "Yellow", "Blue", "Fuchia", "Aqua", "White"};
    return index >= 0 && index < static_cast<int>(kNames.size()) ? QString::fromLatin1(kNames[index]) : QString();
}

QtFontChooser::QtFontChooser(const FontChoice& preset, QWidget* parent)
    : QDialog(parent), m_Fonts(new EmbeddedFontDialog(this)), m_Colours(new QComboBox(this)), m_Preset(preset) {
    setWindowTitle(QStringLiteral("Font"));
    // Qt's font dialog, embedded as a plain widget; this dialog's buttons close both.
    m_Fonts->setWindowFlags(Qt::Widget);
    m_Fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    QFont font(preset.face);
    font.setPointSizeF(preset.pointSizeTenths / static_cast<double>(kTenths));
    font.setWeight(static_cast<QFont::Weight>(preset.weight));
    font.setItalic(preset.italic);
    font.setUnderline(preset.underline);
    font.setStrikeOut(preset.strikeOut);
    // A stored face may be a name the system only substitutes ("Arial" drawn with another face): the
    // dialog lists installed families alone and would open on its own default, with that face's styles.
    // It opens on the family that draws the stored name instead.
    m_ShownFace = QFontInfo(font).family();
    font.setFamily(m_ShownFace);
    // The dialog finds the style by its name and, failing that, takes the family's first style: a font
    // without one would open on "Condensed Italic" of a face whose upright style is called "Book".
    const QString style = StyleFor(m_ShownFace, preset.weight, preset.italic);
    if (!style.isEmpty()) font.setStyleName(style);
    m_Fonts->setCurrentFont(font);
    // Qt's size box takes whole points and drops any other key without a word, so "12.5" typed became
    // 125. It takes what is typed here, and the chooser reads it, tenths included (TypedTenths).
    for (QLineEdit* edit : m_Fonts->findChildren<QLineEdit*>()) {
        if (edit->validator()) {
            m_SizeBox = edit;
        } else if (qobject_cast<QGroupBox*>(edit->parentWidget())) {
            m_Sample = edit;
        }
    }
    // The lists are the family's, the style's and the size's, in that order.
    const QList<QListView*> lists = m_Fonts->findChildren<QListView*>();
    QListView* sizes = lists.value(2);
    m_ShownTenths = preset.pointSizeTenths;
    if (m_SizeBox) {
        m_SizeBox->setValidator(nullptr);
        // What the person typed, or picked from the size list (which puts the focus in the box), is the
        // size; what Qt's dialog writes there itself as it follows a face is not.
        connect(m_SizeBox, &QLineEdit::textEdited, this, [this](const QString& typed) { m_TypedSize = typed; });
        // After Qt's own handler, which draws the sample at the whole points it reads.
        connect(m_SizeBox, &QLineEdit::textChanged, this, [this, sizes](const QString& shown) {
            if (m_SizeBox->hasFocus() || (sizes && sizes->hasFocus())) m_TypedSize = shown;
            ApplyTypedSize();
        });
        if (preset.pointSizeTenths % kTenths != 0) m_SizeBox->setText(TenthsText(preset.pointSizeTenths));
        m_TypedSize = m_SizeBox->text();
        m_OpenedSize = m_SizeBox->text();
    }
    m_OpenedTenths = TypedTenths();
    m_Opened = m_Fonts->currentFont();
    m_Family = m_Opened.family();
    m_Weight = preset.weight;
    m_Italic = preset.italic;
    connect(m_Fonts, &QFontDialog::currentFontChanged, this, [this](const QFont& shown) { OnFontChanged(shown); });
    // Qt's dialog puts the size it read, whole points, back in the size box without a word whenever the
    // face or style changes: once it is done with the change, the box shows again what was typed.
    for (qsizetype i = 0; i < std::min<qsizetype>(lists.size(), 2); ++i) {
        connect(lists[i]->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { KeepTypedSize(); });
    }
    // The embedded dialog has no buttons of its own, so Return in its size box or size list, which it
    // leaves to its parent, would be swallowed there: it is this dialog's OK.
    m_Fonts->installEventFilter(this);

    for (size_t i = 0; i < kStandardColours.size(); ++i) {
        QPixmap swatch(kSwatchSize, kSwatchSize);
        swatch.fill(ToQColor(kStandardColours[i]));
        m_Colours->addItem(QIcon(swatch), StandardColourName(static_cast<int>(i)));
    }
    const auto at = std::find(kStandardColours.begin(), kStandardColours.end(), preset.colour);
    m_Colours->setCurrentIndex(at == kStandardColours.end() ? -1 : static_cast<int>(at - kStandardColours.begin()));

    auto* colourRow = new QFormLayout;
    colourRow->addRow(QStringLiteral("Colour:"), m_Colours);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Fonts);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

void QtFontChooser::OnFontChanged(const QFont& font) {
    if (m_Restyling) return;
    Restyle(font);
    // Qt's dialog drew the sample at the whole points it reads.
    ApplyTypedSize();
}

void QtFontChooser::KeepTypedSize() {
    if (m_SizeBox && m_SizeBox->text() != m_TypedSize) {
        const QSignalBlocker blocker(m_SizeBox);
        m_SizeBox->setText(m_TypedSize);
    }
    ApplyTypedSize();
}

void QtFontChooser::Restyle(const QFont& font) {
    if (font.family() == m_Family) {
        m_Weight = font.weight();
        m_Italic = font.italic();
        return;
    }
    m_Family = font.family();
    if (font.weight() == m_Weight && font.italic() == m_Italic) return;
    const QString style = StyleFor(m_Family, m_Weight, m_Italic);
    if (style.isEmpty()) return;
    QFont kept = font;
    kept.setStyleName(style);
    kept.setWeight(static_cast<QFont::Weight>(QFontDatabase::weight(m_Family, style)));
    kept.setItalic(Slants(m_Family, style));
    m_Restyling = true;
    m_Fonts->setCurrentFont(kept);
    m_Restyling = false;
}

std::optional<int> QtFontChooser::TypedTenths() const {
    if (!m_SizeBox) return std::nullopt;
    const std::optional<double> points = ReadDecimal(m_SizeBox->text());
    if (!points) return std::nullopt;
    const double tenths = *points * kTenths;
    if (tenths < kMinPoints * kTenths || tenths > kMaxPoints * kTenths) return std::nullopt;
    const long rounded = std::lround(tenths);
    if (std::abs(tenths - static_cast<double>(rounded)) > kTenthTolerance) return std::nullopt;
    return static_cast<int>(rounded);
}

void QtFontChooser::ApplyTypedSize() {
    if (!m_Sample) return;
    // A size being typed that is no size yet ("1", "12.") keeps the sample at the last one that was.
    if (const std::optional<int> typed = TypedTenths()) m_ShownTenths = *typed;
    if (m_ShownTenths <= 0) return;
    const double points = m_ShownTenths / static_cast<double>(kTenths);
    QFont font = m_Sample->font();
    if (font.pointSizeF() == points) return;
    font.setPointSizeF(points);
    m_Sample->setFont(font);
}

void QtFontChooser::accept() {
    // A size left as it opened is taken as it came, even one the box would not take typed.
    if (m_SizeBox && !TypedTenths() && m_SizeBox->text() != m_OpenedSize) {
        CurrentUiHost().MessageBox(kMsgEnterNumberRange.arg(kMinPoints).arg(kMaxPoints), MB_OK | MB_ICONEXCLAMATION);
        m_SizeBox->setFocus();
        m_SizeBox->selectAll();
        return;
    }
    QDialog::accept();
}

QString QtFontChooser::StoredFamily(const QString& listed) {
    // A family more than one foundry provides is listed as "Family [foundry]", which no other machine knows.
    const qsizetype open = listed.lastIndexOf(QStringLiteral(" ["));
    if (open <= 0 || !listed.endsWith(u']')) return listed;
    const QString family = listed.left(open);
    // The family alone picks one of them: stored so when that is the one chosen, else with its foundry.
    return QFontInfo(QFont(family)).family() == listed ? family : listed;
}

bool QtFontChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_Fonts && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

FontChoice QtFontChooser::Choice() const {
    const QFont font = m_Fonts->currentFont();
    FontChoice choice = m_Preset;
    // What the user left alone keeps the value it was given: the face the name it is stored under, the
    // style its weight (a face may have none at exactly 400 or 700), the size its tenths of a point and
    // screen height (the dialog shows whole points). OK without a change gives back the font given.
    if (font.family() != m_ShownFace) choice.face = StoredFamily(font.family());
    const bool sameFace = font.family() == m_Opened.family();
    if (!sameFace || font.styleName() != m_Opened.styleName()) {
        choice.weight = font.weight();
        choice.italic = font.italic();
    }
    const std::optional<int> typed = TypedTenths();
    if (typed && typed != m_OpenedTenths) {
        const double points = *typed / static_cast<double>(kTenths);
        choice.pointSizeTenths = *typed;
        choice.screenHeight = -static_cast<int>(std::lround(points * logicalDpiY() / kPointsPerInch));
    }
    choice.underline = font.underline();
    choice.strikeOut = font.strikeOut();
    const int colour = m_Colours->currentIndex();
    choice.colour = colour >= 0 ? kStandardColours[colour] : m_Preset.colour;
    return choice;
}
