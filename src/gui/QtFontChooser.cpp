#include "gui/QtFontChooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/StandardColours.h"

namespace {

constexpr int kSwatchSize = 12;
constexpr double kPointsPerInch = 72.0;
constexpr int kTenths = 10;
// A style of the other slant is further from the one chosen than any weight of the same slant.
constexpr int kSlantDistance = 1000;
// A size for asking the database about a style, which does not depend on it.
constexpr int kAnySize = 12;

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

}  // namespace

QString StandardColourName(int index) {
    static const std::array<const char*, kStandardColours.size()> kNames = {
        "Black",  "Maroon", "Green", "Olive",  "Navy", "Purple", "Teal", "Grey",
        "Silver", "Red",    "Lime",  "Yellow", "Blue", "Fuchia", "Aqua", "White"};
    return index >= 0 && index < static_cast<int>(kNames.size()) ? QString::fromLatin1(kNames[index]) : QString();
}

QtFontChooser::QtFontChooser(const FontChoice& preset, QWidget* parent)
    : QDialog(parent), m_Fonts(new QFontDialog(this)), m_Colours(new QComboBox(this)), m_Preset(preset) {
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
    m_Opened = m_Fonts->currentFont();
    m_Family = m_Opened.family();
    m_Weight = preset.weight;
    m_Italic = preset.italic;
    connect(m_Fonts, &QFontDialog::currentFontChanged, this, [this](const QFont& shown) { OnFontChanged(shown); });
    // The embedded dialog has no buttons of its own, so it would swallow Return and hide itself on Escape;
    // both belong to this dialog's buttons.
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

bool QtFontChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_Fonts && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            accept();
            return true;
        }
        if (key->matches(QKeySequence::Cancel)) {
            reject();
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
    if (font.family() != m_ShownFace) choice.face = font.family();
    const bool sameFace = font.family() == m_Opened.family();
    if (!sameFace || font.styleName() != m_Opened.styleName()) {
        choice.weight = font.weight();
        choice.italic = font.italic();
    }
    if (font.pointSizeF() > 0 && font.pointSizeF() != m_Opened.pointSizeF()) {
        const double points = font.pointSizeF();
        choice.pointSizeTenths = static_cast<int>(std::lround(points * kTenths));
        choice.screenHeight = -static_cast<int>(std::lround(points * logicalDpiY() / kPointsPerInch));
    }
    choice.underline = font.underline();
    choice.strikeOut = font.strikeOut();
    const int colour = m_Colours->currentIndex();
    choice.colour = colour >= 0 ? kStandardColours[colour] : m_Preset.colour;
    return choice;
}
