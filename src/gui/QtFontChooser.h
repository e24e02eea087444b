#pragma once

#include <QDialog>
#include <optional>

#include "platform/UiHost.h"

class QComboBox;
class QFontDialog;
class QLineEdit;

// The report font chooser: face, size, style, underline and strike-out from Qt's font dialog, and the
// colour from the sixteen standard colours.
class QtFontChooser : public QDialog {
public:
    QtFontChooser(const FontChoice& preset, QWidget* parent);

    // The choice as the dialog now shows it.
    FontChoice Choice() const;

    QFontDialog* FontDialog() const { return m_Fonts; }
    QComboBox* ColourList() const { return m_Colours; }
    QLineEdit* SizeBox() const { return m_SizeBox; }

    // OK: a size the chooser cannot take is refused with its range, and the chooser stays open.
    void accept() override;

    // The family name a family of the font list is stored under: its own, unless another face of that name
    // would be drawn for it; then the list's label, "Z003 [UKWN]", which the font system still reads as
    // the family where that foundry is not installed.
    static QString StoredFamily(const QString& listed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnFontChanged(const QFont& font);
    // A face picked keeps the style last chosen, or the face's nearest; else Qt's dialog takes the face's
    // first style wherever its names differ ("Condensed Bold Oblique" for "Bold Oblique").
    void Restyle(const QFont& font);
    // The size as typed in the size box, in tenths of a point: a number of 1 to 255 points with at most one
    // decimal; nothing for anything else. Qt's own dialog reads whole points alone.
    std::optional<int> TypedTenths() const;
    // Draws the sample at the size typed, tenths included.
    void ApplyTypedSize();
    // Shows again in the size box what was typed there, and draws the sample at it.
    void KeepTypedSize();

    QFontDialog* m_Fonts;
    QComboBox* m_Colours;
    QLineEdit* m_SizeBox = nullptr;
    QLineEdit* m_Sample = nullptr;
    FontChoice m_Preset;
    // The size the chooser opened on, as shown and in tenths of a point, and the size the sample shows.
    QString m_OpenedSize;
    // The size box's text as last typed (or set), which Qt's dialog overwrites with whole points.
    QString m_TypedSize;
    std::optional<int> m_OpenedTenths;
    int m_ShownTenths = 0;
    // The family the dialog shows for the preset's face, which may be stored under another name.
    QString m_ShownFace;
    // The font the dialog opened on, to tell what the user changed.
    QFont m_Opened;
    // The family shown and the style the user last chose (weight and slant).
    QString m_Family;
    int m_Weight = 0;
    bool m_Italic = false;
    bool m_Restyling = false;
};

// The colour names the chooser lists, in the order of kStandardColours.
QString StandardColourName(int index);
